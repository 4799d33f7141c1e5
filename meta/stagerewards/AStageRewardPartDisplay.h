#pragma once
// A cell of the stage rewards list: it is handed the item it shows and cleared when it is recycled.

#include "meta/stagerewards/StageRewardsItemData.h"

#include "engine/ui/RecyclingScrollListCell.h"

#include <memory>

namespace quarnis {

class AStageRewardPartDisplay : public engine::RecyclingScrollListCell {
public:
    virtual void SetData(const std::shared_ptr<StageRewardsItemData>& item) { _data = item; }
    virtual void Clear() {}
    const std::shared_ptr<StageRewardsItemData>& Data() const { return _data; }

protected:
    std::shared_ptr<StageRewardsItemData> _data;
};

} // namespace quarnis
