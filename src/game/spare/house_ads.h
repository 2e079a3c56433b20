// An advert of the maker's own over the whole screen: a downloaded picture, and a downloaded link behind it.
#pragma once

#include "engine/node.h"
#include "engine/platform/web.h"

namespace tesk {

class Device;
class Resources;
class SceneManager;
class Sound;
class Spinner;

// Must outlive its downloads.
class HouseAds {
public:
    struct Needs {
        Downloads& downloads;
        Device& device;
        Resources& resources;
        const SceneManager& scenes;
        Sound& sound;
        Spinner& spinner;
    };

    // Fills the group, which the caller has placed. `ads_type` goes into the names of the two files.
    HouseAds(Node group, const Needs& needs, const std::string& ads_type = {});
    HouseAds(const HouseAds&) = delete;

    // The caller has started the spinner. It stops when the advert shows, or has failed.
    void start();

private:
    void fetch(const char* extension, std::function<void(const std::string& path)> onArrival);
    void placePicture(const std::string& path);
    void reveal(const std::string& linkFile);
    void close();

    const Needs game_;
    std::string fileStem_;
    Place place_;
    Node group_, backdrop_, picture_, closePicture_;
};

} // namespace tesk
