#pragma once
// The play view's popup that asks for a rating: once the first normal world's final boss is killed,
// after the first six minutes of a start, at most ten times, each offer starting a longer cooldown.
// A rated app is never asked again.

#include "view/game/AWindowPopupTask.h"

namespace quarnis {

class RateWindowPopup : public AWindowPopupTask {
public:
    static constexpr const char* TimerId = "RateOffer";
    static constexpr float MinimumRealtimeSeconds = 360.0f;
    static constexpr int MaximumOffers = 10;

    using AWindowPopupTask::AWindowPopupTask;

    // The cooldown started by the offer with that count (1 for the first).
    static float CooldownSeconds(int offeredTimes);
    // Whether every condition of an offer holds now.
    static bool MayOffer();

    bool TryOpenWindow() override;

    template <class V>
    void Fields(V& v) {
        AWindowPopupTask::Fields(v);
    }
};

} // namespace quarnis
