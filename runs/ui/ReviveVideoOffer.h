#pragma once
// Whether the revive window offers its video, and whether watching it costs an ad-revive allowance.
// Four remote values switch the free video on: a share of the flow's rooms below which it is free, a
// world that always gets it, and everyone always getting it. Until the start-up fetch has finished, the
// start values (all off) decide; a value that comes later only changes this one opening's offer.

#include "combat/units/ReviveOfferContext.h"

#include <memory>
#include <string>

namespace quarnis {

class ReviveVideoOffer {
public:
    static constexpr const char* MaximumCompletionKey = "maximum_world_completion_percent_for_free_revive";
    static constexpr const char* MaximumCompletionEnabledKey =
        "maximum_world_completion_percent_for_free_revive_enabled";
    static constexpr const char* MagicForestKey = "always_offer_ad_revive_for_magic_forest";
    static constexpr const char* AlwaysKey = "always_offer_ad_revive";
    static constexpr const char* MagicForestWorld = "Magic Forest";

    float maximumWorldCompleteionPercentForFreeRevive = 0.0f;
    bool maximumWorldCompletionPercentForFreeReviveEnabled = false;
    bool alwaysOfferAdReviveForMagicForest = false;
    bool alwaysOfferAdRevive = false;

    // A fresh set of start values, with the four remote values requested into it in order. A value
    // without text, or one that cannot be read, leaves the start value.
    static std::shared_ptr<ReviveVideoOffer> Request();

    // The free-video condition for a death.
    bool IsFree(const ReviveOfferContext& context) const;

    // What one opening decided.
    struct Decision {
        bool shown = false;
        // Shown only for the allowance: a watched video spends one.
        bool spendsAllowance = false;
    };
    Decision Decide(const ReviveOfferContext& context, bool ownsAllowance) const;
};

} // namespace quarnis
