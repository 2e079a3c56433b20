// The remote control's close-up: eight switches that the power switch holds, and a battery behind a cover.
//
// Targets: "switch1" to "switch8", "power", "turnOver", "openCover", "closeCover" and "batterySlot".
#pragma once

#include "game/inventory/close_up.h"

namespace tesk {

class RemoteControl {
public:
    explicit RemoteControl(CloseUp& closeUp) : closeUp_(closeUp), record_(closeUp.record) {}

    void build();

private:
    static constexpr int switchCount = 8;
    enum class Side { front, back, backOpen };

    void buildFront();
    void buildBack();
    void draw();
    void show(Side side, Se sound);

    void tapSwitch(int number);
    void tapPower();
    void powerOff();
    void fitBattery();

    bool hasBattery() const { return record_.is(Flag::rimokon_battery, 1); }
    bool isOn() const { return record_.is(Flag::rimokon_onoff, 1); }

    CloseUp& closeUp_;
    Record& record_;
    Side side_ = Side::front;
    Node front_, standbyLamp_, powerLamp_, powerSwitch_;
    std::array<Node, switchCount> switches_;
    Node back_, openCover_, compartment_, battery_, arrow_;
    Task springBack_;
};

} // namespace tesk
