/*
 * Remembers, inside the request callback, which scene was current at the last request.
 */
#include "game/debug/scene_trace.h"

#include "engine/log.h"
#include "engine/scene_manager.h"

#include <stdexcept>

namespace tesk {

void setSceneTrace(SceneManager& scenes)
{
    scenes.onRequest([&scenes, stackScene = std::optional<std::string>()](const std::string&) mutable {
        log("stackScene {} currentScene {}", stackScene.value_or("none"), scenes.current());
        // Requests from a and then b pass. Another from b finds its own name stored and throws.
        if (stackScene == scenes.current())
            throw std::runtime_error("scene is multi !!!");
        stackScene = scenes.current();
    });
}

} // namespace tesk
