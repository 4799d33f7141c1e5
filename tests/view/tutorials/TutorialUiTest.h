#pragma once
// The slate of the tutorial overlay tests: the engine test slate with an event system and helpers that
// build overlay canvases and images placed in their pixels.

#include "tests/engine/EngineTest.h"

#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace quarnis::test {

class TutorialUiTest : public engine::test::EngineTest {
public:
    TutorialUiTest() { events = engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>(); }

    static engine::SceneObject* NewUiObject(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
        return object;
    }
    static engine::RectTransform* RectOf(const engine::SceneObject* object) {
        return static_cast<engine::RectTransform*>(object->GetTransform());
    }
    // An overlay root canvas with a raycaster.
    static engine::Canvas* NewCanvas(const std::string& name, int sortingOrder = 0) {
        engine::SceneObject* object = NewUiObject(name);
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        object->AddComponent<engine::GraphicRaycaster>();
        return canvas;
    }
    // Anchored at the parent's lower left corner, pivot there too.
    static engine::SceneObject* Place(engine::SceneObject* object, const engine::Rect& pixels) {
        engine::RectTransform* rect = RectOf(object);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(pixels.Size());
        rect->SetAnchoredPosition(pixels.Position());
        return object;
    }
    static engine::SceneObject* Stretch(engine::SceneObject* object) {
        engine::RectTransform* rect = RectOf(object);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({});
        rect->SetOffsetMax({});
        return object;
    }
    static engine::Image* NewImage(const std::string& name, engine::SceneObject* parent, const engine::Rect& pixels) {
        return Place(NewUiObject(name, parent), pixels)->AddComponent<engine::Image>();
    }

    engine::EventSystem* events = nullptr;
};

} // namespace quarnis::test
