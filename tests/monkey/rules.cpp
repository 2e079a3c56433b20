/*
 * Checks a session by playing it: the checks tap and wait, and one relaunches, so they leave the
 * game changed. checkAtRest first closes what lies on top and waits until the scene is steady,
 * then looks at the controls and the frame. checkNothingLeftBehind expects that state already, and
 * compares the sights after two continues. Whatever does not hold throws from require, with the
 * scene's name in the message.
 */
#include "rules.h"

#include "game/hud/screen_class.h"
#include "game/record/scene.h"

#include <fmt/format.h>

#include <algorithm>

namespace tesk::monkey {
namespace {

constexpr Ms longestBlock = 30s;
// Longer than any chain of steps that runs while input is free; the opening's is the longest.
constexpr Ms longestAnimation = 15s;

using Names = std::vector<std::string>;

// One of these in reach is enough as a way out.
const Names arrows{"arrowBottom", "arrowLeft", "arrowReverseL"};
// Each inner list is one control, and one of its names will do: either hintRewardBtn or bbsBtn
// satisfies the third. A complaint gives the first name.
const std::vector<Names> controls{{"generalMenuBtn"}, {"showItemBtn"}, {"hintRewardBtn", "bbsBtn"}};

// The scenes that are left otherwise than by an arrow.
const std::map<Scene, Names> cabinExits{{Scene::ev_sita, {"open_door", "doorway"}},
                                        {Scene::ev_ue, {"open_door", "doorway"}},
                                        {Scene::ev_naka, {"lever"}}};
// These have no controls either.
const std::map<Scene, Names> storyExits{
    {Scene::title, {"new_game"}},    {Scene::openingAnim, {"book", "page"}},
    {Scene::title_room, {"book"}},   {Scene::title_room_book, {"book"}},
    {Scene::bad_end, {"to_title"}},  {Scene::normal_end, {"to_title"}},
    {Scene::true_end, {"to_title"}},
};

void require(bool holds, Session& session, const std::string& complaint)
{
    if (!holds)
        throw std::runtime_error(fmt::format("{} in {}", complaint, session.scene()));
}

bool canReachAny(Session& session, const Names& names)
{
    return std::ranges::any_of(names, [&](const std::string& name) { return session.canReach(name); });
}

// The platform's alerts and adverts lie above whatever the game blocks its input with.
bool dismissPlatform(Session& session)
{
    return session.touch("alert2") || session.touch("alert1") || session.touch("advertClose");
}

// Rest means that a whole longestAnimation has passed with the same scene before and after it,
// free input and nothing to dismiss. A round that closes something or finds a change leads to
// another, until the 20 rounds are used up.
void comeToRest(Session& session)
{
    constexpr int mostRounds = 20;
    for (int round = 0; round < mostRounds; ++round) {
        waitForInput(session);
        if (dismissOne(session)) {
            session.wait(1s); // the hints do not close while they wait for a video
            continue;
        }
        const std::string scene = session.scene();
        session.wait(longestAnimation);
        // dismissOne taps what it finds, so it is asked last, and only while input is free. If it
        // does close something, the next round waits anew.
        if (session.scene() == scene && session.driver().isInputFree() && !dismissOne(session))
            return;
    }
    require(false, session, "the game does not come to rest");
}

// A curtain is black all over. Some rooms use one as a ground, with pictures over it.
bool isCurtained(const DisplayList& frame)
{
    // Items come from the bottom up, so the last one that fills the screen decides: black01.jpg
    // under a full-size room picture gives false, and over it gives true.
    bool curtained = false;
    for (const DrawItem& item : frame) {
        const Rect area = item.transform.bounds(item.box);
        // An item that is too small or misses the centre leaves the verdict as it is.
        if (area.width < W || area.height < H || !area.contains(screenCentre))
            continue;
        const auto* picture = std::get_if<PictureDraw>(&item.what);
        // A shape of this size counts as a curtain whatever its colour; text or particles of this
        // size do not.
        curtained =
            picture ? picture->path.ends_with("black01.jpg") : std::holds_alternative<ShapeDraw>(item.what);
    }
    return curtained;
}

// A bar is known by its place alone: a shape whose top edge is exactly at black_ue_y_animation.
bool showsCutSceneBar(const DisplayList& frame)
{
    return std::ranges::any_of(frame, [](const DrawItem& item) {
        return item.transform.bounds(item.box).top == ScreenClass::black_ue_y_animation &&
               std::holds_alternative<ShapeDraw>(item.what);
    });
}

// The pictures and particles on show after the title's continue. The item bar may be on any of its lines.
Names sightAfterContinue(Session& session)
{
    // Rests twice: first so that continue can be touched, then so that no picture of the scene is
    // caught in motion.
    comeToRest(session);
    require(session.touch("continue"), session, "continue is out of reach");
    comeToRest(session);
    Names sight;
    for (const DrawItem& item : session.stage().frame().items) {
        const Vec2 at = item.transform.bounds(item.box).centre();
        const auto* picture = std::get_if<PictureDraw>(&item.what);
        // Particles are listed by place and alpha only; shapes and texts are left out.
        if (picture
                ? !picture->path.starts_with("img/item/mini/") && !picture->path.starts_with("img/itemPanel/")
                : std::holds_alternative<ParticlesDraw>(item.what))
            sight.push_back(fmt::format("{} at {:.1f} {:.1f}, alpha {:.2f}",
                                        picture ? picture->path : "particles", at.x, at.y, item.color.a));
    }
    return sight;
}

} // namespace

// Stops at the first name that can be touched, so a call makes at most one tap and the order of
// the list is the order of preference: consent_close, for instance, goes before consent_yes.
bool dismissOne(Session& session)
{
    static const Names closers{"itemGet",       "helpClose",   "modalClose",       "menuClose",
                               "hintBack",      "hintClose",   "hideItemBtn",      "privacy_close",
                               "consent_close", "consent_yes", "removeTutorialBtn"};
    return dismissPlatform(session) ||
           std::ranges::any_of(closers, [&](const std::string& name) { return session.touch(name); });
}

void waitForInput(Session& session)
{
    for (Ms waited = 0ms; !session.driver().isInputFree();) {
        // Asked only while input is still blocked, so a block that ends during the last wait
        // passes.
        require(waited <= longestBlock, session, "input is blocked for over 30 s");
        // The extra millisecond makes one full wait enough to break the rule: with nothing due,
        // waited becomes 30001 ms and the next pass throws. Without it, waited would be exactly 30
        // s, which is still allowed.
        if (!dismissPlatform(session))
            waited += session.waitForNextStep(longestBlock + 1ms);
    }
}

void checkAtRest(Session& session)
{
    comeToRest(session);
    const Scene scene = sceneNamed(session.scene()).value();
    const bool isStory = storyExits.contains(scene);
    // The story scenes come first, then the cabins, and the rest need an arrow: title must offer
    // new_game, and ev_naka its lever.
    const Names& exits = isStory                      ? storyExits.at(scene)
                         : cabinExits.contains(scene) ? cabinExits.at(scene)
                                                      : arrows;
    require(canReachAny(session, exits), session, "there is no way out");

    if (isStory) {
        require(!session.canReach("generalMenuBtn") && !session.canReach("showItemBtn") &&
                    !canReachAny(session, arrows),
                session, "controls are left over");
    } else {
        for (const Names& control : controls)
            require(canReachAny(session, control), session, control.front() + " is missing");
        const auto held = session.heldItems();
        require(held.empty() || session.reachIcon(held.back()), session, "the newest item is out of reach");
    }

    // Taken after reachIcon, which may have opened the item bar and turned its lines.
    const DisplayList frame = session.stage().frame().items;
    // bad_end may stay black, and the story scenes may keep their bars.
    require(scene == Scene::bad_end || !isCurtained(frame), session, "a curtain is left down");
    require(isStory || !showsCutSceneBar(frame), session, "the bars of a cut-scene are left in");
}

// Continues twice, once in the game that has been running and once in a fresh launch. If the two
// sights differ, something has outlived its scene in the running game.
void checkNothingLeftBehind(Session& session)
{
    if (!session.touch("generalMenuBtn"))
        return;
    waitForInput(session);
    require(session.touch("gmp_mainmenu"), session, "the menu has no way to the title");
    // Read before continue is touched, because the two visits can be compared only if the first
    // one leaves the record alone.
    const Json content = session.content();
    const Names lived = sightAfterContinue(session);
    if (session.content() != content)
        return; // the scene had a flag to clear, so the next visit will differ

    // The sandbox suspends the game, which saves it, and starts a new one from that save.
    session.run("relaunch");
    const Names fresh = sightAfterContinue(session);
    require(lived == fresh, session,
            fmt::format("before the relaunch\n  {}\nand after it\n  {}\n", fmt::join(lived, "\n  "),
                        fmt::join(fresh, "\n  ")));
}

} // namespace tesk::monkey
