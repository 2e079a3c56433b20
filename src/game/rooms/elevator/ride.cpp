/*
 * Plays an elevator ride from the closing of the door to the entry into the next scene. startRide
 * picks a timetable for the ride, then schedules everything from it at once: the scenery outside
 * scrolls, the cabin's parts shake and the sounds play at their own delays. Nothing waits for
 * anything else to finish, so the times in a timetable must agree with each other and with the
 * fixed times in startRide.
 */
#include "game/rooms/elevator/ride.h"

#include "game/rooms/elevator/cabin.h"

namespace tesk::rooms {

namespace {

constexpr double doorOpenX = -149, doorShutX = -1;
constexpr Ms doorTime = 1200ms;

// What passes the doorway.
enum class Passing { bottomLanding, shaftWall, topLanding };

struct Cue {
    Ms time;
    Se sound;
};

// Out by `offset` and back again.
struct Shake {
    // The delay says when shakeCabin is called; the time covers the whole movement, out and back.
    Span span;
    Vec2 offset;
};

// Times count from the tap on the lever.
struct Timetable {
    Scene arrival;
    double storey; // where the next thing to pass waits: above the doorway or below it
    // In the order they pass. The last one is what stands in the doorway when the travel ends.
    std::vector<Passing> ahead;
    Span travel;
    Ms doorOpens;
    std::vector<Shake> shakes;
    std::vector<Cue> cues;
};

// In each ride the door must be shut before the first shake and the last shake must be over before
// it opens, because both move the door's x. Going up, the door is shut at 250 + 1200 = 1450 ms and
// the first shake starts at 1950; the last ends at 5350 + 680 = 6030, ahead of the opening at
// 6350.
Timetable timetableOf(Ride ride)
{
    const Se clunk = Se::elevator_start_sound, brake = Se::elevator_stop_sound;
    switch (ride) {
    case Ride::up:
        return {.arrival = Scene::ev_ue,
                .storey = -H,
                .ahead = {Passing::shaftWall, Passing::topLanding},
                .travel = {1950ms, 3400ms},
                .doorOpens = 6350ms,
                .shakes = {{{1950ms, 2280ms}, {5, 5}}, {{5350ms, 680ms}, {-2, 1}}},
                .cues = {{1250ms, clunk},
                         {1950ms, brake},
                         {2250ms, Se::elevator_sound2},
                         {5350ms, brake},
                         {7350ms, clunk}}};
    case Ride::down:
        return {.arrival = Scene::ev_sita,
                .storey = H,
                .ahead = {Passing::shaftWall, Passing::bottomLanding},
                .travel = {1950ms, 3400ms},
                .doorOpens = 6350ms,
                .shakes = {{{1950ms, 2280ms}, {5, 5}}, {{5350ms, 680ms}, {-2, -1}}},
                .cues = {{1250ms, clunk},
                         {1950ms, brake},
                         {2250ms, Se::elevator_sound2},
                         {5350ms, brake},
                         {7450ms, clunk}}};
    // The travel stops at 1950 + 1700 = 3650 ms, and two shakes start at that moment: a long one
    // that also moves the height and a short one that is only sideways. The long one ends at 6050
    // ms, well before the door opens.
    case Ride::stoppedDescent:
        return {
            .arrival = Scene::ev_naka,
            .storey = H,
            .ahead = {Passing::shaftWall},
            .travel = {1950ms, 1700ms},
            .doorOpens = 8150ms,
            .shakes = {{{1950ms, 1700ms}, {3, 3}}, {{3650ms, 2400ms}, {-5, -10}}, {{3650ms, 380ms}, {5, 0}}},
            .cues = {{1250ms, clunk},
                     {1950ms, brake},
                     {2250ms, Se::elevator_sound1},
                     {3250ms, Se::elevator_butukaru_sound},
                     {3250ms, Se::elevator_butukaru_sound2},
                     {5350ms, brake},
                     {9250ms, clunk}}};
    // Leaves the switch for the return below it. Half the way is already done, so only the landing
    // lies ahead and the strip moves by one H instead of two.
    case Ride::upFromHalfWay: break;
    }
    return {.arrival = Scene::ev_ue,
            .storey = -H,
            .ahead = {Passing::topLanding},
            .travel = {2150ms, 2000ms},
            .doorOpens = 5150ms,
            .shakes = {{{2150ms, 2000ms}, {5, 5}}, {{4150ms, 880ms}, {-2, 1}}},
            .cues = {{1350ms, clunk},
                     {2050ms, brake},
                     {2350ms, Se::elevator_sound1},
                     {4200ms, brake},
                     {6250ms, clunk}}};
}

// The offset is measured from the middle of the screen, so a picture with offset 0 would fill the
// doorway. A landing is two pictures, the .png laid over the .jpg.
void addPassing(const Room& room, Passing what, double offset)
{
    if (what == Passing::shaftWall)
        return cabin::addShaftWall(room, offset);
    const bool top = what == Passing::topLanding;
    for (const char* path : {top ? "img/scene/ev_ue3.jpg" : "img/scene/ev_sita1.jpg",
                             top ? "img/scene/ev_ue.png" : "img/scene/ev_sita.png"})
        room.overlay(path, cabin::outside).setY(screenCentre.y + offset);
}

// The pictures outside move as one strip, so no gap can open between them.
void travel(const Room& room, const Timetable& timetable)
{
    double distance = 0;
    // The distance grows before each call, so the first picture waits one storey away and not on
    // top of the present view. Going up, the shaft wall goes to -H and the landing to -2H; the
    // strip then moves by +2H, which brings the landing to the middle.
    for (const Passing what : timetable.ahead)
        addPassing(room, what, distance += timetable.storey);
    const auto scroll = [&](Node node) {
        room.tween(
            node, {.y = node.y() - distance, .delay = timetable.travel.delay, .time = timetable.travel.time});
    };
    // Has to follow the loop: scroll reads the final distance, and the pictures just added must be
    // in the group that moves.
    scroll(room.pictures());
    // The top landing's frame is a shared object, because the snow falls behind it.
    if (room.shared().ev_ue_back.alpha() > 0)
        scroll(room.shared().ev_ue_back);
}

// Runs when its shake is due, not when the ride starts, so the offsets are added to where the
// parts stand at that moment. The easing brings them back there. The scenery is left out, so the
// cabin moves against it.
void shakeCabin(const Room& room, Shake shake)
{
    const SharedObjects& s = room.shared();
    for (const Node& part : {s.elevator_door, s.ev_light2, s.ev_lever, s.item_scope_himo, s.elevator}) {
        // A sideways jolt leaves the height to a longer shake that runs beside it.
        const auto y = shake.offset.y != 0 ? std::optional(part.y() + shake.offset.y) : std::nullopt;
        room.tween(
            part,
            {.x = part.x() + shake.offset.x, .y = y, .time = shake.span.time, .easing = ease::thereAndBack});
    }
}

} // namespace

void startRide(const Room& room, Ride ride)
{
    const Timetable timetable = timetableOf(ride);
    const SharedObjects& shared = room.shared();

    room.beginCutScene();
    room.hideComment();
    cabin::pullLever(room);
    room.tween(shared.elevator_door, {.x = doorShutX, .delay = 250ms, .time = doorTime});
    room.fadeTo(shared.ev_light, 0, {350ms, 50ms});
    room.fadeTo(shared.ev_light2, 1, {350ms, 50ms});
    room.play(Se::ev_door1_sound, 450ms);

    travel(room, timetable);
    // The lambda keeps its own copy of the shake, since the timetable is gone by the time it runs.
    for (const Shake& shake : timetable.shakes)
        room.at(shake.span.delay, [=] { shakeCabin(room, shake); });
    for (const Cue& cue : timetable.cues)
        room.play(cue.sound, cue.time);

    // The moment the door stands fully open. Going up this is 6350 + 1200 = 7550 ms, and the
    // arrival scene is entered 500 ms later, at 8050.
    const Ms open = timetable.doorOpens + doorTime;
    room.tween(shared.elevator_door, {.x = doorOpenX, .delay = timetable.doorOpens, .time = doorTime});
    room.play(Se::ev_door1_sound, timetable.doorOpens + 100ms);
    cabin::releaseLever(room, open);
    room.endCutScene(
        open + 500ms, [=, arrival = timetable.arrival] { room.go(arrival); }, 0ms);
}

} // namespace tesk::rooms
