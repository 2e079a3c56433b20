// A row of pages that follow the finger and then turn or snap back. Only the current page and its two
// neighbours exist at a time.
#pragma once

#include "engine/scheduler.h"

namespace tesk {

class Book {
public:
    enum class Mode { x, y };

    struct MoveTransition {
        Ms time = 400ms;
        double sensitive = 40; // a longer drag turns the page
    };

    struct Settings {
        Vec2 at{};
        Mode mode = Mode::x;
        double distance; // from one page to the next
        int page_content_limit;
        int total_content_limit;
        int page_num = 1;
        Place sensor = fullScreen;
        Place back = fullScreen;
        MoveTransition moveTransition{};
        std::function<void(int page)> moveOnStartLsn{};
        std::function<void(Node group, int page)> newPage; // fills the group
        bool isDebug = false;                              // shows the backing and the sensor
    };

    Book(Node parent, Scheduler& clock, Settings settings);
    Book(const Book&) = delete;
    // Takes the book off the stage.
    ~Book();

    // Pages count from 1.
    int getPageNum() const { return page_; }
    int getMaxPage() const;

    void removeSensor() { sensor_.onTouch({}); }
    void removeTween() { move_.cancel(); }
    void clean();

private:
    void follow(const Touch& touch);
    void release(double drag);
    void fillPageWindow();
    // A point that far along the book's axis.
    Vec2 along(double distance) const;
    Vec2 offsetOf(int page) const { return along((page - 1) * settings_.distance); }

    Scheduler& clock_;
    Settings settings_;
    int page_;
    Node group_, strip_, sensor_;
    std::map<int, Node> pages_;
    Task move_;
    double dragStart_ = 0, dragLast_ = 0;
};

} // namespace tesk
