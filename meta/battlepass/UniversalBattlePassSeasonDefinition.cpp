/*
 * Finds the rotation that holds a given moment and accepts a replacement layout from remote
 * configuration. UpdateState computes both dates before it stores anything, so a rotation outside
 * the calendar leaves the previous index, id and dates together as they were.
 */
#include "meta/battlepass/UniversalBattlePassSeasonDefinition.h"

#include "meta/battlepass/BattlePassAllowList.h"

#include "persistence/remote/RemoteUpdateResolveResult.h"

#include "engine/core/Log.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace quarnis {

bool UniversalBattlePassSeasonDefinition::UpdateState(base::runtime::DateTime now) {
    const std::int64_t start = definition.universalStartDate.dateTime.Ticks();
    const std::int64_t length = definition.duration.timeSpan.Ticks();
    if (length <= 0) {
        engine::Log::Error("[UniversalBattlePassSeasonDefinition] '" + Name() +
                               "' has a season duration of 0 or less: no universal season",
                           this);
        return false;
    }
    // Floor is needed because integer division truncates toward zero. With 30-day seasons, day 75
    // gives 2.5 and rotation 2, days 60 to 90; day -15 gives -0.5 and rotation -1, where
    // truncation would pick rotation 0, which has not begun.
    const double rotations = std::floor(static_cast<double>(now.Ticks() - start) / static_cast<double>(length));
    const double low = std::numeric_limits<int>::min();
    const double high = std::numeric_limits<int>::max();
    // Clamping comes before the cast, since converting a double outside the int range is undefined
    // behaviour.
    const int k = static_cast<int>(rotations < low ? low : (rotations > high ? high : rotations));
    try {
        // Beyond the calendar either way: the product below would not fit the tick range.
        if (std::fabs(static_cast<double>(k)) * static_cast<double>(length) >
            static_cast<double>(base::runtime::DateTime::MaxTicks))
            throw std::out_of_range("rotation");
        const base::runtime::DateTime from = definition.universalStartDate.dateTime.AddTicks(k * length);
        // The end equals the next rotation's start, so consecutive seasons meet without a gap.
        const base::runtime::DateTime to = from.AddTicks(length);
        _seasonIndex = k + definition.indexOffset;
        _seasonId = SeasonIdFormat + std::to_string(_seasonIndex);
        _startDate = from;
        _expirationDate = to;
    } catch (const std::out_of_range&) {
        engine::Log::Error("[UniversalBattlePassSeasonDefinition] '" + Name() +
                               "' has no season at this time: its rotation leaves the calendar",
                           this);
        return false;
    }
    return true;
}

void UniversalBattlePassSeasonDefinition::OnRemoteUpdate() {
    remoteDefinition.UpdateValue<UniversalRemoteBattlePassSeasonDefinition>(
        [this](const UniversalRemoteBattlePassSeasonDefinition& remote, RemoteUpdateResolveResult result) {
            if (result == RemoteUpdateResolveResult::Success) definition = remote;
        },
        BattlePassAllowList(), true);
}

} // namespace quarnis
