/*
 * Places reward markers along a fill bar and reports them as the fill passes. InitializeRewards
 * sorts the items and builds one marker slot for each, so an index means the same item in both
 * lists. When a fill starts, the last item it will reach is worked out; updates then report newly
 * passed items, and completion covers a last item that a full fill just missed. Reports go out
 * through OnUpdateItem, which the class also hears itself in order to raise
 * OnLastFilledItemReached.
 */
#include "menus/widgets/RewardsFillTween.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/templates/Instantiate.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace quarnis {

ENGINE_REGISTER_TYPE(RewardsFillTween, "Quarnis.RewardsFillTween", "Quarnis", FillTween);

namespace {
using ItemSignal = base::signals::Signal<const RewardFillItem&>;
} // namespace

void RewardsFillTween::Awake() {
    FillTween::Awake();
    OnUpdateItem.AddListener(ItemSignal::Callback::Bind(this, &RewardsFillTween::OnItemUpdated));
}

void RewardsFillTween::InitializeRewards(std::vector<RewardFillItem> rewardsData) {
    std::stable_sort(rewardsData.begin(), rewardsData.end(),
                     [](const RewardFillItem& a, const RewardFillItem& b) { return a.Value < b.Value; });
    _sortedRewardsData = std::move(rewardsData);
    // The stored data is already empty here, so later fills report nothing although the old
    // markers remain.
    if (_sortedRewardsData.empty()) return;
    DestroyChildren(foregroundContainer.Get());
    DestroyChildren(backgroundContainer.Get());
    _rewardControllers.clear();
    engine::RectTransform* foreground = foregroundContainer.Get();
    for (std::size_t i = 0; i < _sortedRewardsData.size(); ++i) {
        const bool last = i + 1 == _sortedRewardsData.size();
        const ARewardItemController* prototype =
            last && differentFinalItem && finalItemTemplate ? finalItemTemplate.Get() : itemTemplate.Get();
        ARewardItemController* marker = prototype != nullptr ? engine::Instantiate(prototype, foreground) : nullptr;
        // A null marker is stored too, to keep the slots in step with the sorted items.
        _rewardControllers.emplace_back(marker);
        if (marker == nullptr) continue;
        marker->GetSceneObject()->SetActive(true);
        marker->Initialize(_sortedRewardsData[i]);
        marker->GetTransform()->SetPosition(GetWorldFillPosition(_sortedRewardsData[i].Value));
        // Moved only after the marker is placed: the world position is kept, so the background
        // stays where the marker put it.
        if (engine::RectTransform* background = marker->Background(); background && backgroundContainer)
            background->SetParent(backgroundContainer.Get(), true);
    }
}

void RewardsFillTween::DestroyChildren(engine::RectTransform* container) {
    if (container == nullptr) return;
    // Detaching shrinks the child list; walking from the end keeps the remaining indices valid.
    for (std::size_t i = container->ChildCount(); i-- > 0;) {
        engine::Transform* child = container->GetChild(i);
        child->SetParent(nullptr, true);
        engine::Object::Destroy(child->GetSceneObject());
    }
}

// Rewards are compared by pointer, so an equal reward held in another object is not found.
ARewardItemController* RewardsFillTween::GetControllerForItem(const RewardFillItem& item) const {
    for (std::size_t i = 0; i < _sortedRewardsData.size() && i < _rewardControllers.size(); ++i)
        if (_sortedRewardsData[i].Value == item.Value && _sortedRewardsData[i].Reward == item.Reward)
            return _rewardControllers[i].Get();
    return nullptr;
}

engine::Vector3 RewardsFillTween::GetWorldFillPosition(float value) const {
    const engine::Image* image = progressFill.Get();
    const auto* rect = image != nullptr ? dynamic_cast<const engine::RectTransform*>(image->GetTransform()) : nullptr;
    if (rect == nullptr) return {};
    const engine::Rect box = rect->GetRect();
    // With a left edge at -100 and a width of 200, a value of 0.25 gives a local x of -50. Values
    // outside 0 to 1 are not clamped and land beyond the image.
    return rect->TransformPoint({box.XMin() + box.width * value, box.YMin() + box.height * 0.5f, 0.0f});
}

int RewardsFillTween::LastIndexAtOrBelow(float amount) const {
    int found = -1;
    for (std::size_t i = 0; i < _sortedRewardsData.size(); ++i)
        if (_sortedRewardsData[i].Value <= amount) found = static_cast<int>(i);
    return found;
}

bool RewardsFillTween::EndsFull() const { return std::fabs(_currentTweenEndValue - 1.0f) <= engine::Mathf::Epsilon; }

// The index must lie within the sorted items. The marker is updated before listeners hear of it,
// and they are told even if the marker is gone.
void RewardsFillTween::UpdateMarker(int index) {
    const auto at = static_cast<std::size_t>(index);
    if (at < _rewardControllers.size())
        if (ARewardItemController* marker = _rewardControllers[at].Get()) marker->UpdateItem();
    OnUpdateItem.Dispatch(_sortedRewardsData[at]);
}

void RewardsFillTween::OnStartInternal() {
    // Starting from -1 makes the first update of each fill report again the items the bar already
    // covers.
    _lastRewardInvoked = -1;
    const int count = static_cast<int>(_sortedRewardsData.size());
    // A full fill aims at the last item even if its value lies slightly above the end value.
    _lastFillItemRewardIndex = EndsFull() && count > 0 ? count - 1 : LastIndexAtOrBelow(_currentTweenEndValue);
    FillTween::OnStartInternal();
}

void RewardsFillTween::OnUpdateInternal() {
    const int reached = LastIndexAtOrBelow(ProgressFillAmount());
    if (reached != _lastRewardInvoked) {
        // One step may pass several items: going from index 0 to 3 reports 1, 2 and 3 in order.
        // When the fill falls back, nothing is reported but the index drops, so climbing again
        // repeats the reports.
        for (int i = _lastRewardInvoked + 1; i <= reached; ++i) UpdateMarker(i);
        _lastRewardInvoked = reached;
    }
    FillTween::OnUpdateInternal();
}

void RewardsFillTween::OnCompleteInternal() {
    const int last = static_cast<int>(_sortedRewardsData.size()) - 1;
    if (EndsFull() && last >= 0) {
        // A last value a hair above the amount reached is still reached by a full fill.
        if (_lastRewardInvoked < last) {
            if (ARewardItemController* marker = _rewardControllers.back().Get()) marker->UpdateItem();
            OnUpdateItem.Dispatch(_sortedRewardsData[static_cast<std::size_t>(_lastFillItemRewardIndex)]);
        }
        _lastRewardInvoked = last;
    }
    FillTween::OnCompleteInternal();
}

void RewardsFillTween::OnItemUpdated(const RewardFillItem& item) {
    // The index is -1 when the fill ends below the first item; then no item counts as the last.
    if (_lastFillItemRewardIndex < 0 || static_cast<std::size_t>(_lastFillItemRewardIndex) >= _sortedRewardsData.size())
        return;
    const RewardFillItem& last = _sortedRewardsData[static_cast<std::size_t>(_lastFillItemRewardIndex)];
    if (item.Value == last.Value && item.Reward == last.Reward) OnLastFilledItemReached.Dispatch(item);
}

} // namespace quarnis
