// The normal ending: out of the door and on into the snow, with the choice of going back or to the title.
#include "game/rooms/room_hud.h"
#include "game/rooms/rooms.h"
#include "game/rooms/story/ending.h"
#include "game/services/pubmesh.h"
#include "game/services/sound.h"

namespace tesk::rooms {

namespace {

constexpr Color restColour{0.4, 0, 0}, pressedColour{1, 0, 0};
constexpr Ms leaveTime = 500ms;

// Runs at a choice and again on leaving, so the music also stops when the scene ends without a
// choice.
void stopMusic(const Room& room)
{
    room.services().sound.BGMStop(Bgm::wind, leaveTime);
    room.services().sound.BGMStop(Bgm::normalend, leaveTime);
}

// The curtain stays down for the door's scene to lift.
void returnToDoor(const Room& room)
{
    room.fadeTo(room.shared().black_back2, 1, {0ms, leaveTime});
    // Run straight away, the 500 ms let the curtain close before the scene changes; handed to the
    // interstitial, they count from when it is called.
    const Action goBack = [=] { room.at(leaveTime, [=] { room.go(Scene::main_a_door); }); };

    if (!room.services().pubmesh.isWorthAsking())
        return goBack();
    room.at(100ms, [=] { room.services().pubmesh.showInterstitial(Placement::from_end, goBack); });
}

} // namespace

void normal_end(const Room& room)
{
    const SharedObjects& shared = room.shared();
    const Toggle offered;

    hideHud(room);
    room.services().sound.BGMPlay(Bgm::wind, 100ms);
    // Parked before `borrow` so that the height noted for the loan is the parked one, and only
    // then moved to 0.
    room.borrow(shared.snow_normal.setY(SharedObjects::snowParkedY))
        .setY(0)
        .setAlpha(SharedObjects::snowAlpha);
    room.fadeTo(room.borrow(shared.normal_end), 1, {900ms, 900ms});
    room.fadeTo(room.borrow(shared.end_logo), 1, {2000ms, 900ms});
    room.at(3500ms, [=] { room.services().sound.BGMPlay(Bgm::normalend, 1000ms); });
    room.fadeTo(room.borrow(shared.normal_bun_back), 0.5, {4500ms, 500ms});
    room.fadeTo(room.borrow(shared.normal_text), 1, {4500ms, 500ms});
    // The texts start at 4500 ms and take 500, so the choices open at 5000, when the texts are
    // full; the cover from `coverFor` still holds back touches until 6100.
    room.at(5000ms, [=] { offered.set(); });
    room.coverFor(6100ms);

    const auto choice = [&](const char* name, Node text, Action leave) {
        room.fadeTo(room.borrow(text).setFill(restColour), 1, {4500ms, 500ms});
        room.hotspot(name, centred({text.x(), 175}, 150, 50), offered).does([=] {
            acceptChoice(room);
            text.setFill(pressedColour);
            stopMusic(room);
            leave();
        });
    };
    choice("to_before", shared.back_to_before_text, [=] { returnToDoor(room); });
    // Leaves once the 500 ms given to `stopMusic` are up.
    choice("to_title", shared.back_to_title_text, [=] { room.at(leaveTime, [=] { leaveForTitle(room); }); });
    room.mayLeadTo(Scene::title, offered);
    room.onLeave([=] { stopMusic(room); });
}

} // namespace tesk::rooms
