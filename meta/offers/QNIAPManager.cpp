/*
 * Registers for the battle-pass service on waking and starts purchasing from that callback.
 */
#include "meta/offers/QNIAPManager.h"

#include "core/services/AGame.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(QNIAPManager, "Quarnis.QNIAPManager", "Quarnis", IAPManager);

namespace {

using BattlePassCallback = base::runtime::Delegate<void(IBattlePassService*)>;

} // namespace

void QNIAPManager::Awake() {
    IAPManager::Awake();
    AGame::WhenService<IBattlePassService>()->Then(BattlePassCallback::Bind(this, &QNIAPManager::OnBattlePassService));
}

void QNIAPManager::OnDestroy() {
    // Bind the same object and method as in Awake to identify the listener, and remove it before
    // the base class is torn down.
    AGame::WhenService<IBattlePassService>()->RemoveListener(
        BattlePassCallback::Bind(this, &QNIAPManager::OnBattlePassService));
    IAPManager::OnDestroy();
}

} // namespace quarnis
