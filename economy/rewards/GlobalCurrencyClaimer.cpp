/*
 * Passes currency rewards to a normal or a silent composition, each built by Initialize around one
 * wallet claimer. Claims first go through CanClaim, so they need both Initialize and a registered
 * currency service. The silent path also attaches a collector to the silent wallet claimer for the
 * length of one claim and returns what it gathered.
 */
#include "economy/rewards/GlobalCurrencyClaimer.h"

#include "economy/rewards/UpdatedCurrencyCollector.h"

#include "economy/currencies/ICurrencyManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(GlobalCurrencyClaimer, "Quarnis.GlobalCurrencyClaimer", "Quarnis", engine::ScriptBehaviour);

void GlobalCurrencyClaimer::Initialize(std::shared_ptr<quarnis::WalletRewardClaimer> rewardClaimer,
                                       std::shared_ptr<quarnis::WalletRewardClaimer> silentRewardClaimer) {
    // _rewardClaimer doubles as the initialized flag. It is set only after the argument checks, so
    // a call that threw for a missing claimer does not block a later one.
    if (_rewardClaimer) throw std::logic_error("[GlobalCurrencyClaimer] Already initialized");
    if (!rewardClaimer) throw std::invalid_argument("rewardClaimer");
    if (!silentRewardClaimer) throw std::invalid_argument("silentRewardClaimer");
    _walletRewardClaimer = std::move(rewardClaimer);
    _walletSilentRewardClaimer = std::move(silentRewardClaimer);
    _rewardClaimer = std::make_shared<MultiRewardClaimer>(_walletRewardClaimer);
    _silentRewardClaimer = std::make_shared<MultiRewardClaimer>(_walletSilentRewardClaimer);
}

bool GlobalCurrencyClaimer::CanClaim() const { return _rewardClaimer && Service<ICurrencyManager>() != nullptr; }

bool GlobalCurrencyClaimer::CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& reward) {
    return _rewardClaimer && _rewardClaimer->IsFullyClaimable(reward);
}

bool GlobalCurrencyClaimer::TryClaim(const std::shared_ptr<IRewardInstance>& reward) {
    return CanClaim() && _rewardClaimer->TryClaim(reward);
}

bool GlobalCurrencyClaimer::TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition,
                                             std::shared_ptr<UpdatedCurrencyList>& updatedCurrencies) {
    updatedCurrencies = nullptr;
    // CanClaim comes first because _silentRewardClaimer is null before Initialize. A refusal here
    // leaves the caller's list null, as no collector exists yet.
    if (!CanClaim() || (claimAllCondition && !_silentRewardClaimer->IsFullyClaimable(reward))) return false;
    // Disposed however the claim ends, so that no later call is collected into this list.
    struct Collector {
        UpdatedCurrencyCollector currencies;
        ~Collector() { currencies.Dispose(); }
    } collector{_walletSilentRewardClaimer->GetNewUpdatedCurrencyCollector()};
    const bool result = _silentRewardClaimer->TryClaim(reward);
    // Read before the return disposes the collector, and handed out even when result is false.
    updatedCurrencies = collector.currencies.UpdatedCurrencies();
    return result;
}

} // namespace quarnis
