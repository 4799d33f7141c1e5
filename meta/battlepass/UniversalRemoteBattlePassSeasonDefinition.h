#pragma once
// The layout of the universal seasons with the rotation's start, length and index offset.

#include "meta/battlepass/BaseBattlePassSeasonDefinition.h"

#include "core/data/UDateTime.h"
#include "core/data/UTimeSpan.h"

#include "base/runtime/DateTime.h"

#include <string>

namespace quarnis {

// Only the rotation answers for ids and dates; the layout is asked through the universal season.
class UniversalRemoteBattlePassSeasonDefinition : public BaseBattlePassSeasonDefinition {
public:
    Vanto::DataStructures::UDateTime universalStartDate;
    Vanto::DataStructures::UTimeSpan duration;
    int indexOffset = 0;

    int SeasonIndex() const override { return indexOffset; }
    std::string SeasonId() const override { return {}; }
    base::runtime::DateTime ExpirationDate() const override { return universalStartDate.dateTime; }
    base::runtime::DateTime StartDate() const override { return universalStartDate.dateTime; }

    template <class V>
    void Fields(V& v) {
        BaseBattlePassSeasonDefinition::Fields(v);
        v("universalStartDate", universalStartDate);
        v("duration", duration);
        v("indexOffset", indexOffset);
    }
    template <class V>
    void JsonMembers(V& v) {
        BaseBattlePassSeasonDefinition::JsonMembers(v);
        v("start", universalStartDate);
        v("indexOffset", indexOffset);
        v("duration", duration);
    }
};

} // namespace quarnis
