/*
 * Holds a room's exit shut as a registered blocker until its blessing window has closed. Awake
 * registers the book and grows it with its collider off; ActivateBlocker turns the collider on,
 * and contact with the player opens the window. OnWindowClosed then releases the exit and starts
 * Vanish, whose tween destroys the object on completion. _windowOpen and _vanishing keep a second
 * contact from starting this again.
 */
#include "combat/enemies/BlessingBook.h"

#include "combat/units/IGameLevelManager.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"
#include "view/windows/WindowReturnData.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"

#include "core/services/Services.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

namespace quarnis {

namespace {
using Trigger = base::signals::Signal<>::Callback;
} // namespace

void BlessingBook::Awake() {
    if (engine::Collider2D* collider = _collider.Get()) collider->SetIsTrigger(true);
    SetColliderEnabled(false);
    _level = Service<IGameLevelManager>();
    RegisterBlocker();
    // Starts from nothing so that the Bump below has a scale to grow from.
    GetTransform()->SetLocalScale(engine::Vector3::Zero());
    if (_level) _level->LevelLoadCompleted().AddOnce(Trigger::Bind(this, &BlessingBook::Bump));
    Bump();
}

// The tween is killed because it scales this transform and its completion uses this book. The
// level is fetched anew and only compared with _level, so a stale pointer is not called through.
void BlessingBook::OnDestroy() {
    _scaleTween.Kill();
    // The run service may be gone before its rooms.
    // Its once listener of the room's load is dropped with it.
    if (IGameLevelManager* level = Service<IGameLevelManager>(); level && level == _level)
        level->RemoveExitBlocker(this);
}

void BlessingBook::RegisterBlocker() {
    if (_level) _level->AddExitBlocker(this);
}

void BlessingBook::RemoveBlocker() {
    _isBlockerActive = false;
    if (_level) _level->RemoveExitBlocker(this);
}

void BlessingBook::ActivateBlocker() {
    _isBlockerActive = true;
    SetColliderEnabled(true);
}

void BlessingBook::SetColliderEnabled(bool enabled) {
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(enabled);
}

void BlessingBook::Bump() {
    // A bump during the shrink would kill the tween whose completion destroys the book, leaving it
    // in the room for good.
    if (_vanishing) return;
    _scaleTween.Kill();
    _scaleTween = platform::tween::TransformTweens::Scale(GetTransform(), 1.0f, BumpTime);
    _scaleTween.SetEase(platform::tween::Ease::OutBack);
}

void BlessingBook::OnTriggerEnter2D(engine::Collider2D* other) {
    // One window at a time, and none once the book is going.
    if (_windowOpen || _vanishing || !other || !other->GetSceneObject()->CompareTag(PlayerTag)) return;
    if (const SoundModel* sounds = SoundModel::Instance(); sounds && !sounds->BlessingBook.empty())
        engine::SoundMiddleware::PlaySoundOnce(sounds->BlessingBook, 1.0f);
    std::shared_ptr<WindowDefinition> definition = _windowDefinition;
    if (!definition)
        if (const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>())
            definition = provider->Blessing();
    IWindowManager* windows = Service<IWindowManager>();
    IWindowManager::RecordPtr opened;
    // Raised before the call, so that a close callback arriving while the window is still being
    // opened lowers it again. The check after the call then sees it lowered and does not run
    // OnWindowClosed a second time.
    _windowOpen = true;
    if (windows && definition)
        opened = windows->OpenWindowOnRoot(definition, ObjectValue(),
                                           WindowDetail::ClosedCallback::Bind(this, &BlessingBook::OnWindowClosed));
    // A window that could not open never closes: the book goes at once rather than keep the exit shut.
    if (!opened && _windowOpen) OnWindowClosed(nullptr);
}

void BlessingBook::OnWindowClosed(const std::shared_ptr<WindowReturnData>&) {
    _windowOpen = false;
    RemoveBlocker();
    Vanish();
}

void BlessingBook::Vanish() {
    // Set before the tween starts, so that a late Bump or contact is refused for the whole shrink.
    _vanishing = true;
    SetColliderEnabled(false);
    _scaleTween.Kill();
    _scaleTween = platform::tween::TransformTweens::Scale(GetTransform(), 0.0f, BumpTime);
    _scaleTween.SetEase(platform::tween::Ease::OutBack).OnComplete([this] {
        engine::Object::Destroy(GetSceneObject());
    });
}

} // namespace quarnis
