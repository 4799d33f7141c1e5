/*
 * Turns state changes into show or hide work and hook calls. SetActive and SetOccluded read each
 * other's flag to decide whether the tree changes, and both go through ShowScreenInternal and
 * HideScreenInternal. SetFocus is independent of them and leaves visibility alone.
 */
#include "view/screens/BaseScreenController.h"

#include "core/extensions/SceneExtensionMethods.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(BaseScreenController, "Vanto.Screens.BaseScreenController", "Vanto", BaseParentViewBehaviour);

engine::Routine BaseScreenController::InitializeScreen() { co_return; }
void BaseScreenController::PrepareScreen(const ScreenParams& list) { (void)list; }
void BaseScreenController::OnScreenOpened() {}
void BaseScreenController::OnScreenReady() {}
// An override that leaves out this base call keeps _firstFocus set, so the next opening brings no
// OnScreenReady().
void BaseScreenController::OnScreenClosing() { _firstFocus = false; }
void BaseScreenController::OnScreenWillDestroy() {}
void BaseScreenController::OnScreenOccludedChange(bool occluded) { (void)occluded; }
void BaseScreenController::OnScreenActiveChange(bool active) { (void)active; }
void BaseScreenController::OnScreenFocusChange(bool hasFocus) { (void)hasFocus; }
void BaseScreenController::HandleBackKeyPress() {}
void BaseScreenController::ShowScreen() {}
void BaseScreenController::HideScreen() {}

BaseScreenController* BaseScreenController::FindInScene(engine::Scene scene) {
    BaseScreenController* controller = nullptr;
    SceneExtensionMethods::TryGetComponentOnRootObject(scene, controller);
    return controller;
}

bool BaseScreenController::LinkToSceneController(ABaseViewBehaviour* view) {
    BaseScreenController* controller = FindInScene(view->GetSceneObject()->GetScene());
    if (controller == nullptr) return false;
    controller->LinkViewBehavior(view);
    return true;
}

void BaseScreenController::SetActive(bool active) {
    if (active == _isActive) return;
    if (active) {
        // In Hide mode an occluded screen becomes active without being shown; SetOccluded(false)
        // shows it later because _isActive is set by then.
        if (!_isOccluded || OcclusionMode == ScreenOcclusionMode::NoAction) ShowScreenInternal();
    } else if (IsViewVisible()) {
        HideScreenInternal();
    }
    // Set after the tree has changed: ShowScreen() and HideScreen() still see the old IsActive(),
    // OnScreenActiveChange() sees the new one.
    _isActive = active;
    OnScreenActiveChange(active);
}

void BaseScreenController::SetFocus(bool focus) {
    if (focus == _hasFocus) return;
    _hasFocus = focus;
    OnScreenFocusChange(focus);
    // Focus gained, lost and gained again within one opening gives three focus hooks but one
    // OnScreenReady().
    if (_hasFocus && !_firstFocus) {
        _firstFocus = true;
        OnScreenReady();
    }
}

void BaseScreenController::SetOccluded(bool occluded) {
    if (occluded == _isOccluded) return;
    if (OcclusionMode == ScreenOcclusionMode::Hide && _isActive) {
        if (occluded) {
            HideScreenInternal();
        } else {
            ShowScreenInternal();
        }
    }
    _isOccluded = occluded;
    OnScreenOccludedChange(occluded);
}

void BaseScreenController::ShowScreenInternal() {
    ShowScreen();
    OnShowView(this);
}

void BaseScreenController::HideScreenInternal() {
    HideScreen();
    OnHideView(this);
}

// SetActive(false) would not do here: _isActive starts false, so that call would return early and
// leave the fresh tree visible.
void BaseScreenController::HideScreenAfterLoad() {
    HideScreenInternal();
    _isActive = false;
    OnScreenActiveChange(false);
}

} // namespace quarnis
