/*
 * Carries one season's identity and dates as plain fields, which the base class's virtual getters
 * expose so that callers can work with any kind of season.
 */
#pragma once
// A season of the remote list: its id, the number shown to the player, and its dates.

#include "meta/battlepass/BaseBattlePassSeasonDefinition.h"

#include "core/data/UDateTime.h"

#include "base/runtime/DateTime.h"

#include <string>

namespace quarnis {

class BattlePassSeasonDefinition : public BaseBattlePassSeasonDefinition {
public:
    std::string seasonId;
    int seasonIndex = 0;
    Vanto::DataStructures::UDateTime startDate;
    Vanto::DataStructures::UDateTime expirationDate;

    int SeasonIndex() const override { return seasonIndex; }
    std::string SeasonId() const override { return seasonId; }
    // The getters unwrap the date field to the runtime's own date type, so callers never handle
    // the wrapper.
    base::runtime::DateTime ExpirationDate() const override { return expirationDate.dateTime; }
    base::runtime::DateTime StartDate() const override { return startDate.dateTime; }

    // Both visitors run the base class's first, so a field added here must be listed in each. The
    // strings are the keys the data is stored under: renaming one cuts off existing data.
    template <class V>
    void Fields(V& v) {
        BaseBattlePassSeasonDefinition::Fields(v);
        v("seasonId", seasonId);
        v("seasonIndex", seasonIndex);
        v("startDate", startDate);
        v("expirationDate", expirationDate);
    }
    template <class V>
    void JsonMembers(V& v) {
        BaseBattlePassSeasonDefinition::JsonMembers(v);
        v("seasonId", seasonId);
        v("seasonIndex", seasonIndex);
        v("startDate", startDate);
        v("expirationDate", expirationDate);
    }
};

} // namespace quarnis
