// The dark hole at the foot of the shaft. A match makes a spot of light to drag about in search of a key.
#include "game/rooms/rooms.h"

#include <cmath>
#include <numbers>

namespace tesk::rooms {

namespace {

constexpr double spotScale = 0.5;

// Like a beam that slants, the spot grows longer the further it lies from the middle.
void stretchAwayFromCentre(Mask& spot)
{
    const Vec2 away = spot.centre - screenCentre;
    const double reach = std::hypot(away.x, away.y) / std::hypot(screenCentre.x, screenCentre.y);
    spot.scale = {spotScale + reach, spotScale + 0.2 * reach};
    spot.rotation = std::atan2(away.y, away.x) * 180 / std::numbers::pi;
}

void makeDraggableSpot(Node light)
{
    struct Drag {
        Mask spot{.path = "img/circlemask.png",
                  .size = {256, 256},
                  .centre = {240, 90},
                  .scale = {spotScale, spotScale}};
        Vec2 grip; // from the spot's centre to the finger
    };
    const auto drag = std::make_shared<Drag>();
    light.setMask(drag->spot).onTouch([=](const Touch& touch) {
        if (touch.phase == TouchPhase::began) {
            light.takeFocus();
            drag->grip = touch.at - drag->spot.centre;
        } else if (light.hasFocus()) {
            drag->spot.centre = touch.at - drag->grip;
            if (touch.phase == TouchPhase::moved)
                stretchAwayFromCentre(drag->spot);
            light.setMask(drag->spot);
        }
        return true;
    });
}

} // namespace

void main_c_ev_hole(const Room& room)
{
    const Toggle struck, lit;
    room.set(Flag::main_c_ev_hole);

    const Action takeKey = room.handler([=] {
        room.retire(Item::match, room.is(Flag::main_d_stove, 2));
        room.give(Item::key2);
    });
    room.background("img/scene/main_c_ev_hole.jpg");
    const Node light = room.showWhile(room.pictures().addGroup().named("light"), lit);
    light.addPicture("img/scene/main_c_ev_hole1.jpg", fullScreen);
    const ImageButton key{.id = "key",
                          .picture = "img/scene/main_c_ev_hole2.png",
                          .place = {65, 105, 36, 27},
                          .listener = released(takeKey)};
    room.showWhile(addButton(light, key), room.notTaken(Item::key2));
    makeDraggableSpot(light);

    room.hotspot("dark", {0, 20, 480, 150}, !struck).with(Item::match, [=] {
        room.hideArrows();
        room.play(Se::match_sound);
        room.closePanels();
        struck.set();
        room.at(650ms, [=] {
            room.showArrows();
            lit.set();
        });
    });
    room.back(Scene::main_c_ev);
}

} // namespace tesk::rooms
