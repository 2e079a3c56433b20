// The measurements of tesk-bench. Each runs in a process of its own, so that its peak memory is its own.
#pragma once

#include "engine/json.h"

#include <string>
#include <vector>

namespace tesk::bench {

// Plays the script in a real window. `moves` has each tap that changed the scene, with its `ms` and its
// `pictures`; `frames` has the times of the animated frames by scene.
Json playThrough(const std::string& script);
// Decodes and shows the pictures of the same moves with nothing but SDL, and gives the `ms` of each.
Json bareLoop(const Json& moves);
// Tours the main room, and gives the resident megabytes after a tenth of the changes and after all.
Json tour(int sceneChanges);

// Opens a window with nothing but SDL, shows the splash, says so as the game does, and waits to be ended.
void bareLaunch();

// Points the graphics driver of this process and those that it starts at an empty cache of code, as on a
// machine that has never run the game, so that each launch is measured as a player's first.
void useEmptyShaderCache(const std::string& folder);

// These start programs, each time on an empty shader cache: the times to their first frames, each program
// launched in turn so that a change in the machine's load falls on all alike, and the cost on the still
// title.
Json launchTimes(const std::vector<std::string>& programs);
Json idleCost(const std::string& program);

} // namespace tesk::bench
