/*
 * Moves one trigger through its states: registered with its collider off, activated, window open,
 * removed. Awake registers it with the IGameLevelManager, ActivateBlocker switches the collider
 * on, and a contact by the player opens the window. The window's closing, a failed opening and
 * OnDestroy all end in RemoveBlocker, which may therefore run more than once.
 */
#include "runs/ui/InGameWindowTrigger.h"

#include "combat/units/IGameLevelManager.h"

#include "view/windows/IWindowManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(InGameWindowTrigger, "Quarnis.InGameWindowTrigger", "Quarnis", engine::ScriptBehaviour);

void InGameWindowTrigger::Awake() {
    if (engine::Collider2D* collider = triggerCollider.Get()) collider->SetIsTrigger(true);
    SetColliderEnabled(false);
    RegisterBlocker();
}

void InGameWindowTrigger::OnDestroy() { RemoveBlocker(); }

void InGameWindowTrigger::RegisterBlocker() {
    // Keeps registration single, so that one RemoveExitBlocker undoes it. Without a level manager
    // the flag stays false and a later call can still register.
    if (_registered) return;
    if (IGameLevelManager* run = Service<IGameLevelManager>()) {
        run->AddExitBlocker(this);
        _registered = true;
    }
}

void InGameWindowTrigger::RemoveBlocker() {
    _isBlockerActive = false;
    SetColliderEnabled(false);
    if (!_registered) return;
    // Cleared before the manager is called: a further RemoveBlocker, such as the one from
    // OnDestroy after the window has closed, stops at the check above.
    _registered = false;
    if (IGameLevelManager* run = Service<IGameLevelManager>()) run->RemoveExitBlocker(this);
}

void InGameWindowTrigger::ActivateBlocker() {
    _isBlockerActive = true;
    SetColliderEnabled(true);
    SetAnimatorTrigger(APPEAR);
}

void InGameWindowTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr || !other->GetSceneObject()->CompareTag("Player")) return;
    if (!_isBlockerActive || _windowOpen) return;
    SetAnimatorTrigger(DISAPPEAR);
    if (!OpenSound.empty()) engine::SoundMiddleware::PlaySoundOnce(OpenSound);
    OpenWindow();
}

void InGameWindowTrigger::OpenWindow() {
    IWindowManager* windows = Service<IWindowManager>();
    WindowDetail::Ptr record;
    // Set before the service is called: if the window closed during the call, OnWindowClosed would
    // reset the flag, and setting it afterwards would leave it stuck at true.
    _windowOpen = true;
    // The room may be unloaded while the window is open: the callback reaches the trigger only while it
    // lives.
    engine::Ref<InGameWindowTrigger> self(this);
    if (windows != nullptr)
        record = windows->OpenWindowOnRoot(
            windowDefinition, _windowContext,
            WindowDetail::ClosedCallback::FromLambda([self](const WindowDetail::ReturnDataPtr&) {
                if (InGameWindowTrigger* trigger = self.Get()) trigger->OnWindowClosed();
            }));
    // A window that could not be opened never calls back: the offer is gone, so the exit must not stay
    // closed.
    if (record == nullptr) {
        _windowOpen = false;
        RemoveBlocker();
    }
}

void InGameWindowTrigger::OnWindowClosed() {
    _windowOpen = false;
    RemoveBlocker();
}

void InGameWindowTrigger::SetColliderEnabled(bool enabled) {
    if (engine::Collider2D* collider = triggerCollider.Get()) collider->SetEnabled(enabled);
}

void InGameWindowTrigger::SetAnimatorTrigger(int id) {
    if (engine::Animator* target = animator.Get()) target->SetTrigger(id);
}

} // namespace quarnis
