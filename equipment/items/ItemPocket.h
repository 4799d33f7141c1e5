#pragma once
// The display handle the item claimer makes for each claimed item reward: valid from creation. Item
// displays do not follow the handle: the fly-in reads the item (and its icon) instead, so applying or
// animating a valid pocket is a not-implemented error.

#include "equipment/items/ItemInstance.h"

#include "view/hub/IItemFlyInDisplay.h"

#include "economy/rewards/IUpdateItemDisplayValue.h"

#include "engine/render/Sprite.h"

#include <memory>

namespace quarnis {

class ItemRewardInstance;

class ItemPocket : public IUpdateItemDisplayValue, public IItemFlyInDisplay {
public:
    // The reward is held weakly: it holds its pocket.
    explicit ItemPocket(const std::shared_ptr<ItemRewardInstance>& reward);

    // The claimed reward's item.
    std::shared_ptr<InventorySystem::ItemInstance> UpdatedItem() const override { return _item; }
    // The claimed reward, while something else holds it.
    std::shared_ptr<ItemRewardInstance> UpdatedReward() const { return _reward.lock(); }
    bool IsValid() const override { return _isValid; }
    void ApplyToDisplayValue() override;
    void Animate(const engine::Vector3& worldPosition, float delay) override;
    void Animate(const engine::Transform* transform, float delay) override;
    void Animate(const engine::Component* component, float delay) override;
    void Animate(const engine::SceneObject* sceneObject, float delay) override;

    std::shared_ptr<engine::Sprite> ItemIcon() const override;

private:
    void ThrowWhileValid(const char* operation) const;

    std::weak_ptr<ItemRewardInstance> _reward;
    std::shared_ptr<InventorySystem::ItemInstance> _item;
    bool _isValid = true;
};

} // namespace quarnis
