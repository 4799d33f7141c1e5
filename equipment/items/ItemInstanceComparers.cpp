/*
 * Orders two items by a chain of keys in which the first differing key decides and later ones are
 * not evaluated. Each pointer Compare goes through CompareItems, which settles identical and
 * missing items first, so the key lambdas receive two distinct, existing items. The keys read the
 * items' current values, so a sorted list has to be sorted again after a level, grade or rarity
 * changes.
 */
#include "equipment/items/ItemInstanceComparers.h"

namespace quarnis {

using InventorySystem::ItemInstance;

namespace {

// Compares instead of subtracting, so extreme ints cannot overflow: x = 5 and y = 3 give -1, which
// puts the 5 first.
int Descending(int x, int y) { return x > y ? -1 : (x < y ? 1 : 0); }

// Higher rarities first; an item without a rarity after one with.
int RarityDescending(const ItemInstance& x, const ItemInstance& y) {
    const ItemRarityDefinition* a = x.Rarity().get();
    const ItemRarityDefinition* b = y.Rarity().get();
    // Also covers both rarities missing, so past this line at most one pointer is null.
    if (a == b) return 0;
    if (a == nullptr) return 1;
    if (b == nullptr) return -1;
    // CompareTo ascends, so its sign is flipped: compare values 3 and 1 give 1, returned as -1.
    // Different rarities with equal compare values give 0 and leave the decision to the next key.
    return -a->CompareTo(b);
}

// The item type assets' names, ascending, byte by byte so that no culture changes the order.
int TypeNameAscending(const ItemInstance& x, const ItemInstance& y) {
    static const std::string kNone;
    // Items without a definition or type share kNone and tie with each other here. It is static
    // because the lambda returns a reference, which must outlive the call.
    const auto name = [](const ItemInstance& item) -> const std::string& {
        return item.Definition() && item.Definition()->type ? item.Definition()->type->Name() : kNone;
    };
    const int order = name(x).compare(name(y));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// 0 when both are the same item (or both missing), the missing one after, else the keys in order.
template <class Keys>
int CompareItems(const ItemInstance* x, const ItemInstance* y, Keys keys) {
    if (x == y) return 0;
    if (x == nullptr) return 1;
    if (y == nullptr) return -1;
    return keys(*x, *y);
}

} // namespace

const std::string& ItemInstanceLevelComparer::UniqueId() const {
    static const std::string kId = "Level";
    return kId;
}

int ItemInstanceLevelComparer::Compare(const ItemInstance* x, const ItemInstance* y) const {
    return CompareItems(x, y, [](const ItemInstance& a, const ItemInstance& b) {
        // A non-zero order counts as true and returns at once; a tie gives 0 and falls through.
        // Two level 10 items are therefore decided by rarity, then grade.
        if (int order = Descending(a.Level(), b.Level())) return order;
        if (int order = RarityDescending(a, b)) return order;
        if (int order = Descending(a.Grade(), b.Grade())) return order;
        return TypeNameAscending(a, b);
    });
}

const std::string& ItemInstanceRarityComparer::UniqueId() const {
    static const std::string kId = "Rarity";
    return kId;
}

int ItemInstanceRarityComparer::Compare(const ItemInstance* x, const ItemInstance* y) const {
    return CompareItems(x, y, [](const ItemInstance& a, const ItemInstance& b) {
        if (int order = RarityDescending(a, b)) return order;
        if (int order = Descending(a.Grade(), b.Grade())) return order;
        if (int order = Descending(a.Level(), b.Level())) return order;
        return TypeNameAscending(a, b);
    });
}

const std::string& ItemInstanceTokenValueComparer::UniqueId() const {
    static const std::string kId = "TokenValue";
    return kId;
}

int ItemInstanceTokenValueComparer::Compare(const ItemInstance* x, const ItemInstance* y) const {
    return CompareItems(x, y, [](const ItemInstance& a, const ItemInstance& b) {
        // Different items with equal token value and type name compare as 0, so only a stable sort
        // keeps their relative order.
        if (int order = Descending(a.GetTotalExpTokenValue(), b.GetTotalExpTokenValue())) return order;
        return TypeNameAscending(a, b);
    });
}

// Built on the first call and kept until program exit, so callers may hold the reference.
const ItemInstanceTokenValueComparer& ItemInstanceComparers::TokenValueComparer() {
    static const ItemInstanceTokenValueComparer comparer;
    return comparer;
}

const ItemInstanceRarityComparer& ItemInstanceComparers::RarityComparer() {
    static const ItemInstanceRarityComparer comparer;
    return comparer;
}

const ItemInstanceLevelComparer& ItemInstanceComparers::LevelComparer() {
    static const ItemInstanceLevelComparer comparer;
    return comparer;
}

} // namespace quarnis
