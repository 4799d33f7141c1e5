#pragma once
// The tabs of the timed packs' window.

namespace quarnis {

enum class CurrentTimedPacksTab { DailyPacks = 0, LimitedTimePacks = 1 };

} // namespace quarnis
