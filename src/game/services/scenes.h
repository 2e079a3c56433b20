// The scene manager, spoken to in typed scene names.
#pragma once

#include "engine/scene_manager.h"
#include "game/record/scene.h"

namespace tesk {

class Scenes {
public:
    explicit Scenes(SceneManager& manager) : manager_(manager) {}

    void add(Scene scene, std::unique_ptr<SceneListener> listener)
    {
        manager_.add(sceneName(scene), std::move(listener));
    }

    // Takes effect when the listener that asks for it has returned.
    void go(Scene scene, SceneEffect effect = SceneEffect::none, Ms time = 0ms)
    {
        manager_.gotoScene(sceneName(scene), effect, time);
    }

    std::optional<Scene> current() const { return sceneNamed(manager_.current()); }
    std::optional<Scene> previous() const { return sceneNamed(manager_.previous()); }

private:
    SceneManager& manager_;
};

} // namespace tesk
