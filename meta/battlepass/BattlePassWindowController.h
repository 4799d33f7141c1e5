#pragma once
// The battle pass window: the season's progress and a scrolling list of a header, every tier and the
// bonus bank, opened at the first tier with something to claim, else the current tier, else the bank.
// Claims go through the global reward claimer and the claim window.

#include "meta/battlepass/BattlePassDisplayItemData.h"

#include "services/records/PremiumRewardType.h"

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"
#include "engine/ui/IRecyclingScrollListDataSource.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class RecyclingScrollList;
class RecyclingScrollListCell;
class RichTextLabel;
class SceneObject;
} // namespace engine

namespace quarnis {

class AToggleableBehaviour;
class BattlePassBonusBankItemDisplay;
class BattlePassItemDisplay;
class BattlePassRewardItemDisplay;
class BattlePassTierDefinition;
class IBattlePassSeasonDefinition;
class UniversalParamProvider;

class BattlePassWindowController : public WindowControllerExtended, public engine::IRecyclingScrollListDataSource {
public:
    engine::Ref<engine::RecyclingScrollList> scroller;
    engine::Ref<BattlePassItemDisplay> headerTemplate;
    engine::Ref<BattlePassBonusBankItemDisplay> bonusBankTemplate;
    engine::Ref<BattlePassRewardItemDisplay> tierTemplate;
    engine::Ref<engine::RichTextLabel> currentTierText;
    engine::Ref<engine::Image> rewardProgressBar;
    engine::Ref<engine::RichTextLabel> rewardProgressText;
    engine::Ref<UniversalParamProvider> currentSeasonParamsManager;
    engine::Ref<UniversalParamProvider> currentTaskParamsManager;
    engine::Ref<engine::SceneObject> purchaseButtonRoot;
    engine::Ref<AToggleableBehaviour> seasonCompletedToggle;
    float jumpToScrollerOffset = 0;
    float jumpToCellOffset = 0;

    int GetNumberOfCells(engine::RecyclingScrollList& list) override;
    float GetCellViewSize(engine::RecyclingScrollList& list, int dataIndex) override;
    engine::RecyclingScrollListCell* GetCellView(engine::RecyclingScrollList& list, int dataIndex) override;

    // Rebuilds the entries and the texts from the service.
    void UpdateData();
    // Claims the reward when it is reached, unclaimed and granted; only a granted claim is marked,
    // reported and signalled.
    void RewardClicked(const BattlePassTierDefinition* tier, PremiumRewardType type);

    const std::vector<std::shared_ptr<BattlePassDisplayItemData>>& Items() const { return _itemsData; }
    int CurrentDisplayIndex() const { return _currentDisplayIndex; }

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("scroller", scroller);
        v("headerTemplate", headerTemplate);
        v("bonusBankTemplate", bonusBankTemplate);
        v("tierTemplate", tierTemplate);
        v("currentTierText", currentTierText);
        v("rewardProgressBar", rewardProgressBar);
        v("rewardProgressText", rewardProgressText);
        v("currentSeasonParamsManager", currentSeasonParamsManager);
        v("currentTaskParamsManager", currentTaskParamsManager);
        v("purchaseButtonRoot", purchaseButtonRoot);
        v("seasonCompletedToggle", seasonCompletedToggle);
        v("jumpToScrollerOffset", jumpToScrollerOffset);
        v("jumpToCellOffset", jumpToCellOffset);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowWindow() override;
    void HideWindow() override;
    void OnWindowClosed(bool onPreload) override;

private:
    void Listen(bool on);
    void OnSeasonStateChanged();
    void OnSeasonPurchased(const IBattlePassSeasonDefinition*) { Refresh(); }
    void OnRewardClaimed(PremiumRewardType, int) { Refresh(); }
    void OnTierChanged(int) { Refresh(); }
    void Refresh();
    void OnCellWillRecycle(engine::RecyclingScrollListCell* cell);
    engine::RecyclingScrollListCell* TemplateOf(int dataIndex) const;

    std::vector<std::shared_ptr<BattlePassDisplayItemData>> _itemsData;
    int _currentDisplayIndex = -1;
    bool _hooked = false;
    bool _listening = false;
};

} // namespace quarnis
