// The game's one clock, with the timers and tweens that run on it.
//
// Callbacks fire in the order of their due times and see the clock at exactly that time, so a chain of
// them lands on the same millisecond whatever the size of the steps in which time is advanced.
#pragma once

#include "engine/easing.h"
#include "engine/node.h"

#include <map>

namespace tesk {

// Where a tween takes an object. It starts from the values that the object has when the delay ends.
struct Tween {
    std::optional<double> x{}, y{}, width{}, height{}, xScale{}, yScale{}, rotation{}, alpha{};
    Ms delay{0};
    Ms time{500};
    Easing easing = ease::linear;
    Action onStart{};
    Action onComplete{};
};

// A checked handle to a timer or a tween.
class Task {
public:
    Task() = default;

    // Does nothing when the task is over. A cancelled tween leaves its object where it is.
    void cancel() const;
    bool isPending() const;

private:
    friend class Scheduler;
    struct Job;
    explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}
    std::weak_ptr<Job> job_;
};

class Scheduler {
public:
    Ms now() const { return now_; }

    Task after(Ms delay, Action action);
    Task every(Ms period, Action action);
    // Of several tweens on one property, the one that started last writes last. A tween whose object is
    // removed keeps its time and still completes.
    Task tween(Node target, Tween tween);

    // Runs `action` as soon as the current listener has returned, before any time passes.
    void defer(Action action);
    // Runs a listener for an event from outside, and then whatever it deferred.
    void deliver(const Action& listener);

    void advanceTo(Ms time);
    std::optional<Ms> nextDue() const;
    bool isTweening() const;
    // The objects that tweens are moving, or will move once their delays end, the soonest first. Fades to
    // nothing are left out: they bring nothing into view.
    std::vector<Node> tweenedIntoView() const;

private:
    using Job = Task::Job;

    Task enqueue(Ms due, std::shared_ptr<Job> job);
    void fire(const std::shared_ptr<Job>& job);
    void moveTweensTo(Ms time);
    void runDeferred();

    Ms now_{0};
    std::multimap<Ms, std::shared_ptr<Job>> queue_; // equal times keep their order of arrival
    std::vector<std::shared_ptr<Job>> running_;     // tweens, in the order in which they started
    std::vector<Action> deferred_;
};

} // namespace tesk
