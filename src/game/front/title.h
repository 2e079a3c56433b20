// The title screen: continue, new game, the general menu and the small print.
#pragma once

#include "engine/node.h"
#include "game/front/front_needs.h"

namespace tesk {

class Consent;
class Record;

// What the title opens on with this record: its room, and the frame over it.
std::vector<std::string> titlePictures(const Record& record, const SharedObjects& shared);

class Title {
public:
    // Registers the scene.
    Title(const FrontNeeds& game, Consent& consent);
    Title(const Title&) = delete;

    // What the title opens on, for the splash to have it ready.
    std::vector<std::string> firstPictures() const;

private:
    // A line of the title's menu. Its hotspot waits off the screen until the title is ready.
    struct Entry {
        Node picture, pressed, hotspot;
    };

    void create(Node view);
    Entry addEntry(const std::string& id, const std::string& picture, Vec2 at, double touchWidth,
                   Action action);
    void addSmallPrint();
    void addButtons();
    void setPositionY();
    void putPlayAway();
    void appear();

    void continueGame();
    void resumePlay();
    void newGame();
    void leaveForOpening();

    bool isInProgress() const;
    bool offersBoard() const;

    const FrontNeeds game_;
    Consent& consent_;
    Node view_, logo_, promotion_, privacyLabel_, consentLabel_, bbsBtn_, menuBtn_, privacyPolicy_;
    Entry continue_, newGame_;
};

} // namespace tesk
