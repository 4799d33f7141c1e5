/*
 * Numbers the currencies from 0 without gaps, because CurrencyUtils uses each value as an index
 * into its table: Gold = 1 reads entry 1. Moving or adding a value means changing that table with
 * it.
 */
#pragma once
// The game's currencies; CurrencyUtils gives their save ids.

namespace quarnis {

enum class CurrencyID {
    Undefined = 0,
    Gold = 1,
    Diamond = 2,
    Energy = 3,
    ForgeDust = 4,
    QN_CommonDust = 5,
    QN_RareDust = 6,
    QN_EpicDust = 7,
    QN_LegendaryDust = 8,
    AdReviveLimitCurrency = 9,
    PrePurchasedFreeRevive = 10,
    AdWatchedTimeChestsCurrency = 11,
    NecklaceMaterial = 12,
    RingMaterial = 13,
    WeaponMaterial = 14,
    BootsMaterial = 15,
    ArmorMaterial = 16,
    TokenLow = 17,
    TokenMid = 18,
    TokenHigh = 19,
    RareKey = 20,
    LegendaryKey = 21,
    AdEnergyLimitCurrency = 22,
};

} // namespace quarnis
