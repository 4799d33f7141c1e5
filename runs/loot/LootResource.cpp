/*
 * Compares drops by kind, rarity and name but hashes the name alone, so equal drops hash alike.
 */
#include "runs/loot/LootResource.h"

#include <functional>
#include <typeinfo>

namespace quarnis {

// Rarities compare by address; two null ones match.
bool LootResource::Equals(const LootResource& other) const {
    if (this == &other) return true;
    return typeid(*this) == typeid(other) && ItemRarity() == other.ItemRarity() && LootName() == other.LootName();
}

std::size_t LootResource::GetHashCode() const { return std::hash<std::string>{}(LootName()) ^ HashSalt; }

} // namespace quarnis
