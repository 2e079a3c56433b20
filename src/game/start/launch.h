// From the launch to the title: the device's set-up, the splash and the tracking prompt.
#pragma once

namespace tesk {

class Device;
struct Modules;

void prepareDevice(Device& device);
// Shows the splash, and schedules the way on from it.
void launch(Modules& game);

} // namespace tesk
