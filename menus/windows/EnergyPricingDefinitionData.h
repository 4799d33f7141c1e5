#pragma once
// The energy window's offer: the gem price of the gem refill, the energy it gives, and the energy a
// rewarded video gives. Remote values are JSON objects with these three members.

namespace quarnis {

struct EnergyPricingDefinitionData {
    int gemsPrice = 0;
    int gemsRewardAmount = 0;
    int adRewardAmount = 0;

    int GemsPrice() const { return gemsPrice; }
    int GemsRewardAmount() const { return gemsRewardAmount; }
    int AdRewardAmount() const { return adRewardAmount; }

    template <class V>
    void Fields(V& v) {
        v("gemsPrice", gemsPrice);
        v("gemsRewardAmount", gemsRewardAmount);
        v("adRewardAmount", adRewardAmount);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

} // namespace quarnis
