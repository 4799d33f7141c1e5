/*
 * Feeds a recycling scroll list with the stage rewards of one difficulty and keeps it, a floating
 * marker and two return buttons in step. Opening the window, claiming a reward and switching the
 * mode all go through UpdateData, which rebuilds _list, the source for the cell callbacks and the
 * jump target. The marker follows a reference that the current stage's cell supplies through a
 * callback stored in its item, so it is placed a frame after a rebuild and again on every scroll.
 * Awake connects the listeners and OnDestroy removes them.
 */
#include "meta/stagerewards/StageRewardsWindowController.h"

#include "meta/stagerewards/SelfScalingButton.h"
#include "meta/stagerewards/StageRewardPartDisplay.h"
#include "meta/stagerewards/StageRewardsManager.h"
#include "meta/stagerewards/StageRewardsModeSwitch.h"
#include "meta/stagerewards/StageRewardsWorldSeparatorDisplay.h"

#include "runs/worlds/GameModeManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RichTextLabel.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(StageRewardsWindowController, "Quarnis.StageRewardsWindowController", "Quarnis",
                     WindowControllerExtended);

void StageRewardsWindowController::Awake() {
    WindowControllerExtended::Awake();
    using Listener = engine::PersistentEvent::Listener;
    for (SelfScalingButton* button : {returnUpButton.Get(), returnDownButton.Get()}) {
        if (button == nullptr) continue;
        // Both buttons start hidden; OnVisibleRangeChanged decides from then on whether they show.
        button->SetActive(false, true);
        if (engine::Button* click = button->AssignedButton())
            click->OnClick().AddListener(Listener::Bind(this, &StageRewardsWindowController::ScrollToCurrent));
    }
    if (engine::RecyclingScrollList* list = scroller.Get()) {
        list->SetDataSource(this);
        list->VisibleRangeChanged.AddListener(decltype(list->VisibleRangeChanged)::Callback::Bind(
            this, &StageRewardsWindowController::OnVisibleRangeChanged));
        list->CellViewWillRecycle.AddListener(decltype(list->CellViewWillRecycle)::Callback::Bind(
            this, &StageRewardsWindowController::OnCellWillRecycle));
        list->Scrolled.AddListener(
            decltype(list->Scrolled)::Callback::Bind(this, &StageRewardsWindowController::OnScrolled));
    }
    if (StageRewardsManager* service = Service<StageRewardsManager>())
        service->RewardClaimed.AddListener(
            decltype(service->RewardClaimed)::Callback::Bind(this, &StageRewardsWindowController::OnRewardClaimed));
    if (const GameModeManager* worlds = Service<GameModeManager>())
        _currentDisplayedMode = worlds->CurrentWorldDifficultySetting();
    if (StageRewardsModeSwitch* modeSwitch = stageRewardsModeSwitch.Get()) {
        // Set before the listener is added: the forced call dispatches ModeSwitched, which would
        // otherwise run OnModeSwitched here and rebuild the list during Awake.
        modeSwitch->SetMode(_currentDisplayedMode, true, true);
        modeSwitch->ModeSwitched.AddListener(
            decltype(modeSwitch->ModeSwitched)::Callback::Bind(this, &StageRewardsWindowController::OnModeSwitched));
    }
    _hooked = true;
}

void StageRewardsWindowController::OnDestroy() {
    // Only undoes what Awake finished connecting.
    if (_hooked) {
        using Listener = engine::PersistentEvent::Listener;
        for (SelfScalingButton* button : {returnUpButton.Get(), returnDownButton.Get()})
            if (engine::Button* click = button ? button->AssignedButton() : nullptr)
                click->OnClick().RemoveListener(Listener::Bind(this, &StageRewardsWindowController::ScrollToCurrent));
        if (engine::RecyclingScrollList* list = scroller.Get()) {
            // Cleared only while this window is still the source, so a source set by someone else
            // stays in place.
            if (list->DataSource() == this) list->SetDataSource(nullptr);
            list->VisibleRangeChanged.RemoveListener(decltype(list->VisibleRangeChanged)::Callback::Bind(
                this, &StageRewardsWindowController::OnVisibleRangeChanged));
            list->CellViewWillRecycle.RemoveListener(decltype(list->CellViewWillRecycle)::Callback::Bind(
                this, &StageRewardsWindowController::OnCellWillRecycle));
            list->Scrolled.RemoveListener(
                decltype(list->Scrolled)::Callback::Bind(this, &StageRewardsWindowController::OnScrolled));
        }
        if (StageRewardsManager* service = Service<StageRewardsManager>())
            service->RewardClaimed.RemoveListener(
                decltype(service->RewardClaimed)::Callback::Bind(this, &StageRewardsWindowController::OnRewardClaimed));
        if (StageRewardsModeSwitch* modeSwitch = stageRewardsModeSwitch.Get())
            modeSwitch->ModeSwitched.RemoveListener(decltype(modeSwitch->ModeSwitched)::Callback::Bind(
                this, &StageRewardsWindowController::OnModeSwitched));
    }
    WindowControllerExtended::OnDestroy();
}

void StageRewardsWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    // Must come before the jump, which reads currentOfferIndex from the list built here.
    UpdateData();
    ReturnToCurrentReward(true);
}

void StageRewardsWindowController::OnWindowClosed(bool onPreload) {
    WindowControllerExtended::OnWindowClosed(onPreload);
    if (engine::RecyclingScrollList* list = scroller.Get())
        for (engine::RecyclingScrollListCell* cell : list->ActiveCells())
            if (auto* display = dynamic_cast<AStageRewardPartDisplay*>(cell)) display->Clear();
}

void StageRewardsWindowController::UpdateData() {
    _list.Build(_currentDisplayedMode);
    // The old target belongs to a cell that may show another item after the reload. The reference
    // stays empty, and the marker hidden, until the current stage's cell reports its own
    // transform.
    _currentStageDisplayRef = {};
    // The callback captures a Ref instead of a raw pointer because the items are shared with the
    // cells and may outlive the window; it looks the window up again on each call.
    const engine::Ref<StageRewardsWindowController> self(this);
    for (const auto& item : _list.items)
        if (auto* part = dynamic_cast<StageRewardsPartItemData*>(item.get()); part && part->holdsCurrentStage)
            part->currentStageDisplaySetter = [self](engine::RectTransform* marker) {
                if (StageRewardsWindowController* window = self.Get())
                    window->_currentStageDisplayRef = engine::Ref<engine::RectTransform>(marker);
            };
    if (engine::RichTextLabel* text = currentStageText.Get()) text->SetText(_list.currentStageText);
    // At the position it was scrolled to: a rebuild keeps the player's place.
    if (engine::RecyclingScrollList* list = scroller.Get()) list->ReloadData(list->NormalizedScrollPosition());
    // Only places the marker, so a plain rebuild does not scroll. Callers that also want to scroll
    // follow up with NextFrame(true), which replaces this request.
    NextFrame(false);
}

// Jumps to the current offer's index with the configured offsets, taking no time when immediate
// and scrollToTweenTime otherwise.
void StageRewardsWindowController::ReturnToCurrentReward(bool immediate) {
    if (engine::RecyclingScrollList* list = scroller.Get())
        list->JumpToDataIndex(_list.currentOfferIndex, jumpToScrollerOffset, jumpToCellOffset, false,
                              immediate ? 0 : scrollToTweenTime);
}

int StageRewardsWindowController::GetNumberOfCells(engine::RecyclingScrollList&) {
    return static_cast<int>(_list.items.size());
}

// Picks the cell template from the item's runtime type. An index outside the list, such as 5 with
// five items, or an item of another type gives null, which GetCellViewSize turns into a height of
// 0.
engine::RecyclingScrollListCell* StageRewardsWindowController::TemplateOf(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_list.items.size())) return nullptr;
    const StageRewardsItemData* item = _list.items[static_cast<std::size_t>(dataIndex)].get();
    if (dynamic_cast<const StageRewardsSeparatorData*>(item)) return worldSeparatorDisplayTemplate.Get();
    if (dynamic_cast<const StageRewardsPartItemData*>(item)) return stagePartDisplayTemplate.Get();
    return nullptr;
}

// The height is read from the template, so it is known before a cell exists, and all cells of one
// kind share it.
float StageRewardsWindowController::GetCellViewSize(engine::RecyclingScrollList&, int dataIndex) {
    const engine::RecyclingScrollListCell* cellTemplate = TemplateOf(dataIndex);
    const auto* rect =
        cellTemplate ? dynamic_cast<const engine::RectTransform*>(cellTemplate->GetTransform()) : nullptr;
    return rect ? rect->GetRect().height : 0;
}

engine::RecyclingScrollListCell* StageRewardsWindowController::GetCellView(engine::RecyclingScrollList& list,
                                                                           int dataIndex) {
    engine::RecyclingScrollListCell* cell = list.GetCellView(TemplateOf(dataIndex));
    if (auto* display = dynamic_cast<AStageRewardPartDisplay*>(cell))
        display->SetData(_list.items[static_cast<std::size_t>(dataIndex)]);
    return cell;
}

void StageRewardsWindowController::OnVisibleRangeChanged(int lower, int upper) {
    // The ends of the range count as out of view. With a visible range of 4 to 9, offer 4 shows
    // the up button, offer 9 shows the down button, and offers 5 to 8 show neither.
    if (SelfScalingButton* up = returnUpButton.Get()) up->SetActive(_list.currentOfferIndex <= lower, false);
    if (SelfScalingButton* down = returnDownButton.Get()) down->SetActive(_list.currentOfferIndex >= upper, false);
}

void StageRewardsWindowController::OnCellWillRecycle(engine::RecyclingScrollListCell* cell) {
    if (auto* display = dynamic_cast<AStageRewardPartDisplay*>(cell)) display->Clear();
}

// Rebuilds the list so that the claim shows, refreshes the cells on display, then scrolls to the
// offer that is now current.
void StageRewardsWindowController::OnRewardClaimed(const StageRewardDefinition*) {
    UpdateData();
    if (engine::RecyclingScrollList* list = scroller.Get()) list->RefreshActiveCellViews();
    NextFrame(true);
}

void StageRewardsWindowController::OnModeSwitched(WorldDifficultySetting mode) {
    _currentDisplayedMode = mode;
    // A scroll still running was aimed at an index of the old mode's list, so it is stopped before
    // the rebuild reads the scroll position.
    if (engine::RecyclingScrollList* list = scroller.Get()) list->StopTween();
    UpdateData();
    NextFrame(true);
}

// Copies the position of the current stage's cell marker, and hides the floating marker while no
// cell has supplied one.
void StageRewardsWindowController::PlaceMarker() {
    engine::Transform* marker = globalCurrentPartDisplay.Get();
    if (marker == nullptr) return;
    const engine::RectTransform* stage = _currentStageDisplayRef.Get();
    marker->GetSceneObject()->SetActive(stage != nullptr);
    if (stage) marker->SetPosition(stage->Position());
}

// Keeps at most one request pending, as each call cancels the one before.
void StageRewardsWindowController::NextFrame(bool scroll) {
    // A later request that scrolls includes an earlier one that only places the marker.
    StopRoutine(_nextFrame);
    _nextFrame = StartRoutine(NextFrameRoutine(scroll));
}

engine::Routine StageRewardsWindowController::NextFrameRoutine(bool scroll) {
    // Waits a frame after the reload, so the marker reads the position its target has then instead
    // of one from the middle of the rebuild.
    co_await engine::NextFrame{};
    PlaceMarker();
    // The marker is already placed; during this animated scroll OnScrolled keeps moving it along.
    if (scroll) ReturnToCurrentReward(false);
}

} // namespace quarnis
