#pragma once
// The window that sells the bought track. On a purchase it plays the celebration, opens the battle pass
// window just behind itself when it is not open, and closes a moment later.

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

#include <memory>

namespace engine {
class Transform;
} // namespace engine

namespace quarnis {

class BattlePassPurchaseAnimController;
class IBattlePassSeasonDefinition;
class UniversalParamProvider;
class WindowDefinition;

class BattlePassUnlockWindowController : public WindowControllerExtended {
public:
    engine::Ref<UniversalParamProvider> currentSeasonParamsManager;
    engine::Ref<BattlePassPurchaseAnimController> animControllerTemplate;
    engine::Ref<engine::Transform> animControllerRoot;
    float closeDelayAfterPurchase = 1;
    std::shared_ptr<WindowDefinition> battlePassWindow;

    void PrepareToOpenWindow(const ObjectValue& context) override;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("currentSeasonParamsManager", currentSeasonParamsManager);
        v("animControllerTemplate", animControllerTemplate);
        v("animControllerRoot", animControllerRoot);
        v("closeDelayAfterPurchase", closeDelayAfterPurchase);
        v("battlePassWindow", battlePassWindow);
    }

protected:
    void ShowWindow() override;
    void HideWindow() override;
    void OnDestroy() override;

private:
    void Listen(bool on);
    void OnSeasonPurchased(const IBattlePassSeasonDefinition* season);
    engine::Routine CloseAfterDelay();

    bool _listening = false;
};

} // namespace quarnis
