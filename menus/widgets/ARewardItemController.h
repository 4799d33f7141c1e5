#pragma once
// One reward marker on a reward bar. The bar initialises it with its item, places it, and updates it
// once when the fill reaches the item's value; a marker may keep a background the bar moves under its
// background container.

#include "menus/widgets/RewardFillItem.h"

#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/RectTransform.h"

namespace quarnis {

class ARewardItemController : public engine::ScriptBehaviour {
public:
    bool updated = false;

    // None: the marker has no background of its own.
    virtual engine::RectTransform* Background() const { return nullptr; }
    // Keeps the item; the marker starts not updated.
    virtual void Initialize(const RewardFillItem& item);
    virtual void Initialize(int value) { (void)value; }
    // The fill reached the item: marks the marker updated and shows its reward.
    virtual void UpdateItem();
    virtual void DisplayReward() = 0;
    virtual bool WasUpdated() const { return updated; }
    virtual void KillTween() {}

    const RewardFillItem& Item() const { return _item; }

    template <class V>
    void Fields(V& v) {
        v("updated", updated);
    }

private:
    RewardFillItem _item;
};

} // namespace quarnis
