/*
 * Plays one session by mixing steps of a recorded route with random moves. Each call of `act`
 * makes one move: with the player's own probability it takes the next route command that suits the
 * current scene, otherwise it draws a habit by weight. The constructor, the menu and a relaunch go
 * through `enterPlay` to get from the title into the game. All chance comes from one shared
 * generator, so adding or reordering a draw changes every later move of a seed.
 */
#include "player.h"

#include "game/record/item.h"
#include "rules.h"

#include <fmt/core.h>

#include <cmath>
#include <sstream>

namespace tesk::monkey {

std::string randomOptions(Random& random)
{
    constexpr const char* platforms[] = {"desktop", "android", "ios"};
    constexpr const char* adverts[] = {"none", "sample"};
    // Germany is asked for its consent, and Japan has the board in place of the hints.
    constexpr const char* locales[] = {"en_US", "en_US", "de_DE", "ja_JP"};
    // Half of the entries are empty, so half of the games run without an oddity. The others begin
    // with a space because they are appended as they are.
    constexpr const char* oddities[] = {"", "", "", " --offline", " --simulator", " --size 960x640"};
    std::string options = fmt::format("--platform {}", oneOf(platforms, random));
    options += fmt::format(" --adverts {}", oneOf(adverts, random));
    options += fmt::format(" --locale {}", oneOf(locales, random));
    return options + oneOf(oddities, random);
}

const Route& randomRoute(const std::vector<Route>& routes, Random& random)
{
    std::size_t steps = 0;
    for (const Route& route : routes)
        steps += route.size();
    // The lot is a step number counted across all routes. With routes of 300 and 100 steps, lot
    // 320 passes the first and picks the second as 20. There must be at least one step in all.
    auto lot = std::size_t(random.whole(0, int(steps) - 1));
    for (const Route& route : routes) {
        if (lot < route.size())
            return route;
        lot -= route.size();
    }
    return routes.back();
}

std::size_t randomStep(const Route& route, Random& random)
{
    std::map<std::string, std::vector<std::size_t>> stepsByScene;
    for (std::size_t step = 0; step < route.size(); ++step)
        stepsByScene[route[step].scene].push_back(step);
    // First a scene is drawn, then one of its steps, so a scene with one step comes up as often as
    // one with fifty.
    return oneOf(oneOf(stepsByScene, random).second, random);
}

// The obedience is drawn once and holds for the whole game, so some games keep close to the route
// and others hardly follow it.
Player::Player(Session& session, Random& random, const Route& route, std::size_t step)
    : session_(session), random_(random), route_(route), step_(step), obedience_(random.between(0.1, 0.9))
{
    enterPlay();
}

void Player::act()
{
    struct Habit {
        void (Player::*move)();
        int weight;
    };
    constexpr Habit habits[] = {
        {&Player::touchAnything, 90}, {&Player::pause, 50},  {&Player::tapAnywhere, 16},
        {&Player::useItem, 16},       {&Player::drag, 12},   {&Player::openMenu, 8},
        {&Player::openBook, 4},       {&Player::suspend, 3}, {&Player::relaunch, 1},
    };
    if (chance(obedience_))
        return followRoute();

    // The weights add up to 200. A lot of 100 is 10 after touchAnything's 90 and falls below zero
    // at pause, which is then the move; relaunch gets one lot in 200.
    int total = 0;
    for (const Habit& habit : habits)
        total += habit.weight;
    int lot = random_.whole(1, total);
    for (const Habit& habit : habits)
        if ((lot -= habit.weight) <= 0)
            return (this->*habit.move)();
}

// Picks the route up where it next passes through this scene, and does not always wait where the route waits.
void Player::followRoute()
{
    // The search wraps round and stops after one lap. If the scene is nowhere on the route, the
    // step is back where it began and its command is tried all the same.
    for (std::size_t tried = 0; tried < route_.size() && route_[step_].scene != session_.scene(); ++tried)
        step_ = (step_ + 1) % route_.size();
    const std::string& command = route_[step_].command;
    step_ = (step_ + 1) % route_.size();

    std::string verb, object;
    std::istringstream(command) >> verb >> object;
    if (verb == "touch") {
        // A panel may lie over the target, so one is dismissed before the second try. If that
        // fails too, time passes instead.
        if (!session_.touch(object) && !(dismissOne(session_) && session_.touch(object)))
            pause();
    } else if (verb == "select") {
        // An item that is already selected is left alone, since another touch on its icon would do
        // more than select it.
        if (session_.driver().state("/selected") != std::stoi(object) &&
            session_.reachIcon(std::stoi(object)))
            session_.touch(iconOf(std::stoi(object)));
    } else if (verb == "alert") {
        session_.touch(verb + object);
    } else if (verb != "settle") {
        session_.run(command);
    } else if (chance(0.7)) {
        waitForInput(session_);
    }
}

void Player::touchAnything()
{
    const Vec2 at = anyTarget();
    session_.tap(at, session_.stage().listenerAt(at).id());
}

void Player::tapAnywhere()
{
    session_.tap(anyPoint(), "anywhere");
}

// A finger may rest on a button while the game moves on beneath it.
void Player::drag()
{
    const auto finger = [this](const char* phase, Vec2 at) {
        session_.run(fmt::format("{} {} {}", phase, at.x, at.y));
    };
    Vec2 at = anyTarget();
    finger("down", at);
    for (int moves = random_.whole(0, 3); moves > 0; --moves) {
        if (chance(0.5))
            pause();
        else
            finger("move", at = chance(0.5) ? anyPoint() : anyTarget());
    }
    // The finger lifts where the last move left it. If no move was drawn, that is where it went
    // down, which makes a tap or, with pauses, a long press.
    finger("up", at);
}

// As often between 1 and 10 ms as between 1 and 10 s.
void Player::pause()
{
    constexpr double longest = 20'000;
    // The exponent is uniform, so 0 gives 1 ms, 0.5 about 141 ms and 1 the full 20 s.
    session_.wait(Ms(std::lround(std::pow(longest, random_.between(0, 1)))));
}

void Player::useItem()
{
    const auto held = session_.heldItems();
    if (held.empty())
        return;
    if (const int item = oneOf(held, random_); session_.reachIcon(item))
        session_.touch(iconOf(item));
    // Follows even when the icon was out of reach, so the touch may come with another item
    // selected or none.
    touchAnything();
}

// The book's warp leaves any scene at any moment, as the menu does.
void Player::openBook()
{
    const int book = itemNumber(Item::book);
    if (!session_.reachIcon(book))
        return;
    // The first touch selects the book, the second opens it and the third goes to the book itself.
    // Their results are ignored, as any of them may miss.
    for (const std::string& target : {iconOf(book), iconOf(book), std::string("book")})
        session_.touch(target);
    // Either page on either slot, or none: each of the book's ways out.
    const int page = itemNumber(chance(0.5) ? Item::page1 : Item::page2);
    if (chance(0.5) && session_.driver().state("/selected") != page && session_.reachIcon(page))
        session_.touch(iconOf(page));
    if (chance(0.7))
        session_.touch(chance(0.5) ? "page1Slot" : "page2Slot");
}

void Player::openMenu()
{
    constexpr Ms slideTime = 600ms;
    // Three times in ten the move ends right after the touch, so the next one can meet the menu
    // still sliding.
    if (!session_.touch("generalMenuBtn") || chance(0.3))
        return;
    session_.wait(slideTime);
    if (chance(0.5) && session_.touch("gmp_mainmenu") && chance(0.8))
        enterPlay();
}

// Time stands still in between.
void Player::suspend()
{
    session_.run("suspend");
    session_.run("resume");
}

void Player::relaunch()
{
    const Json before = session_.driver().state("/record");
    session_.run("relaunch");
    // Compared before any further input, since playing on may change the record.
    if (session_.driver().state("/record") != before)
        throw std::runtime_error("the relaunch has changed the record");
    if (chance(0.9))
        enterPlay();
}

// Takes the title's continue at the first moment that it is offered.
void Player::enterPlay()
{
    waitForInput(session_);
    constexpr int mostPanels = 8;
    // The limit keeps a panel that comes back each time from holding the player here for ever.
    for (int closed = 0; closed < mostPanels && dismissOne(session_); ++closed)
        waitForInput(session_);
    // Without the wait, the next move falls into the way from the title to the room.
    if (session_.touch("continue") && chance(0.8))
        waitForInput(session_);
}

Vec2 Player::anyPoint()
{
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same point
    // again.
    return {double(random_.whole(0, int(W) - 1)), double(random_.whole(0, int(H) - 1))};
}

Vec2 Player::anyTarget()
{
    std::vector<Node> candidates = session_.stage().namedListeners();
    while (!candidates.empty()) {
        // The drawn candidate is swapped to the end, where it can be dropped cheaply if no point
        // of it is on top. Each is tried once at most, and a blind point is left when none can be
        // touched.
        std::swap(candidates[random_.whole(0, int(candidates.size()) - 1)], candidates.back());
        if (const auto at = session_.stage().pointOnTop(candidates.back()))
            return *at;
        candidates.pop_back();
    }
    return anyPoint();
}

} // namespace tesk::monkey
