#pragma once
// The game's purchasing service: the store connection waits for the battle-pass service, so that a
// purchase completed at start-up finds the services its reward needs.

#include "services/purchasing/IAPManager.h"

#include "persistence/conditions/ConditionServices.h"

namespace quarnis {

class QNIAPManager : public IAPManager {
public:
    QNIAPManager() { InitializeOnCreate = false; }

    template <class V>
    void Fields(V& v) {
        IAPManager::Fields(v);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBattlePassService(IBattlePassService*) { InitializePurchasing(); }
};

} // namespace quarnis
