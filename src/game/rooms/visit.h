// The state behind a `Room`: one visit of one scene. Only the kit includes this.
#pragma once

#include "game/rooms/room.h"

namespace tesk {

struct Visit {
    struct ShownArrow {
        ArrowName name;
        Vec2 centre;
        Action action;
    };

    struct Loan {
        Node node;
        Vec2 position, scale;
    };

    struct Exit {
        Scene scene;
        Condition open;
    };

    struct Gift {
        Item item;
        Condition open;
    };

    struct Motion {
        Node node;
        bool fades;
        Task task;
    };

    Visit(RoomServices& roomServices, Node view);

    // Brings every picture and hotspot into line with its condition, and says what may be drawn next.
    void refresh();
    void stopFading(const Node& node);
    // Takes the scene's share of the HUD away and gives back what it borrowed.
    void leave();
    // Drops the handlers, which hold handles to this visit.
    void forget();

    RoomServices& services;
    Node pictures, hotspots;
    bool isOver = false;
    bool movedOn = false; // left by its own doing, not by the menu or the book

    std::vector<Action> bindings, leaveActions;
    std::vector<ShownArrow> arrows;
    std::vector<Loan> loans;
    std::vector<Motion> motions;
    std::vector<Exit> exits;
    std::vector<Gift> gifts;
};

} // namespace tesk
