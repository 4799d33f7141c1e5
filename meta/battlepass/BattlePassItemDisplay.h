#pragma once
// A cell of the battle pass window's list: it is handed its entry and cleared when it is recycled. The
// header uses this class as it is.

#include "meta/battlepass/BattlePassDisplayItemData.h"

#include "engine/ui/RecyclingScrollListCell.h"

#include <memory>

namespace quarnis {

class BattlePassItemDisplay : public engine::RecyclingScrollListCell {
public:
    virtual void SetData(const std::shared_ptr<BattlePassDisplayItemData>& data) { _data = data; }
    virtual void Clear() {}
    const std::shared_ptr<BattlePassDisplayItemData>& Data() const { return _data; }

protected:
    std::shared_ptr<BattlePassDisplayItemData> _data;
};

} // namespace quarnis
