#pragma once
// A camera placed in the world and a root canvas drawn through it, in a line each, for the tests that
// convert points between world, screen and canvas space.

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RenderMode.h"

namespace engine::test {

inline Camera* NewCamera(Vector3 position, Vector3 euler = {}) {
    SceneObject* object = SceneObject::Create("camera");
    object->GetTransform()->SetPositionAndRotation(position, Quaternion::Euler(euler));
    return object->AddComponent<Camera>();
}

inline Canvas* NewCanvas(RenderMode mode, Camera* camera = nullptr, float planeDistance = 100) {
    auto* canvas = SceneObject::CreateWith<RectTransform>("canvas")->AddComponent<Canvas>();
    canvas->SetPlaneDistance(planeDistance);
    canvas->SetWorldCamera(camera);
    canvas->SetRenderMode(mode);
    return canvas;
}

} // namespace engine::test
