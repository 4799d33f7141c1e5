#pragma once
// The three sort orders of the equipment screen, one instance of each made once. In each, the same item
// is equal, a missing item sorts after a present one, rarities follow the rarity order (a missing rarity
// after a present one), and item type asset names break the last tie in ascending order.

#include "equipment/items/ItemInstance.h"

#include <memory>
#include <string>

namespace quarnis {

class AItemInstanceComparer {
public:
    virtual ~AItemInstanceComparer() = default;
    virtual const std::string& UniqueId() const = 0;
    // Negative when x sorts first.
    virtual int Compare(const InventorySystem::ItemInstance* x, const InventorySystem::ItemInstance* y) const = 0;
    int Compare(const std::shared_ptr<InventorySystem::ItemInstance>& x,
                const std::shared_ptr<InventorySystem::ItemInstance>& y) const {
        return Compare(x.get(), y.get());
    }
    // For the standard sorts: x before y.
    bool operator()(const std::shared_ptr<InventorySystem::ItemInstance>& x,
                    const std::shared_ptr<InventorySystem::ItemInstance>& y) const {
        return Compare(x.get(), y.get()) < 0;
    }

protected:
    AItemInstanceComparer() = default;
};

// Level, rarity, grade (each descending), then the type name.
class ItemInstanceLevelComparer : public AItemInstanceComparer {
public:
    const std::string& UniqueId() const override;
    using AItemInstanceComparer::Compare;
    int Compare(const InventorySystem::ItemInstance* x, const InventorySystem::ItemInstance* y) const override;
};

// Rarity, grade, level (each descending), then the type name.
class ItemInstanceRarityComparer : public AItemInstanceComparer {
public:
    const std::string& UniqueId() const override;
    using AItemInstanceComparer::Compare;
    int Compare(const InventorySystem::ItemInstance* x, const InventorySystem::ItemInstance* y) const override;
};

// Total experience-token value descending, then the type name.
class ItemInstanceTokenValueComparer : public AItemInstanceComparer {
public:
    const std::string& UniqueId() const override;
    using AItemInstanceComparer::Compare;
    int Compare(const InventorySystem::ItemInstance* x, const InventorySystem::ItemInstance* y) const override;
};

struct ItemInstanceComparers {
    static const ItemInstanceTokenValueComparer& TokenValueComparer();
    static const ItemInstanceRarityComparer& RarityComparer();
    static const ItemInstanceLevelComparer& LevelComparer();
};

} // namespace quarnis
