/*
 * Asks the remote config for four values and turns them, together with the facts of a death, into
 * a decision on the video. Request returns the offer at once with its start values, and each
 * answer writes one member, so Decide works with whatever has arrived by then. The callbacks hold
 * the offer weakly, so they never keep it alive: the caller must hold the returned pointer.
 */
#include "runs/ui/ReviveVideoOffer.h"

#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteDataValue.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace quarnis {

namespace {

// The callback may run after the opening that asked for it has gone; it then stores nothing.
template <class T, class Read>
void RequestInto(const std::weak_ptr<ReviveVideoOffer>& offer, const char* key, T ReviveVideoOffer::*member,
                 Read read) {
    RemoteConfigFetcher::GetValue(key, [offer, key, member, read](const RemoteDataValue& value) {
        const std::shared_ptr<ReviveVideoOffer> target = offer.lock();
        if (!target || !value.HasValue()) return;
        // The member is assigned only after read has returned, so a read that throws leaves it as
        // it was.
        try {
            (*target).*member = read(value);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("[ReviveVideoOffer] remote value '") + key + "': " + e.what());
        }
    });
}

} // namespace

std::shared_ptr<ReviveVideoOffer> ReviveVideoOffer::Request() {
    auto offer = std::make_shared<ReviveVideoOffer>();
    const auto readFloat = [](const RemoteDataValue& value) { return value.FloatValue(); };
    const auto readBool = [](const RemoteDataValue& value) { return value.BooleanValue(); };
    RequestInto(offer, MaximumCompletionKey, &ReviveVideoOffer::maximumWorldCompleteionPercentForFreeRevive, readFloat);
    RequestInto(offer, MaximumCompletionEnabledKey,
                &ReviveVideoOffer::maximumWorldCompletionPercentForFreeReviveEnabled, readBool);
    RequestInto(offer, MagicForestKey, &ReviveVideoOffer::alwaysOfferAdReviveForMagicForest, readBool);
    RequestInto(offer, AlwaysKey, &ReviveVideoOffer::alwaysOfferAdRevive, readBool);
    return offer;
}

// The limit is compared with a fraction, not with a number up to 100. Dying at level 4 of 10 gives
// 0.4, which is free under a limit of 0.5; level 5 gives 0.5 and is not, because the comparison is
// strict.
bool ReviveVideoOffer::IsFree(const ReviveOfferContext& context) const {
    // A flow without rooms never meets the share rule.
    const bool belowShare =
        maximumWorldCompletionPercentForFreeReviveEnabled && context.levelNumberMaxForFlow != 0 &&
        static_cast<float>(context.levelNumberDied) / static_cast<float>(context.levelNumberMaxForFlow) <
            maximumWorldCompleteionPercentForFreeRevive;
    const bool magicForest = alwaysOfferAdReviveForMagicForest && context.worldName == MagicForestWorld;
    return belowShare || magicForest || alwaysOfferAdRevive;
}

ReviveVideoOffer::Decision ReviveVideoOffer::Decide(const ReviveOfferContext& context, bool ownsAllowance) const {
    // Free goes before the allowance: a player who owns one keeps it when the video is free
    // anyway.
    const bool free = IsFree(context);
    return Decision{free || ownsAllowance, !free && ownsAllowance};
}

} // namespace quarnis
