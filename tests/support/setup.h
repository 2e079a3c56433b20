// How a game under test is launched. A script says it in comments, each of which may span several lines:
//
//   # options: --locale de_DE --size 960x640
//   # save: {"item": [11],
//   # save:  "continue_scene": "scene.escape.main_b"}
//   # setting: {"isBGMSoundOn": false}
#pragma once

#include <string>

namespace tesk {

// With neither patch the data folder is empty, as on a first launch.
struct GameSetup {
    std::string options{}; // as on the command line
    std::string save{};    // a JSON merge patch for `content` of a fresh record; null removes a key
    std::string setting{}; // the same for its `setting`
    bool hearing = false;  // renders the mix; see Driver::takeHeard

    static GameSetup fromHeader(const std::string& script);
};

} // namespace tesk
