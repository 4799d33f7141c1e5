/*
 * Ties a claimed reward to its item for display code. The item is taken from the reward once, at
 * construction, and owned from then on, so the icon stays available after the reward is gone. The
 * display operations do no work of their own and leave it to ThrowWhileValid to reject the call.
 */
#include "equipment/items/ItemPocket.h"

#include "equipment/items/ItemRewardInstance.h"

#include <stdexcept>
#include <string>

namespace quarnis {

// A null reward is accepted and leaves both the reward and the item empty.
ItemPocket::ItemPocket(const std::shared_ptr<ItemRewardInstance>& reward)
    : _reward(reward), _item(reward ? reward->Item() : nullptr) {}

void ItemPocket::ThrowWhileValid(const char* operation) const {
    if (_isValid)
        throw std::logic_error(std::string("The method or operation is not implemented: ItemPocket::") + operation);
}

void ItemPocket::ApplyToDisplayValue() { ThrowWhileValid("ApplyToDisplayValue"); }
void ItemPocket::Animate(const engine::Vector3&, float) { ThrowWhileValid("Animate"); }
void ItemPocket::Animate(const engine::Transform*, float) { ThrowWhileValid("Animate"); }
void ItemPocket::Animate(const engine::Component*, float) { ThrowWhileValid("Animate"); }
void ItemPocket::Animate(const engine::SceneObject*, float) { ThrowWhileValid("Animate"); }

// Null without an item or definition, so callers must be ready for no sprite.
std::shared_ptr<engine::Sprite> ItemPocket::ItemIcon() const {
    return _item && _item->Definition() ? _item->Definition()->Icon() : nullptr;
}

} // namespace quarnis
