#pragma once
// The equipped items as the run service sees them (the run-started report lists them). The inventory
// service implements it.

#include "persistence/conditions/ItemSlotType.h"

#include "core/services/IService.h"

#include <memory>
#include <utility>
#include <vector>

namespace quarnis {

class ItemInstance;

class IEquippedItems : public IService {
public:
    // One pair per equipped slot, in slot order; the item may be none.
    virtual std::vector<std::pair<ItemSlotType, std::shared_ptr<ItemInstance>>> GetAllEquipped() const = 0;
};

} // namespace quarnis
