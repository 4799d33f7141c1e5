#pragma once
// The view test world with a global game object, so that services register, and small camera helpers.

#include "tests/view/behaviours/RecordingViews.h"

#include "core/services/DefaultGame.h"

#include "engine/render/Camera.h"

#include <string>

namespace quarnis::test {

class CameraTest : public ViewTest {
protected:
    CameraTest() { Object("Game")->AddComponent<DefaultGame>(); }

    engine::Camera* NewCamera(const std::string& name) { return Object(name)->AddComponent<engine::Camera>(); }
};

} // namespace quarnis::test
