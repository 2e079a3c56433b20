// From the launch to the title: the device's set-up, the splash, the tracking prompt and the way to the
// consent question.
#pragma once

#include <string>

namespace tesk {

class Device;
struct Modules;

void prepareDevice(Device& device);
// Shows the splash, and schedules the way on from it.
void launch(Modules& game);
// See docs/debugging.md.
void switchOnTool(Modules& game, const std::string& name);

} // namespace tesk
