/*
 * Shows the season number and waits for the bought track to be purchased while it is visible. The
 * purchase signal from BattlePassManager, not a button here, drives the rest: celebration, battle
 * pass window, delayed close. Listen pairs each subscription with one removal through _listening,
 * whichever of hiding and destruction comes first.
 */
#include "meta/battlepass/BattlePassUnlockWindowController.h"

#include "meta/battlepass/BattlePassManager.h"
#include "meta/battlepass/BattlePassPurchaseAnimController.h"
#include "meta/battlepass/BattlePassTexts.h"

#include "view/windows/WindowDefinition.h"

#include "persistence/localisation/UniversalParamProvider.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"
#include "engine/templates/Instantiate.h"

#include <algorithm>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(BattlePassUnlockWindowController, "Quarnis.BattlePassUnlockWindowController", "Quarnis",
                     WindowControllerExtended);

void BattlePassUnlockWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    // The parameter name must match the one used in the localised text.
    if (BattlePassManager* service = Service<BattlePassManager>())
        BattlePassTexts::SetParam(currentSeasonParamsManager.Get(), "SeasonNumParam",
                                  std::to_string(service->CurrentSeasonIndex()));
}

void BattlePassUnlockWindowController::Listen(bool on) {
    BattlePassManager* service = Service<BattlePassManager>();
    // Repeated calls with the same value do nothing, so HideWindow followed by OnDestroy removes
    // the handler once and two shows cannot subscribe twice.
    if (service == nullptr || on == _listening) return;
    _listening = on;
    // Removal is given a newly bound callback, so it has to bind the same object and method as the
    // one that was added.
    const auto handler =
        decltype(service->SeasonPurchased)::Callback::Bind(this, &BattlePassUnlockWindowController::OnSeasonPurchased);
    if (on)
        service->SeasonPurchased.AddListener(handler);
    else
        service->SeasonPurchased.RemoveListener(handler);
}

void BattlePassUnlockWindowController::ShowWindow() {
    WindowControllerExtended::ShowWindow();
    Listen(true);
}

void BattlePassUnlockWindowController::HideWindow() {
    Listen(false);
    WindowControllerExtended::HideWindow();
}

void BattlePassUnlockWindowController::OnDestroy() {
    Listen(false);
    WindowControllerExtended::OnDestroy();
}

void BattlePassUnlockWindowController::OnSeasonPurchased(const IBattlePassSeasonDefinition*) {
    // The celebration is a copy of the template placed under the given root; without a template
    // the purchase still goes on to the steps below.
    if (const BattlePassPurchaseAnimController* original = animControllerTemplate.Get())
        if (BattlePassPurchaseAnimController* celebration = engine::Instantiate(original, animControllerRoot.Get()))
            celebration->Play();
    WindowManager* windows = Service<WindowManager>();
    if (windows != nullptr && battlePassWindow && !windows->IsWindowOpened(battlePassWindow)) {
        const WindowDetail::Ptr record = windows->OpenWindowOnRoot(battlePassWindow, ObjectValue());
        if (engine::SceneObject* root = record ? record->RootSceneObject() : nullptr) {
            // A later sibling draws on top, so the newly opened window would cover this one. If it
            // opens at index 4 with this window at 3, moving it to 3 pushes this one up to 4. The
            // clamp keeps an index of 0 from going negative.
            engine::Transform* transform = root->GetTransform();
            transform->SetSiblingIndex(std::max(0, transform->GetSiblingIndex() - 1));
        }
    }
    // Runs even when the battle pass window was already open or could not be opened.
    StartRoutine(CloseAfterDelay());
}

engine::Routine BattlePassUnlockWindowController::CloseAfterDelay() {
    // Leaves this window up for the configured number of seconds so the celebration can be seen.
    co_await engine::Seconds{closeDelayAfterPurchase};
    CloseWindow();
}

} // namespace quarnis
