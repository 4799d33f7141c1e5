/*
 * Keeps the offer's progress in the param of a running timer, not in the definition.
 * GetActiveRewardIndex turns the timer's presence and param into an index, and the id, validity
 * and creation methods ask it afresh on each call. OfferConsumed moves that state on, so an id or
 * reward wanted for the consumed offer has to be read before it; afterwards the same calls answer
 * for the next index.
 */
#include "meta/offers/ADiminishingTimedOfferDefinition.h"

#include "economy/offers/OfferInstance.h"
#include "economy/timers/ITimerManager.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"

#include <charconv>
#include <stdexcept>

namespace quarnis {

namespace {

// The param as a decimal integer; false for anything else.
bool TryParseIndex(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed: "12a" parses as 12 without an error but stops before the end, while a
    // number too large for an int reports an error.
    return error == std::errc() && ptr == end;
}

ITimerManager::TimerPtr ActiveTimer(const std::shared_ptr<TimerPreset>& preset) {
    ITimerManager* timers = Service<ITimerManager>();
    if (timers == nullptr || !preset || preset->TimerID.empty()) return nullptr;
    return timers->GetActiveTimerInfo(preset->TimerID);
}

} // namespace

int ADiminishingTimedOfferDefinition::GetActiveRewardIndex() const {
    const int count = GetRewardCount();
    if (count <= 0 || !TimerPreset || TimerPreset->TimerID.empty()) return -1;
    const ITimerManager::TimerPtr timer = ActiveTimer(TimerPreset);
    // ActiveTimer also gives null without a timer service, so the first reward is on offer then
    // too.
    if (!timer) return 0;
    const std::optional<std::string>& param = timer->Param();
    if (!param || param->empty()) return count < 2 ? -1 : 1;
    int value = 0;
    if (!TryParseIndex(*param, value)) {
        engine::Log::Warning("[DiminishingTimedOffer] The timer '" + TimerPreset->TimerID + "' of '" + OfferBaseID +
                             "' has the param '" + *param + "', which is no index: no reward is offered");
        return -1;
    }
    // With three rewards, param "0" gives 1 and "1" gives 2, while "2" gives -1 because 3 is not
    // below the count.
    return value >= 0 && value + 1 < count ? value + 1 : -1;
}

std::string ADiminishingTimedOfferDefinition::GetOfferID(int index) const {
    return OfferBaseID + "_" + std::to_string(index);
}

const std::string& ADiminishingTimedOfferDefinition::OfferID() const {
    // The returned reference points at this one cached string, which the next call overwrites;
    // copy it to keep an id across calls.
    _currentOfferID = GetOfferID(GetActiveRewardIndex());
    return _currentOfferID;
}

std::shared_ptr<IRewardDefinition> ADiminishingTimedOfferDefinition::RewardDefinition() const {
    return GetRewardDefinitionAt(GetActiveRewardIndex());
}

void ADiminishingTimedOfferDefinition::SetRewardDefinition(std::shared_ptr<IRewardDefinition>) {
    throw std::logic_error("The method or operation is not implemented.");
}

std::shared_ptr<IOfferInstance> ADiminishingTimedOfferDefinition::CreateOfferInstance(bool noConditionalCheck) {
    const int index = GetActiveRewardIndex();
    if (index == -1) return nullptr;
    return std::make_shared<OfferInstance>(GetOfferID(index), GetRewardInstanceAt(index, noConditionalCheck));
}

bool ADiminishingTimedOfferDefinition::TryCreateOfferInstance(std::shared_ptr<IOfferInstance>& offerInstance) {
    offerInstance = nullptr;
    const int index = GetActiveRewardIndex();
    std::shared_ptr<IRewardInstance> reward;
    // Index -1 is not tested here; TryCreateRewardInstanceAt has to return false for it.
    if (!TryCreateRewardInstanceAt(index, reward)) return false;
    offerInstance = std::make_shared<OfferInstance>(GetOfferID(index), std::move(reward));
    return true;
}

std::shared_ptr<IRewardInstance> ADiminishingTimedOfferDefinition::CreateReward(bool noConditionalCheck) {
    return GetRewardInstanceAt(GetActiveRewardIndex(), noConditionalCheck);
}

bool ADiminishingTimedOfferDefinition::TryCreateReward(std::shared_ptr<IRewardInstance>& rewardInstance) {
    return TryCreateRewardInstanceAt(GetActiveRewardIndex(), rewardInstance);
}

void ADiminishingTimedOfferDefinition::OfferConsumed(const std::string& offerID) {
    ITimerManager* timers = Service<ITimerManager>();
    if (timers == nullptr || !TimerPreset || TimerPreset->TimerID.empty()) return;
    if (const ITimerManager::TimerPtr timer = timers->GetActiveTimerInfo(TimerPreset->TimerID)) {
        const std::optional<std::string>& param = timer->Param();
        int value = 0;
        if (!param || param->empty()) {
            value = 1;
        } else if (TryParseIndex(*param, value)) {
            ++value;
        } else {
            // An unreadable param stays as it is, so no reward is active while this timer runs
            // with it.
            return;
        }
        // With three rewards and an empty preset param, the index goes from 0 to 1 when the timer
        // is created, to 2 with param "1", then to -1 with "2".
        timers->ChangeActiveTimerParam(TimerPreset->TimerID, std::to_string(value));
        return;
    }
    // Only the first offer starts a cycle; a later offer consumed after its timer has ended
    // changes nothing. A preset param shifts the start: "1" would make index 2 active next.
    if (offerID == GetOfferID(0))
        timers->CreateTimer(TimerPreset->TimerID, TimerPreset->Duration,
                            TimerPreset->Param.empty() ? std::nullopt : std::optional<std::string>(TimerPreset->Param));
}

} // namespace quarnis
