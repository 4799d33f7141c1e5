#pragma once
// A background scene load or unload (SceneManager.h): done after the configured number of frames.

#include "engine/assets/AsyncOperation.h"
#include "engine/scenes/Scene.h"

#include <functional>

namespace engine {

class SceneOperation : public AsyncOperation {
public:
    SceneOperation(int frames, std::function<Scene()> work) : AsyncOperation(frames), _work(std::move(work)) {}
    // The loaded scene once a load is done; an invalid scene before, for unloads and after a failure.
    Scene GetScene() const { return _scene; }

protected:
    void Finish() override { _scene = _work(); }

private:
    std::function<Scene()> _work;
    Scene _scene;
};

} // namespace engine
