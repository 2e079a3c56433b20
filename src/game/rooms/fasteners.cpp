/*
 * Makes fasteners that a tool removes one by one, each recorded by its own flag. Both public
 * functions draw the heads and share addHotspot, which sets the flag and then runs the caller's
 * action. Bolts vanish at once, while screws turn and then fall or fade.
 */
#include "game/rooms/fasteners.h"

namespace tesk {

namespace {

void addHotspot(const Room& room, Item tool, Se sound, const Fastener& fastener, Action then)
{
    // The flag switches off its own hotspot, so each fastener comes out once. It is set before
    // then() runs, so the callers' conditions already count it.
    room.hotspot(fastener.name, fastener.area, !room.is(fastener.flag)).with(tool, [=] {
        room.play(sound);
        room.set(fastener.flag);
        then();
    });
}

} // namespace

void addBolts(const Room& room, Item tool, Se sound, const std::vector<Fastener>& bolts, Action onLast)
{
    // Must be complete before the second loop, whose lambdas each keep a copy.
    Condition allOut = always;
    for (const Fastener& bolt : bolts)
        allOut = allOut && room.is(bolt.flag);
    for (const Fastener& bolt : bolts) {
        room.overlay(bolt.picture, bolt.place, !room.is(bolt.flag));
        addHotspot(room, tool, sound, bolt, [=] {
            if (bool(allOut) && onLast)
                onLast();
        });
    }
}

void addScrews(const Room& room, Item tool, const std::vector<Fastener>& screws,
               std::function<void(Flag)> onTap)
{
    for (const Fastener& screw : screws) {
        // asNow fixes the visibility on entry; a live condition would hide the head at the tap,
        // before it could turn.
        const Node head = room.overlay(screw.picture, screw.place, !room.is(screw.flag).asNow());
        addHotspot(room, tool, Se::hinge_sound, screw, [=] {
            room.tween(head, {.rotation = -540, .time = screwTurnTime});
            if (screw.fallsTo)
                room.tween(
                    head,
                    {.y = screw.fallsTo, .rotation = 400, .delay = screwTurnTime, .time = screwFallTime});
            else
                room.fadeTo(head, 0, {screwTurnTime, screwFadeTime});
            // Runs at the tap, while the head is still turning, so a caller that needs the
            // movement finished must allow for the time itself.
            onTap(screw.flag);
        });
    }
}

} // namespace tesk
