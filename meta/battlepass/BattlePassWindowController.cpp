/*
 * Turns the battle pass state into a flat list of entries and feeds it to a recycling scroll list.
 * UpdateData rebuilds the whole list from BattlePassManager: a header, one entry per tier, then
 * the bonus bank. The scroll list then calls back for counts, sizes and cells, which are matched
 * to the entries by type. A claim click goes from the cell through the entry's stored function to
 * RewardClicked, which pays out, records the claim and signals it. Signals are heard only while
 * the window is shown, so ShowWindow rebuilds everything.
 */
#include "meta/battlepass/BattlePassWindowController.h"

#include "meta/battlepass/BattlePassBonusBankItemDisplay.h"
#include "meta/battlepass/BattlePassItemDisplay.h"
#include "meta/battlepass/BattlePassManager.h"
#include "meta/battlepass/BattlePassRewardItemDisplay.h"
#include "meta/battlepass/BattlePassTexts.h"
#include "meta/battlepass/BattlePassTierDefinition.h"

#include "view/game/WindowProvider.h"
#include "view/states/AToggleableBehaviour.h"
#include "view/windows/IWindowManager.h"

#include "persistence/localisation/UniversalParamProvider.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "persistence/globaldata/GlobalData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RichTextLabel.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(BattlePassWindowController, "Quarnis.BattlePassWindowController", "Quarnis",
                     WindowControllerExtended);

void BattlePassWindowController::Awake() {
    WindowControllerExtended::Awake();
    if (engine::RecyclingScrollList* list = scroller.Get()) {
        // From here on the list asks this window for its cell count, sizes and views.
        list->SetDataSource(this);
        list->CellViewWillRecycle.AddListener(
            decltype(list->CellViewWillRecycle)::Callback::Bind(this, &BattlePassWindowController::OnCellWillRecycle));
    }
    // Tells OnDestroy that Awake ran, so it does not undo a hookup that was never made.
    _hooked = true;
}

void BattlePassWindowController::OnDestroy() {
    Listen(false);
    if (engine::RecyclingScrollList* list = scroller.Get(); list && _hooked) {
        // Another source may have been set since, and that one must stay.
        if (list->DataSource() == this) list->SetDataSource(nullptr);
        list->CellViewWillRecycle.RemoveListener(
            decltype(list->CellViewWillRecycle)::Callback::Bind(this, &BattlePassWindowController::OnCellWillRecycle));
    }
    WindowControllerExtended::OnDestroy();
}

void BattlePassWindowController::Listen(bool on) {
    BattlePassManager* service = Service<BattlePassManager>();
    // The flag keeps additions and removals paired, so hiding and then destroying the window
    // removes the handlers only once.
    if (service == nullptr || on == _listening) return;
    _listening = on;
    const auto season =
        base::signals::Signal<>::Callback::Bind(this, &BattlePassWindowController::OnSeasonStateChanged);
    const auto bought =
        decltype(service->SeasonPurchased)::Callback::Bind(this, &BattlePassWindowController::OnSeasonPurchased);
    const auto claimed =
        decltype(service->RewardClaimed)::Callback::Bind(this, &BattlePassWindowController::OnRewardClaimed);
    const auto tier =
        decltype(service->CurrentTierChanged)::Callback::Bind(this, &BattlePassWindowController::OnTierChanged);
    if (on) {
        service->SeasonStateChanged.AddListener(season);
        service->SeasonPurchased.AddListener(bought);
        service->RewardClaimed.AddListener(claimed);
        service->CurrentTierChanged.AddListener(tier);
    } else {
        service->SeasonStateChanged.RemoveListener(season);
        service->SeasonPurchased.RemoveListener(bought);
        service->RewardClaimed.RemoveListener(claimed);
        service->CurrentTierChanged.RemoveListener(tier);
    }
}

void BattlePassWindowController::ShowWindow() {
    WindowControllerExtended::ShowWindow();
    Listen(true);
    // The rebuild picks up whatever changed while the window was hidden and not listening. It must
    // come before the jump, which uses the _currentDisplayIndex it computes.
    UpdateData();
    if (engine::RecyclingScrollList* list = scroller.Get())
        list->JumpToDataIndex(_currentDisplayIndex, jumpToScrollerOffset, jumpToCellOffset, true, 0);
    if (BattlePassManager* service = Service<BattlePassManager>()) service->SetHasSeenLatestSeason(true);
}

void BattlePassWindowController::HideWindow() {
    Listen(false);
    WindowControllerExtended::HideWindow();
}

void BattlePassWindowController::OnWindowClosed(bool onPreload) {
    WindowControllerExtended::OnWindowClosed(onPreload);
    // Cells still on screen have not been recycled, so OnCellWillRecycle has not emptied them.
    if (engine::RecyclingScrollList* list = scroller.Get())
        for (engine::RecyclingScrollListCell* cell : list->ActiveCells())
            if (auto* display = dynamic_cast<BattlePassItemDisplay*>(cell)) display->Clear();
}

void BattlePassWindowController::OnSeasonStateChanged() {
    Refresh();
    // The player is looking at the window when the season changes, so the new state counts as seen
    // at once.
    if (BattlePassManager* service = Service<BattlePassManager>()) service->SetHasSeenLatestSeason(true);
}

void BattlePassWindowController::Refresh() {
    UpdateData();
    // Makes the visible cells refresh after the data behind them was replaced.
    if (engine::RecyclingScrollList* list = scroller.Get()) list->RefreshActiveCellViews();
}

// Rebuilds entries and surrounding texts from scratch, and works without a manager too: the list
// then holds just the header and the bonus bank.
void BattlePassWindowController::UpdateData() {
    BattlePassManager* service = Service<BattlePassManager>();
    engine::RecyclingScrollList* list = scroller.Get();
    // Read before the entries change, so that the reload can return to the place the player had
    // scrolled to.
    const float position = list ? list->NormalizedScrollPosition() : 0;
    _itemsData.clear();
    // The header takes index 0, so tier t sits at index t.
    _itemsData.push_back(std::make_shared<BattlePassHeaderData>());
    // -1 means that no tier has been picked yet.
    _currentDisplayIndex = -1;
    if (service != nullptr) {
        const int kills = service->CurrentKilledEnemies();
        const int target = service->CurrentTargetKilledEnemies();
        BattlePassTexts::SetProgress(rewardProgressBar.Get(), rewardProgressText.Get(), kills, target);
        BattlePassTexts::SetParam(currentTaskParamsManager.Get(), "KillTargetParam", std::to_string(target));
        BattlePassTexts::SetParam(currentSeasonParamsManager.Get(), "SeasonNumParam",
                                  std::to_string(service->CurrentSeasonIndex()));
        BattlePassTexts::SetNumber(currentTierText.Get(), service->CurrentTier());
        const int current = service->CurrentTier();
        const bool pass = service->PassUnlocked();
        const engine::Ref<BattlePassWindowController> self(this);
        for (int t = 1; t <= service->MaxTier(); ++t) {
            auto entry = std::make_shared<BattlePassRewardItemData>();
            entry->Definition = service->GetTierDefinition(t);
            // A tier not yet reached keeps the entry's initial states, and so does the bought side
            // while the pass is locked.
            if (current >= t) {
                entry->FreeRewardState = service->GetTierRewardClaimed(t, PremiumRewardType::Free)
                                             ? BattlePassRewardState::Claimed
                                             : BattlePassRewardState::ReadyToClaim;
                if (pass)
                    entry->PassRewardState = service->GetTierRewardClaimed(t, PremiumRewardType::Pass)
                                                 ? BattlePassRewardState::Claimed
                                                 : BattlePassRewardState::ReadyToClaim;
            }
            const bool ready = entry->FreeRewardState == BattlePassRewardState::ReadyToClaim ||
                               entry->PassRewardState == BattlePassRewardState::ReadyToClaim;
            // Picks the first tier with something to claim, or else the current one. At tier 5
            // with tiers 1 and 2 fully claimed and 3 ready, the index is 3; with nothing left to
            // claim in 1 to 4 it is 5. The size is read before the push, so it equals this entry's
            // own index.
            if (_currentDisplayIndex == -1 && (t >= current || ready))
                _currentDisplayIndex = static_cast<int>(_itemsData.size());
            const BattlePassTierDefinition* definition = entry->Definition;
            // The function is stored in an entry that cells may share, so it holds a Ref and
            // checks it instead of capturing a bare this.
            entry->FreeRewardClaimFunc = [self, definition] {
                if (BattlePassWindowController* window = self.Get())
                    window->RewardClicked(definition, PremiumRewardType::Free);
            };
            entry->PassRewardClaimFunc = [self, definition] {
                if (BattlePassWindowController* window = self.Get())
                    window->RewardClicked(definition, PremiumRewardType::Pass);
            };
            _itemsData.push_back(std::move(entry));
        }
    }
    // No tier qualified, so the jump goes to the bonus bank, which is pushed next. With 10 tiers,
    // all claimed, and a current tier of 12, that is index 11.
    if (_currentDisplayIndex == -1) _currentDisplayIndex = static_cast<int>(_itemsData.size());
    _itemsData.push_back(std::make_shared<BattlePassBonusBankItemData>());
    // Only after the last push, because the list reads its count and sizes from _itemsData.
    if (list) list->ReloadData(position);
    const bool pass = service && service->PassUnlocked();
    if (engine::SceneObject* root = purchaseButtonRoot.Get()) root->SetActive(!pass);
    // With the pass, the season is complete once every bonus bank tier is reached; without it,
    // reaching the last regular tier is enough.
    if (AToggleableBehaviour* toggle = seasonCompletedToggle.Get(); toggle && service)
        toggle->SetState(pass ? service->CurrentBonusBankTier() >= service->BonusBankTierCount()
                              : service->CurrentTier() >= service->MaxTier());
}

// Checks the claim again against the manager rather than relying on the state the cell shows,
// which may be older than the click. The order is pay out, show, record, signal, track.
void BattlePassWindowController::RewardClicked(const BattlePassTierDefinition* tier, PremiumRewardType type) {
    BattlePassManager* service = Service<BattlePassManager>();
    // An already claimed side ends here, so a second click cannot pay the reward twice.
    if (service == nullptr || tier == nullptr || service->GetTierRewardClaimed(tier->tier, type)) return;
    const std::shared_ptr<IRewardDefinition> definition = BattlePassManager::GetTierReward(*tier, type);
    // A tier may have no reward on one side, and a tier above the current one has not been earned.
    if (!definition || service->CurrentTier() < tier->tier) return;
    if (type == PremiumRewardType::Pass && !service->PassUnlocked()) return;
    const std::shared_ptr<IRewardInstance> reward = definition->CreateReward(false);
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    // A refused claim leaves the reward to claim: marking it would lose it.
    if (!reward || claimer == nullptr || !claimer->CanBeFullyClaimed(reward) ||
        !claimer->TryClaimSilently(reward, false))
        return;
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    // Showing the reward is optional: without a provider or window the claim is still recorded
    // below.
    if (IWindowManager* windows = Service<IWindowManager>(); windows && provider && provider->ClaimWindow())
        windows->OpenWindowOnRoot(provider->ClaimWindow(), ObjectValue::Of(reward));
    // Recorded before the signal goes out, so a listener that rebuilds its view already reads this
    // side as claimed.
    service->SetTierRewardClaimed(tier->tier, type, true);
    service->RewardClaimed.Dispatch(type, tier->tier);
    service->TrackBattlePassInfo(reward, tier->tier, type, EventBattlePass::EventType::Claim, CurrencyAmountInt());
}

// Maps an entry's runtime type to the cell template that displays it. A new kind of entry needs a
// branch here, or it gets no template and a height of 0.
engine::RecyclingScrollListCell* BattlePassWindowController::TemplateOf(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_itemsData.size())) return nullptr;
    const BattlePassDisplayItemData* item = _itemsData[static_cast<std::size_t>(dataIndex)].get();
    if (dynamic_cast<const BattlePassRewardItemData*>(item)) return tierTemplate.Get();
    if (dynamic_cast<const BattlePassHeaderData*>(item)) return headerTemplate.Get();
    if (dynamic_cast<const BattlePassBonusBankItemData*>(item)) return bonusBankTemplate.Get();
    return nullptr;
}

int BattlePassWindowController::GetNumberOfCells(engine::RecyclingScrollList&) {
    return static_cast<int>(_itemsData.size());
}

float BattlePassWindowController::GetCellViewSize(engine::RecyclingScrollList&, int dataIndex) {
    // Measured on the template because the list needs sizes for entries that have no cell yet.
    const engine::RecyclingScrollListCell* cellTemplate = TemplateOf(dataIndex);
    const auto* rect =
        cellTemplate ? dynamic_cast<const engine::RectTransform*>(cellTemplate->GetTransform()) : nullptr;
    return rect ? rect->GetRect().height : 0;
}

engine::RecyclingScrollListCell* BattlePassWindowController::GetCellView(engine::RecyclingScrollList& list,
                                                                         int dataIndex) {
    // The list may hand back a used cell made from the same template, so SetData has to overwrite
    // everything the earlier entry showed.
    engine::RecyclingScrollListCell* cell = list.GetCellView(TemplateOf(dataIndex));
    if (auto* display = dynamic_cast<BattlePassItemDisplay*>(cell))
        display->SetData(_itemsData[static_cast<std::size_t>(dataIndex)]);
    return cell;
}

void BattlePassWindowController::OnCellWillRecycle(engine::RecyclingScrollListCell* cell) {
    // Empties the cell before it goes back for reuse, so it does not hold on to its old reward
    // displays.
    if (auto* display = dynamic_cast<BattlePassItemDisplay*>(cell)) display->Clear();
}

} // namespace quarnis
