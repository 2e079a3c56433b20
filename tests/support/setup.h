// How a game under test is launched. A script says it in comments, each of which may span several lines:
//
//   # options: --locale de_DE --size 960x640
//   # save: {"item": [11],
//   # save:  "continue_scene": "scene.escape.main_b"}
//   # setting: {"isBGMSoundOn": false}
//   # file: preferences.json {"cut off%00
#pragma once

#include <map>
#include <string>

namespace tesk {

// With no patch and no files the data folder is empty, as on a first launch.
struct GameSetup {
    std::string options{}; // as on the command line
    std::string save{};    // a JSON merge patch for `content` of a fresh record; null removes a key
    std::string setting{}; // the same for its `setting`
    bool hearing = false;  // renders the mix; see Driver::takeHeard
    // Whole files for the data folder, by name. In a header, % and two hexadecimal digits stand for a byte.
    std::map<std::string, std::string> files{};

    static GameSetup fromHeader(const std::string& script);
    std::string header() const;
};

} // namespace tesk
