/*
 * Play fires the unlock trigger, moves the view to the top UI layer and starts a timed routine
 * that destroys the object and then plays the particles. A missing animator, window manager or
 * effect skips its own step and leaves the others running.
 */
#include "meta/battlepass/BattlePassPurchaseAnimController.h"

#include "view/windows/WindowManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Waits.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(BattlePassPurchaseAnimController, "Quarnis.BattlePassPurchaseAnimController", "Quarnis",
                     ParentViewBehaviour);

void BattlePassPurchaseAnimController::Play() {
    if (engine::Animator* animation = animator.Get()) animation->SetTrigger(UnlockTrigger);
    if (WindowManager* windows = Service<WindowManager>()) windows->AddViewToTopUI(GetTransform(), this, false);
    StartRoutine(Lifetime());
}

engine::Routine BattlePassPurchaseAnimController::Lifetime() {
    // The duration is read when the wait begins, so set it before Play.
    co_await engine::Seconds{lifetimeDuration};
    engine::Object::Destroy(GetSceneObject());
    if (engine::ParticleSystem* effect = particle.Get()) effect->Play();
}

} // namespace quarnis
