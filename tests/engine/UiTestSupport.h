#pragma once
// Helpers for tests that drive the UI as a player would: find an object by its path of names, tap at
// a point or at an object's centre through the input (so whatever is drawn on top takes the tap), and
// read what a label shows.

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::test {

// A UI object holding a scroll rect 100 × 100 over a content of 300 × 400, scrolled to its lower left.
inline ScrollRect* NewScrollRect() {
    SceneObject* view = SceneObject::CreateWith<RectTransform>("scroll");
    static_cast<RectTransform*>(view->GetTransform())->SetSizeDelta({100, 100});
    SceneObject* content = SceneObject::CreateWith<RectTransform>("content");
    content->GetTransform()->SetParent(view->GetTransform(), false);
    auto* rect = static_cast<RectTransform*>(content->GetTransform());
    rect->SetSizeDelta({300, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(rect);
    scroll->SetNormalizedPosition({0, 0});
    return scroll;
}

// The object at a path of names from a root of the loaded scenes ("Canvas/Panel/Button"), the first
// of each name; throws std::runtime_error naming the part of the path that is missing.
inline SceneObject* FindUiObject(std::string_view path) {
    SceneObject* found = nullptr;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name(path.substr(start, slash == std::string_view::npos ? path.npos : slash - start));
        SceneObject* next = nullptr;
        if (!found) {
            for (SceneObject* root : Scenes::AllRootObjects()) {
                if (root->Name() == name) {
                    next = root;
                    break;
                }
            }
        } else if (Transform* child = found->GetTransform()->Find(name)) {
            next = child->GetSceneObject();
        }
        if (!next) {
            throw std::runtime_error("No UI object '" + std::string(path.substr(0, slash)) + "'");
        }
        found = next;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return found;
}

// The centre of the object's rect in screen pixels, seen through its root canvas's camera.
inline Vector2 ScreenCentre(const SceneObject& object) {
    const auto* rect = dynamic_cast<const RectTransform*>(object.GetTransform());
    if (!rect) throw std::runtime_error("'" + object.Name() + "' is not a UI object");
    const Canvas* canvas = Canvas::NearestOf(&object);
    const Camera* camera = canvas ? canvas->RootCanvas()->EventCamera() : nullptr;
    const Vector2 centre = rect->GetRect().Center();
    return RectTransformUtility::WorldToScreenPoint(camera, rect->TransformPoint({centre.x, centre.y, 0.0f}));
}

// An event system for the taps, made when there is none.
inline EventSystem& EnsureEventSystem() {
    if (EventSystem* current = EventSystem::Current()) return *current;
    return *SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
}

// A finger down and up at the point, then one frame, in which the event system sends the tap's events.
inline void TapAt(HeadlessDriver& driver, Vector2 point, int finger = 0) {
    EnsureEventSystem();
    Input::InjectTouch(finger, TouchPhase::Began, point);
    Input::InjectTouch(finger, TouchPhase::Ended, point);
    driver.Step();
}

// TapAt the object's centre.
inline void PressAtCentre(HeadlessDriver& driver, const SceneObject& object) { TapAt(driver, ScreenCentre(object)); }

// What the object's rich-text label shows, else its plain text; throws std::runtime_error with neither.
inline std::string LabelText(const SceneObject& object) {
    if (const auto* label = object.GetComponent<RichTextLabel>()) return label->GetText();
    if (const auto* text = object.GetComponent<Text>()) return text->GetText();
    throw std::runtime_error("'" + object.Name() + "' has no label");
}

} // namespace engine::test
