/*
 * Gives a tab readable text, which the scroller uses in its warnings.
 */
#include "meta/shop/ShopTabRectPair.h"

namespace quarnis {

std::string ShopTabRectPair::ToString() const {
    switch (tab) {
    case ShopTab::Unknown: return "Unknown";
    case ShopTab::ChapterPacks: return "ChapterPacks";
    case ShopTab::Chests: return "Chests";
    case ShopTab::DailyDeals: return "DailyDeals";
    case ShopTab::Coins: return "Coins";
    case ShopTab::Diamonds: return "Diamonds";
    case ShopTab::AdvertisingShop: return "AdvertisingShop";
    case ShopTab::Premium: return "Premium";
    }
    // The switch has no default, so a value outside the listed cases ends up here.
    return std::to_string(static_cast<int>(tab));
}

} // namespace quarnis
