/*
 * Writes, copies and compares item rewards. The JSON hooks pair a handwritten writer with the
 * generated reader, so a key changed in the writer must also change in JsonMembers.
 */
#include "equipment/items/ItemRewardInstance.h"

#include "base/json/JsonTypeRegistration.h"

namespace quarnis {

namespace {

void WriteItemReward(base::json::JsonWriteContext& context, const void* object, const std::string* typeName) {
    const auto& reward = *static_cast<const ItemRewardInstance*>(object);
    base::json::JsonWriter& writer = context.Writer();
    writer.WriteStartObject();
    // The type name comes first in the object, and only when the caller passes one.
    if (typeName) {
        writer.WritePropertyName("$type");
        writer.WriteValue(std::string_view(*typeName));
    }
    writer.WritePropertyName("clmd");
    writer.WriteValue(reward.IsClaimed());
    if (reward.Item()) {
        writer.WritePropertyName("ItemSO");
        context.WriteValue(reward.Item());
    }
    writer.WriteEndObject();
}

} // namespace

const base::json::JsonTypeHooks ItemRewardInstance::JsonHooks{
    &WriteItemReward, base::json::JsonTypeHooksFor<ItemRewardInstance>::Table.populate};

// The item is duplicated, but the display handle is shared with the original.
std::shared_ptr<IRewardInstance> ItemRewardInstance::GetCopy(bool) const {
    auto copy = std::make_shared<ItemRewardInstance>(_item ? _item->GetCopy() : nullptr);
    copy->SetIsClaimed(IsClaimed());
    copy->_updateItemDisplayValue = _updateItemDisplayValue;
    return copy;
}

bool ItemRewardInstance::RewardEquals(const IRewardComparable* other) const {
    const auto* reward = dynamic_cast<const ItemRewardInstance*>(other);
    // A reward without an item equals nothing, not even another empty one.
    if (reward == nullptr || !_item || !reward->_item) return false;
    return _item->Definition() == reward->_item->Definition() && _item->Rarity() == reward->_item->Rarity();
}

} // namespace quarnis
