// The random player. Pure chance opens few locks, so some of its moves come from the route; the others get in
// their way at every possible moment.
#pragma once

#include "engine/random.h"
#include "route.h"
#include "session.h"

namespace tesk::monkey {

template <typename List>
const auto& oneOf(const List& list, Random& random)
{
    return *std::next(std::begin(list), random.whole(0, int(std::size(list)) - 1));
}

// Any platform, advert mode, network, locale and screen.
std::string randomOptions(Random& random);

// A longer playthrough has more saves to start from, and its share of the games.
const Route& randomRoute(const std::vector<Route>& routes, Random& random);

// Every scene is as likely as any other, so the animations and the endings get their share.
std::size_t randomStep(const Route& route, Random& random);

class Player {
public:
    // `step` is where on the route the session's save was made.
    Player(Session& session, Random& random, const Route& route, std::size_t step);

    void act();

private:
    void followRoute();
    void touchAnything();
    void tapAnywhere();
    void drag();
    void pause();
    void useItem();
    void openBook();
    void openMenu();
    void suspend();
    void relaunch();

    void enterPlay();
    Vec2 anyPoint();
    Vec2 anyTarget();
    bool chance(double probability) { return random_.between(0, 1) < probability; }

    Session& session_;
    Random& random_;
    const Route& route_;
    std::size_t step_;
    double obedience_; // the share of moves that come from the route
};

} // namespace tesk::monkey
