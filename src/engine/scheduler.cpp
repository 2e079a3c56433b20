/*
 * Runs timed calls, tweens and deferred actions on a clock that moves only when `advanceTo` is
 * called. Jobs wait in a queue ordered by due time; `fire` acts on a job's next step and puts it
 * back if more is to come. A tween goes through the queue twice, to start and to complete, and in
 * between sits in `running_` as well, where `moveTweensTo` updates it. Cancelling just marks a job
 * as over, and it is dropped when its turn comes.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tesk {

struct Task::Job {
    enum class Step { callOnce, callRepeatedly, startTween, completeTween, over };

    // The values from which a tween sets out.
    struct Start {
        Ms time;
        Vec2 position, size, scale;
        double rotation, alpha;
    };

    Step next;
    Action action{};
    Ms period{};
    Node target{};
    Tween tween{};
    Start start{};

    void moveTo(Ms now) const
    {
        const Ms elapsed = now - start.time;
        // A time of 0 counts as finished, which also avoids dividing by it.
        const double way =
            tween.easing(elapsed < tween.time ? double(elapsed.count()) / tween.time.count() : 1);
        // A property without a goal is written back with its present value, not its starting one,
        // so tweens of different properties can share a target.
        const auto blend = [way](double from, std::optional<double> to, double untouched) {
            return to ? std::lerp(from, *to, way) : untouched;
        };
        const auto blendBoth = [&](Vec2 from, std::optional<double> x, std::optional<double> y,
                                   Vec2 untouched) {
            return Vec2{blend(from.x, x, untouched.x), blend(from.y, y, untouched.y)};
        };
        target.moveTo(blendBoth(start.position, tween.x, tween.y, target.position()));
        target.setSize(blendBoth(start.size, tween.width, tween.height, target.size()));
        target.setScale(blendBoth(start.scale, tween.xScale, tween.yScale, target.scale()));
        target.setRotation(blend(start.rotation, tween.rotation, target.rotation()));
        target.setAlpha(blend(start.alpha, tween.alpha, target.alpha()));
    }
};

void Task::cancel() const
{
    if (const auto job = job_.lock())
        job->next = Job::Step::over;
}

bool Task::isPending() const
{
    const auto job = job_.lock();
    return job && job->next != Job::Step::over;
}

Task Scheduler::after(Ms delay, Action action)
{
    return enqueue(now_ + delay, std::make_shared<Job>(Job{Job::Step::callOnce, std::move(action)}));
}

Task Scheduler::every(Ms period, Action action)
{
    // A period of 0 would requeue the job at the same moment forever, and `advanceTo` would never
    // return.
    period = std::max(period, 1ms);
    return enqueue(now_ + period,
                   std::make_shared<Job>(Job{Job::Step::callRepeatedly, std::move(action), period}));
}

Task Scheduler::tween(Node target, Tween tween)
{
    const Ms due = now_ + tween.delay;
    return enqueue(due, std::make_shared<Job>(
                            Job{.next = Job::Step::startTween, .target = target, .tween = std::move(tween)}));
}

Task Scheduler::enqueue(Ms due, std::shared_ptr<Job> job)
{
    // Nothing is queued in the past, so the clock cannot be asked to run backwards.
    return Task(queue_.emplace(std::max(due, now_), std::move(job))->second);
}

void Scheduler::defer(Action action)
{
    deferred_.push_back(std::move(action));
}

void Scheduler::deliver(const Action& listener)
{
    if (listener)
        listener();
    runDeferred();
}

void Scheduler::runDeferred()
{
    // The batch is taken out first, since an action may defer more; those run in the next round of
    // the loop.
    while (!deferred_.empty())
        for (const Action& action : std::exchange(deferred_, {}))
            action();
}

void Scheduler::advanceTo(Ms time)
{
    runDeferred();
    while (!queue_.empty() && queue_.begin()->first <= time) {
        // Time stops at each due moment on the way. With a period of 10ms, advancing from 0 to 35
        // calls at 10, 20 and 30, and each call sees that time as now.
        const auto due = queue_.extract(queue_.begin());
        moveTweensTo(due.key());
        fire(due.mapped());
    }
    moveTweensTo(time);
}

void Scheduler::fire(const std::shared_ptr<Job>& job)
{
    switch (job->next) {
    case Job::Step::callOnce: job->next = Job::Step::over; return deliver(job->action);
    // Queued again before the call, so that the listener can cancel its own repetition.
    case Job::Step::callRepeatedly: enqueue(now_ + job->period, job); return deliver(job->action);
    case Job::Step::startTween: {
        const Node& target = job->target;
        // Read at the start, not when the tween was requested, so a delayed tween sets out from
        // wherever its target is by then.
        job->start = {now_,           target.position(), target.size(),
                      target.scale(), target.rotation(), target.alpha()};
        job->next = Job::Step::completeTween;
        running_.push_back(job);
        enqueue(now_ + job->tween.time, job);
        // Without this a tween of no length would never write its goal, as `moveTweensTo` does
        // nothing until time passes.
        if (job->tween.time <= 0ms)
            job->moveTo(now_);
        return deliver(job->tween.onStart);
    }
    case Job::Step::completeTween: job->next = Job::Step::over; return deliver(job->tween.onComplete);
    case Job::Step::over: return;
    }
}

// Tweens write only when time passes, so that what a callback sets is not undone within its own millisecond.
void Scheduler::moveTweensTo(Ms time)
{
    std::erase_if(running_, [](const auto& job) { return job->next == Job::Step::over; });
    if (time <= now_)
        return;
    now_ = time;
    for (const auto& job : running_)
        job->moveTo(now_);
}

std::optional<Ms> Scheduler::nextDue() const
{
    if (!deferred_.empty())
        return now_;
    // Cancelled jobs may still be queued, and must not wake the caller.
    for (const auto& [due, job] : queue_)
        if (job->next != Job::Step::over)
            return due;
    return std::nullopt;
}

std::vector<Node> Scheduler::tweenedIntoView() const
{
    std::vector<Node> targets;
    const auto add = [&](const Job& job) {
        // A tween that sets no alpha counts as visible; one that fades to 0 does not.
        if (job.target && job.tween.alpha.value_or(1) > 0 &&
            std::ranges::find(targets, job.target) == targets.end())
            targets.push_back(job.target);
    };
    for (const auto& job : running_)
        if (job->next == Job::Step::completeTween)
            add(*job);
    for (const auto& [due, job] : queue_)
        if (job->next == Job::Step::startTween)
            add(*job);
    return targets;
}

bool Scheduler::isTweening() const
{
    // Finished and cancelled tweens stay in `running_` until the next `moveTweensTo`, so a test
    // for emptiness would not do.
    return std::ranges::any_of(running_, [](const auto& job) { return job->next != Job::Step::over; });
}

} // namespace tesk
