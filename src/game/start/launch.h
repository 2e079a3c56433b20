// From the launch to the title: the device's set-up, the splash, the tracking prompt and the way to the
// consent question.
#pragma once

namespace tesk {

class Device;
struct Modules;

void prepareDevice(Device& device);
// Shows the splash, and schedules the way on from it.
void launch(Modules& game);

} // namespace tesk
