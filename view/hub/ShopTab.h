#pragma once
// The shop's sections. A plain record kept here, with the UI hub that scrolls the shop to one; the
// shop's own code uses it from here.

namespace quarnis {

enum class ShopTab {
    Unknown = 0,
    ChapterPacks = 1,
    Chests = 2,
    DailyDeals = 3,
    Coins = 4,
    Diamonds = 5,
    AdvertisingShop = 6,
    Premium = 7
};

} // namespace quarnis
