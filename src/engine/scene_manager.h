// Changes from one scene to the next by name. The view of a scene is discarded whenever it is left.
//
// The order of a change: the leaving scene's hide `will`; the arriving scene becomes the current one and
// gets create and show `will`; the effect, if any; then hide `did` and destroy of the one, show `did` of
// the other.
#pragma once

#include "engine/scheduler.h"

namespace tesk {

enum class ScenePhase { will, did };
enum class SceneEffect { none, crossFade, fromTop, fromBottom };

class SceneListener {
public:
    virtual ~SceneListener() = default;
    virtual void create(Node view) = 0;
    virtual void show(ScenePhase) {}
    virtual void hide(ScenePhase) {}
    virtual void destroy() {}
};

class SceneManager {
public:
    // The views go into a new group on top of `parent`.
    SceneManager(Node parent, Scheduler& clock);

    void add(const std::string& name, std::unique_ptr<SceneListener> scene);
    bool has(const std::string& name) const { return scenes_.contains(name); }

    // Takes effect when the listener that asks for it has returned.
    void gotoScene(const std::string& name, SceneEffect effect = SceneEffect::none, Ms time = 0ms);
    // Both are empty until there is such a scene.
    const std::string& current() const { return current_; }
    const std::string& previous() const { return previous_; }
    // True while the effect of a change runs. The game gets no touches meanwhile.
    bool isChanging() const { return leaving_.has_value(); }

    // Hears every request for a change, as it is made.
    void onRequest(std::function<void(const std::string& name)> hook) { hook_ = std::move(hook); }

    void setVariable(const std::string& name, std::string value) { variables_[name] = std::move(value); }
    std::string variable(const std::string& name) const;

private:
    struct Leaving {
        SceneListener* scene;
        Node view;
        Task effect{};
        Node shield{}; // keeps touches off the stage
    };

    void change(const std::string& name, SceneEffect effect, Ms time);
    void startEffect(SceneEffect effect, Ms time);
    void finishChange();

    Scheduler& clock_;
    Node layer_, view_;
    std::map<std::string, std::unique_ptr<SceneListener>> scenes_;
    std::string current_, previous_;
    std::optional<Leaving> leaving_;
    std::function<void(const std::string&)> hook_;
    std::map<std::string, std::string> variables_;
};

} // namespace tesk
