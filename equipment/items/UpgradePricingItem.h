#pragma once
// One row of a level price table: the level being bought and its prices in the type's upgrade material
// and in gold. Remote tables are JSON arrays of such objects.

namespace quarnis {

struct UpgradePricingItem {
    int level = 0;
    int materialPrice = 0;
    int coinPrice = 0;

    int Level() const { return level; }
    int MaterialPrice() const { return materialPrice; }
    int CoinPrice() const { return coinPrice; }

    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("materialPrice", materialPrice);
        v("coinPrice", coinPrice);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

} // namespace quarnis
