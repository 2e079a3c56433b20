/*
 * Carries out scene changes in two halves, with an optional tween between them. `gotoScene` defers
 * the work to the scheduler, `change` brings in the new scene, and `finishChange` retires the old
 * one, called directly or when the tween completes. `leaving_` holds a value exactly while the
 * second half is still owed.
 */
#include "engine/scene_manager.h"

#include "engine/log.h"

#include <utility>

namespace tesk {

SceneManager::SceneManager(Node parent, Scheduler& clock)
    : clock_(clock), layer_(parent.addGroup().named("scenes"))
{
}

void SceneManager::add(const std::string& name, std::unique_ptr<SceneListener> scene)
{
    // A name that is already taken keeps its first scene, and the new one is discarded.
    scenes_.emplace(name, std::move(scene));
}

std::string SceneManager::variable(const std::string& name) const
{
    const auto found = variables_.find(name);
    return found == variables_.end() ? std::string() : found->second;
}

void SceneManager::gotoScene(const std::string& name, SceneEffect effect, Ms time)
{
    if (hook_)
        hook_(name);
    if (has(name))
        clock_.defer([=, this] { change(name, effect, time); });
    else
        log("no such scene: {}", name);
}

void SceneManager::change(const std::string& name, SceneEffect effect, Ms time)
{
    // A change asked for during an effect first completes the running one, so no scene misses its
    // `did` calls.
    finishChange();
    SceneListener* left = current_.empty() ? nullptr : scenes_.at(current_).get();
    if (left)
        left->hide(ScenePhase::will);
    leaving_ = Leaving{left, view_};
    previous_ = std::exchange(current_, name);
    view_ = layer_.addGroup();

    SceneListener& arriving = *scenes_.at(name);
    arriving.create(view_);
    arriving.show(ScenePhase::will);
    if (effect == SceneEffect::none)
        finishChange();
    else
        startEffect(effect, time);
}

// The arriving view comes in over the leaving one, which stays as it is, so no black shows between them.
void SceneManager::startEffect(SceneEffect effect, Ms time)
{
    leaving_->shield = layer_.parent().addTouchArea(fullScreen).swallowTouches();
    Easing easing = ease::outQuad;
    if (effect == SceneEffect::crossFade) {
        view_.hide();
        easing = ease::linear;
    } else {
        view_.setY(effect == SceneEffect::fromTop ? -H : H);
    }
    // One tween serves all the effects: a slide changes y and a cross-fade alpha.
    leaving_->effect = clock_.tween(
        view_,
        {.y = 0, .alpha = 1, .time = time, .easing = easing, .onComplete = [this] { finishChange(); }});
}

void SceneManager::finishChange()
{
    // Emptied before the listeners are called, so `isChanging` is already false for them and a
    // second call returns at once.
    const auto leaving = std::exchange(leaving_, std::nullopt);
    if (!leaving)
        return;
    leaving->effect.cancel();
    leaving->shield.remove();
    view_.setY(0).show();
    if (leaving->scene) {
        leaving->scene->hide(ScenePhase::did);
        leaving->scene->destroy();
    }
    leaving->view.remove();
    scenes_.at(current_)->show(ScenePhase::did);
}

} // namespace tesk
