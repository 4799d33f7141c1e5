/*
 * Translates both ways through one table whose index is the enum's number, so the two orders must
 * agree entry by entry. The texts are not always the enumerator names: Energy, value 3, is saved
 * as "EnergyRegen".
 */
#pragma once
// Between the game's currencies and their save ids (ordinal). Undefined has no save id; its stored
// name "$$$" and every unknown text give Undefined.

#include "economy/records/CurrencyID.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quarnis {

class CurrencyUtils {
public:
    static std::optional<std::string> IDToSaveID(CurrencyID id) {
        // A negative value becomes a huge unsigned index, so the one size check below rejects bad
        // values at both ends.
        const std::size_t index = static_cast<std::size_t>(id);
        if (id == CurrencyID::Undefined || index >= SaveIDs.size()) return std::nullopt;
        return std::string(SaveIDs[index]);
    }
    static CurrencyID SaveIDtoID(std::string_view saveID) {
        // Starting at 1 skips the entry of Undefined; "Gold" matches at i = 1 and returns
        // CurrencyID::Gold.
        for (std::size_t i = 1; i < SaveIDs.size(); ++i) {
            if (SaveIDs[i] == saveID) return static_cast<CurrencyID>(i);
        }
        return CurrencyID::Undefined;
    }

private:
    // The size is the highest enum value plus one, 22 + 1 = 23. Too many texts fail to compile,
    // but too few compile and leave empty entries at the end.
    static constexpr std::array<std::string_view, 23> SaveIDs{
        "$$$",
        "Gold",
        "Diamond",
        "EnergyRegen",
        "ForgeDust",
        "QN_CommonDust",
        "QN_RareDust",
        "QN_EpicDust",
        "QN_LegendaryDust",
        "AdReviveLimitCurrency",
        "prePurchasedRevive",
        "AdWatchedTimeChestsCurrency",
        "QN_NecklaceMaterial",
        "QN_RingMaterial",
        "QN_WeaponMaterial",
        "QN_BootsMaterial",
        "QN_ArmorMaterial",
        "TokenLow",
        "TokenMid",
        "TokenHigh",
        "chest_key_rare",
        "chest_key_legendary",
        "AdEnergyLimitCurrency",
    };
};

} // namespace quarnis
