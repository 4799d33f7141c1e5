#pragma once
// A reward of one item; the inventory takes it in when it is claimed.

#include "equipment/items/ItemInstance.h"

#include "economy/records/IRewardInstance.h"

#include <memory>
#include <utility>

namespace quarnis {

class ItemRewardInstance : public IRewardInstance {
public:
    explicit ItemRewardInstance(std::shared_ptr<ItemInstance> item) : _item(std::move(item)) {}

    bool IsClaimed() const override { return _claimed; }
    void SetIsClaimed(bool value) override { _claimed = value; }
    std::shared_ptr<IRewardInstance> GetCopy(bool deepCopy) const override {
        auto copy =
            std::make_shared<ItemRewardInstance>(deepCopy && _item ? std::make_shared<ItemInstance>(*_item) : _item);
        copy->_claimed = _claimed;
        return copy;
    }

    const std::shared_ptr<ItemInstance>& Item() const { return _item; }

private:
    std::shared_ptr<ItemInstance> _item;
    bool _claimed = false;
};

} // namespace quarnis
