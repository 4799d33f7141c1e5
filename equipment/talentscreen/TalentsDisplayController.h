#pragma once
// The talent screen's content: the grid of talents with their popups, the total of their levels, the
// account level that allows the next one, and the upgrade button. A purchase lets the talent service
// pick and raise a talent, opens the upgrade window on it and, when the window hands its icon back,
// flies the icon into the talent's cell.

#include "equipment/talentscreen/TalentDisplaySet.h"

#include "runs/ui/PlayerLevelDisplayController.h"
#include "runs/ui/PurchaseWithIngameCurrencyButton.h"

#include "view/behaviours/AViewBehaviour.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"

#include "platform/tween/Tween.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <memory>
#include <vector>

namespace quarnis {

class ParentViewBehaviour;
class TalentDefinition;
class TalentManager;

class TalentsDisplayController : public AViewBehaviour {
public:
    // The fly-in: grow, then shrink while moving into the cell.
    static constexpr float FlyInPeakScale = 1.7f;
    static constexpr float FlyInGrowTime = 0.4f;
    static constexpr float FlyInLandTime = 0.2f;

    engine::Ref<PurchaseWithIngameCurrencyButton> upgradeButton;
    engine::Ref<engine::SceneObject> cannotUpgradeNotice;
    engine::Ref<engine::SceneObject> allTalentsMaxedOutNotice;
    engine::Ref<engine::Text> acquiredUpgradeCountText;
    engine::Ref<PlayerLevelDisplayController> nextUpgradeLevelText;
    std::shared_ptr<WindowDefinition> upgradeTalentWindow;
    engine::Ref<engine::Transform> animationRoot;
    std::vector<TalentDisplaySet> talentDisplays;
    engine::Ref<engine::Button> wholeScreenButton;

    // Hides every popup but `except`.
    void SetAllTogglesOff(const ToggleablePopup* except, bool immediate);
    void SetAllTogglesOff(bool immediate) { SetAllTogglesOff(nullptr, immediate); }
    // The cell of the first display set of that talent, or null.
    TalentItemDisplay* GetDisplayForTalent(const std::shared_ptr<TalentDefinition>& talent) const;
    // The grid, the total, the next allowing level, and the button or the notice that replaces it.
    void UpdateDisplays();
    bool AnimatingTalentFlyIn() const { return _animatingTalentFlyIn; }

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("upgradeButton", upgradeButton);
        v("cannotUpgradeNotice", cannotUpgradeNotice);
        v("allTalentsMaxedOutNotice", allTalentsMaxedOutNotice);
        v("acquiredUpgradeCountText", acquiredUpgradeCountText);
        v("nextUpgradeLevelText", nextUpgradeLevelText);
        v("upgradeTalentWindow", upgradeTalentWindow);
        v("animationRoot", animationRoot);
        v("talentDisplays", talentDisplays);
        v("wholeScreenButton", wholeScreenButton);
    }

protected:
    void Awake() override;
    void OnShow() override;
    void OnDestroy() override;

private:
    void Upgrade();
    void OnUpgradeWindowClosed(const WindowDetail::ReturnDataPtr& data);
    void FlyIn(ParentViewBehaviour& icon, const std::shared_ptr<TalentDefinition>& talent);
    void EndFlyIn(const std::shared_ptr<TalentDefinition>& talent, const engine::Ref<ParentViewBehaviour>& icon);
    // Without a result, or when the window did not open: nothing flies, so the grid is brought up to
    // date at once and later shows refresh it again.
    void AbandonFlyIn();
    void HideAllAnimated() { SetAllTogglesOff(false); }
    void OnPopupPressed(ToggleablePopup* popup) { SetAllTogglesOff(popup, false); }
    static void SetActive(engine::SceneObject* object, bool active);
    engine::Button* UpgradePurchaseButton() const;

    bool _animatingTalentFlyIn = false;
    std::shared_ptr<TalentDefinition> _upgradingTalent;
    platform::tween::Tween _flyIn;
};

} // namespace quarnis
