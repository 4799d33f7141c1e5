#pragma once
// A fill bar with reward markers along it: the markers are placed at their items' fill positions,
// sorted by value, and each is updated once, in order, as the fill passes it. A full fill always
// reaches the last marker. OnLastFilledItemReached names the last item the running fill will reach.

#include "menus/widgets/ARewardItemController.h"
#include "menus/widgets/RewardFillItem.h"

#include "visuals/scripts/FillTween.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quarnis {

class RewardsFillTween : public FillTween {
public:
    template <class T>
    using ExtractRewardFillItemData = std::function<std::pair<float, std::shared_ptr<IRewardInstance>>(const T&)>;

    engine::Ref<engine::RectTransform> backgroundContainer;
    engine::Ref<engine::RectTransform> foregroundContainer;
    engine::Ref<ARewardItemController> itemTemplate;
    bool differentFinalItem = false;
    engine::Ref<ARewardItemController> finalItemTemplate;

    base::signals::Signal<const RewardFillItem&> OnUpdateItem;
    base::signals::Signal<const RewardFillItem&> OnLastFilledItemReached;

    // Sorted by value (equal values keep their order); an empty list leaves the markers as they are.
    void InitializeRewards(std::vector<RewardFillItem> rewardsData);
    template <class T>
    void InitializeRewards(const std::vector<T>& rewardsData, const ExtractRewardFillItemData<T>& converter) {
        std::vector<RewardFillItem> items;
        items.reserve(rewardsData.size());
        for (const T& element : rewardsData) {
            auto [value, reward] = converter(element);
            items.push_back(RewardFillItem{value, std::move(reward)});
        }
        InitializeRewards(std::move(items));
    }
    // None for an item the bar does not hold (compared by value and reward).
    ARewardItemController* GetControllerForItem(const RewardFillItem& item) const;
    // The point at v of the fill image's width, on its vertical centre, in world space.
    engine::Vector3 GetWorldFillPosition(float value) const;

    const std::vector<RewardFillItem>& SortedRewards() const { return _sortedRewardsData; }
    const std::vector<engine::Ref<ARewardItemController>>& Markers() const { return _rewardControllers; }

    template <class V>
    void Fields(V& v) {
        FillTween::Fields(v);
        v("backgroundContainer", backgroundContainer);
        v("foregroundContainer", foregroundContainer);
        v("itemTemplate", itemTemplate);
        v("differentFinalItem", differentFinalItem);
        v("finalItemTemplate", finalItemTemplate);
    }

protected:
    void Awake() override;
    void OnStartInternal() override;
    void OnUpdateInternal() override;
    void OnCompleteInternal() override;

private:
    void OnItemUpdated(const RewardFillItem& item);
    // The highest index whose value is at most the amount; -1 when none.
    int LastIndexAtOrBelow(float amount) const;
    bool EndsFull() const;
    void UpdateMarker(int index);
    static void DestroyChildren(engine::RectTransform* container);

    std::vector<RewardFillItem> _sortedRewardsData;
    std::vector<engine::Ref<ARewardItemController>> _rewardControllers;
    int _lastRewardInvoked = -1;
    int _lastFillItemRewardIndex = -1;
};

} // namespace quarnis
