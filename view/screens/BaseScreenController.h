#pragma once
// The controller at the root of a screen's view tree: the screen service drives it through three
// states (active, focused, occluded) and the lifecycle hooks that game screens override (calling the
// base). Each state setter does nothing when the value is the current one.
// An activation shows the tree unless the screen is occluded in Hide mode; a NoAction screen never
// hides for occlusion, so it is shown even while marked occluded.

#include "view/behaviours/BaseParentViewBehaviour.h"
#include "view/behaviours/IRootParentBehaviour.h"
#include "view/screens/IScreenController.h"
#include "view/screens/ScreenOcclusionMode.h"
#include "view/screens/ScreenParams.h"

#include "view/windows/IBackKeyHandler.h"

#include "engine/routines/Routine.h"
#include "engine/scenes/Scene.h"

#include <type_traits>

namespace quarnis {

class BaseScreenController : public BaseParentViewBehaviour,
                             public IScreenController,
                             public virtual IRootParentBehaviour,
                             public IBackKeyHandler {
public:
    BaseScreenController() = default;

    // Designer settings.
    bool HideScreenOnLoad = true;
    ScreenOcclusionMode OcclusionMode = ScreenOcclusionMode::NoAction;

    bool IsOccluded() const override { return _isOccluded; }
    bool IsActive() const override { return _isActive; }
    bool HasFocus() const override { return _hasFocus; }

    // Hooks; the base versions do nothing unless said otherwise.
    // Run to its end once per load of the scene, before the screen counts as loaded.
    engine::Routine InitializeScreen() override;
    void PrepareScreen(const ScreenParams& list) override;
    void OnScreenOpened() override;
    void OnScreenReady() override;
    // Re-arms OnScreenReady for the next opening.
    void OnScreenClosing() override;
    virtual void OnScreenWillDestroy();
    void OnScreenOccludedChange(bool occluded) override;
    void OnScreenActiveChange(bool active) override;
    void OnScreenFocusChange(bool hasFocus) override;
    void HandleBackKeyPress() override;
    virtual void ShowScreen();
    virtual void HideScreen();

    void SetActive(bool active);
    // Gaining the focus for the first time since the screen was opened also brings OnScreenReady().
    void SetFocus(bool focus);
    void SetOccluded(bool occluded);
    // ShowScreen() then the tree shown, or HideScreen() then the tree hidden; no flag is touched.
    void ShowScreenInternal();
    void HideScreenInternal();
    // Hides the tree and marks the screen inactive whatever its state: a freshly loaded screen waits
    // hidden until a change activates it.
    void HideScreenAfterLoad();

    // The controller of the first root object of the scene, in root order, that has one.
    static BaseScreenController* FindInScene(engine::Scene scene);
    // Links the view to the controller of its own scene (FindInScene); false when there is none.
    static bool LinkToSceneController(ABaseViewBehaviour* view);

    // The first parameter that is a T (a pointer type for engine objects), else T's default value.
    template <class T>
    static T GetParam(const ScreenParams* p) {
        if (p == nullptr) return T{};
        for (const ObjectValue& value : *p) {
            if constexpr (std::is_pointer_v<T>) {
                if (auto* found = value.As<std::remove_pointer_t<T>>()) return found;
            } else {
                if (const T* found = value.As<T>()) return *found;
            }
        }
        return T{};
    }

    template <class V>
    void Fields(V& v) {
        BaseParentViewBehaviour::Fields(v);
        v("HideScreenOnLoad", HideScreenOnLoad);
        v("OcclusionMode", OcclusionMode);
    }

private:
    bool _isOccluded = false;
    bool _hasFocus = false;
    bool _isActive = false;
    bool _firstFocus = false;
};

} // namespace quarnis
