#pragma once
// The cool-down of one shop chest's free video: its timer id, its length on the first launch and
// later, and the listener that follows the timer. Entries are equal by chest type.

#include "meta/shop/ShopChestType.h"

#include "economy/timers/TimerListener.h"

#include <memory>
#include <string>

namespace quarnis {

struct ChestTimerData {
    ChestTimerData() = default;
    explicit ChestTimerData(ShopChestType chest) : type(chest) {}

    ShopChestType type = ShopChestType::Rare;
    std::string timerID;
    int firstRunDuration = 0;
    int duration = 0;
    std::shared_ptr<TimerListener> timerListener;

    friend bool operator==(const ChestTimerData& a, const ChestTimerData& b) { return a.type == b.type; }

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("timerID", timerID);
        v("firstRunDuration", firstRunDuration);
        v("duration", duration);
        v("timerListener", timerListener);
    }
};

} // namespace quarnis

template <>
struct std::hash<quarnis::ChestTimerData> {
    std::size_t operator()(const quarnis::ChestTimerData& data) const noexcept {
        return static_cast<std::size_t>(static_cast<int>(data.type));
    }
};
