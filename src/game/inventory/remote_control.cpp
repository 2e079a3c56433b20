/*
 * Shows the front, the closed back or the open back of the remote, and turns taps into changes of
 * the record. The flags hold the switches, the power and the battery, so these outlast the
 * close-up, while build() always starts at the front. The pictures are built once; the handlers
 * that change a flag or the side then call draw(), which sets from them what is visible and what
 * can be tapped.
 */
#include "game/inventory/remote_control.h"

namespace tesk {
namespace {

// The odd switches are the upper row, each above the next even one.
constexpr Place switchPlace(int number)
{
    // Switches 1 and 2 share column 0, at x 148; switch 8 gets (8 - 1) / 2 = 3, thus x 274 in the
    // lower row.
    const int column = (number - 1) / 2;
    return centred({148.0 + 42 * column, number % 2 == 1 ? 85.0 : 139.0}, 34, 50);
}

constexpr Place powerPlace = centred({328, 139}, 34, 50);
constexpr Rect coverArea{185, 98, 110, 64};

constexpr Flag switchFlag(int number)
{
    return nthFlag(Flag::rimokon_switch1, number);
}

} // namespace

void RemoteControl::build()
{
    side_ = Side::front;
    buildFront();
    buildBack();
    arrow_ = closeUp_.group().addPicture("img/UI/arrowReverse1.png", centred({420, 90}, 90, 100));
    arrow_.named("turnOver").onRelease([this] {
        show(side_ == Side::front ? Side::back : Side::front, Se::uragaesu_sound);
    });
    draw();
}

// The remote's own picture has every switch set; a small picture over a switch shows it at rest.
void RemoteControl::buildFront()
{
    front_ = closeUp_.group().addGroup();
    addItemPicture(front_, "rimokon.png", centred({W / 2, 110}, 360, 240)).swallowTouches();
    standbyLamp_ = addItemPicture(front_, "rimokon_light1.jpg", centred({316, 85}, 22, 22));
    powerLamp_ = addItemPicture(front_, "rimokon_light2.jpg", centred({340, 85}, 22, 22));
    powerSwitch_ = addItemPicture(front_, "rimokon_switch0.jpg", powerPlace);
    for (int number = 1; number <= switchCount; ++number) {
        const std::string name = "switch" + std::to_string(number);
        switches_[number - 1] = addItemPicture(front_, "rimokon_" + name + ".jpg", switchPlace(number));
        addHotspot(front_, name, switchPlace(number), [this, number] { tapSwitch(number); });
    }
    addHotspot(front_, "power", powerPlace, [this] { tapPower(); });
}

void RemoteControl::buildBack()
{
    back_ = closeUp_.group().addGroup();
    addItemPicture(back_, "rimokon_back.png", centred({W / 2, 105}, 360, 240)).swallowTouches();
    // This hotspot covers the same area as the battery slot, so draw() lets it take taps only
    // while the cover is shut.
    openCover_ =
        addHotspot(back_, "openCover", coverArea, [this] { show(Side::backOpen, Se::light_box_open); });

    compartment_ = back_.addGroup();
    addItemPicture(compartment_, "rimokon_back1.png", {170, 35, 140, 135});
    battery_ = addItemPicture(compartment_, "rimokon_back2.jpg", {190, 108, 100, 44});
    addHotspot(compartment_, "batterySlot", coverArea, [this] { fitBattery(); });
    addHotspot(compartment_, "closeCover", {185, 40, 110, 60},
               [this] { show(Side::back, Se::light_box_close); });
}

void RemoteControl::draw()
{
    front_.show(side_ == Side::front);
    standbyLamp_.show(hasBattery() && !isOn());
    powerLamp_.show(hasBattery() && isOn());
    // A spring-back still running would go on fading the power switch in after the next line has
    // set it.
    springBack_.cancel();
    powerSwitch_.show(!isOn());
    for (int number = 1; number <= switchCount; ++number)
        switches_[number - 1].show(record_.get(switchFlag(number)) == 0);

    back_.show(side_ != Side::front);
    openCover_.setHitTestable(side_ == Side::back);
    compartment_.show(side_ == Side::backOpen);
    battery_.show(hasBattery());
    // With the battery in, the back has nothing more to offer.
    arrow_.show(side_ != Side::front || !hasBattery());
}

void RemoteControl::show(Side side, Se sound)
{
    closeUp_.sound.play(sound);
    side_ = side;
    draw();
}

void RemoteControl::tapSwitch(int number)
{
    closeUp_.sound.play(Se::button_sound);
    // Read before powerOff(), which clears every switch. With the power on and 1 and 3 set, a tap
    // on 5 leaves 5 alone set, and a tap on 3 leaves none.
    const bool wasSet = record_.is(switchFlag(number), 1);
    if (isOn())
        powerOff();
    record_.set(switchFlag(number), wasSet ? 0 : 1);
    draw();
}

void RemoteControl::tapPower()
{
    closeUp_.sound.play(Se::switch1);
    if (isOn()) {
        powerOff();
    } else if (hasBattery()) {
        record_.set(Flag::rimokon_onoff, 1);
        closeUp_.sound.play(Se::pi_sound);
    }
    draw();
    // Without a battery the switch looks pressed for a moment, then fades back to rest. This has
    // to follow draw(), which cancels the spring-back and shows the resting picture.
    if (!hasBattery())
        springBack_ = closeUp_.clock.tween(powerSwitch_.hide(), {.alpha = 1, .delay = 50ms, .time = 150ms});
}

void RemoteControl::powerOff()
{
    // Changes the record only; both callers draw afterwards.
    record_.set(Flag::rimokon_onoff, 0);
    for (int number = 1; number <= switchCount; ++number)
        record_.set(switchFlag(number), 0);
}

void RemoteControl::fitBattery()
{
    if (hasBattery() || closeUp_.selected() != Item::battery)
        return;
    closeUp_.sound.play(Se::huse_tukeru_sound);
    record_.set(Flag::rimokon_battery, 1);
    closeUp_.useUp(Item::battery);
    draw();
}

} // namespace tesk
