#pragma once
// The slate of the UI tests: the asset test slate, an event system, and helpers that build canvases,
// images and buttons placed in screen pixels.

#include "engine/math/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/assets/AssetTest.h"

#include <string>

namespace engine::test {

class UiTest : public AssetTest {
public:
    UiTest() { events = SceneObject::Create("EventSystem")->AddComponent<EventSystem>(); }

    static SceneObject* NewUiObject(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::CreateWith<RectTransform>(name);
        if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
        return object;
    }
    static RectTransform* RectOf(const SceneObject* object) {
        return static_cast<RectTransform*>(object->GetTransform());
    }
    // An overlay root canvas with a raycaster; at scale factor 1 its units are screen pixels.
    static Canvas* NewCanvas(const std::string& name, int sortingOrder = 0) {
        SceneObject* object = NewUiObject(name);
        auto* canvas = object->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        object->AddComponent<GraphicRaycaster>();
        return canvas;
    }
    // Anchored at the parent's lower left corner, so that under a canvas of scale 1 the rect is `pixels`.
    static SceneObject* Place(SceneObject* object, const Rect& pixels) {
        RectTransform* rect = RectOf(object);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(pixels.Size());
        rect->SetAnchoredPosition(pixels.Position());
        return object;
    }
    // Stretched over the parent, inset by the offsets.
    static SceneObject* Stretch(SceneObject* object, Vector2 offsetMin = {}, Vector2 offsetMax = {}) {
        RectTransform* rect = RectOf(object);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin(offsetMin);
        rect->SetOffsetMax(offsetMax);
        return object;
    }
    // The child's rectangle in the parent's space, with the parent's upper left at (0, 0) and y down.
    static Rect FromUpperLeft(const RectTransform* child) {
        const auto* parent = static_cast<const RectTransform*>(child->Parent());
        const Rect p = parent->GetRect();
        const Rect c = child->GetRect();
        const Vector2 local = static_cast<Vector2>(child->LocalPosition());
        return {local.x + c.x - p.x, p.y + p.height - (local.y + c.y + c.height), c.width, c.height};
    }
    static Image* NewImage(const std::string& name, SceneObject* parent, const Rect& pixels) {
        return Place(NewUiObject(name, parent), pixels)->AddComponent<Image>();
    }
    static Button* NewButton(const std::string& name, SceneObject* parent, const Rect& pixels) {
        Image* image = NewImage(name, parent, pixels);
        auto* button = image->GetSceneObject()->AddComponent<Button>();
        button->SetTargetGraphic(image);
        return button;
    }

    EventSystem* events = nullptr;
};

} // namespace engine::test
