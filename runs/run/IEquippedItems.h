#pragma once
// The equipped items as the run service sees them (the run-started report lists them). The inventory
// service implements it.

#include "runs/run/SlotItemPair.h"

#include "core/services/IService.h"

#include <vector>

namespace quarnis {

class IEquippedItems : public IService {
public:
    // One pair per entry of the equipped-items table, in the table's (saved) order; the item may be none.
    virtual std::vector<SlotItemPair> GetAllEquipped() const = 0;
};

} // namespace quarnis
