// A trap for a scene that asks for two changes of scene.
#pragma once

namespace tesk {

class SceneManager;

// Logs every request, and throws std::runtime_error at the second in a row from one scene.
void setSceneTrace(SceneManager& scenes);

} // namespace tesk
