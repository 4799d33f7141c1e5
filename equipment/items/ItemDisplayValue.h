#pragma once
// The display handle of a granted item. Item displays do not follow granted items yet, so applying or
// animating only uses the handle up: it is valid until then.

#include "equipment/items/ItemInstance.h"

#include "economy/rewards/IUpdateItemDisplayValue.h"

#include <memory>
#include <utility>

namespace quarnis {

class ItemDisplayValue : public IUpdateItemDisplayValue {
public:
    explicit ItemDisplayValue(std::shared_ptr<InventorySystem::ItemInstance> item) : _item(std::move(item)) {}

    std::shared_ptr<InventorySystem::ItemInstance> UpdatedItem() const override { return _item; }
    bool IsValid() const override { return _item != nullptr && !_used; }
    void ApplyToDisplayValue() override { _used = true; }
    void Animate(const engine::Vector3&, float) override { _used = true; }
    void Animate(const engine::Transform*, float) override { _used = true; }
    void Animate(const engine::Component*, float) override { _used = true; }
    void Animate(const engine::SceneObject*, float) override { _used = true; }

private:
    std::shared_ptr<InventorySystem::ItemInstance> _item;
    bool _used = false;
};

} // namespace quarnis
