/*
 * Routes a reward to one of four claimer compositions and guards each attempt. Initialize has to
 * run first, since it stores the claimers and builds the compositions from them. A claim then
 * passes CanClaim, asks the composition about the whole reward if the caller set that condition,
 * and lets the composition do the claiming. The silent forms, real and fake, meet in
 * ClaimCollecting, which listens to one wallet claimer and one item claimer during the claim and
 * returns the raised handles through the out parameters.
 */
#include "economy/rewards/GlobalRewardClaimer.h"

#include "economy/rewards/DisplayValueCollectorOf.h"
#include "economy/rewards/IUpdateItemDisplayValue.h"
#include "economy/rewards/UpdatedCurrencyCollector.h"

#include "economy/currencies/ICurrencyManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(GlobalRewardClaimer, "Quarnis.GlobalRewardClaimer", "Quarnis", engine::ScriptBehaviour);

namespace {

// Puts the claimers in a newly allocated list, so no two compositions share a list even where they
// share claimers.
std::shared_ptr<MultiRewardClaimer> Compose(MultiRewardClaimer::ClaimerList claimers) {
    return std::make_shared<MultiRewardClaimer>(std::make_shared<MultiRewardClaimer::ClaimerList>(std::move(claimers)));
}

} // namespace

void GlobalRewardClaimer::Initialize(std::shared_ptr<quarnis::WalletRewardClaimer> currencyRewardClaimer,
                                     std::shared_ptr<quarnis::WalletRewardClaimer> silentCurrencyRewardClaimer,
                                     std::shared_ptr<IItemRewardClaimer> itemRewardClaimer,
                                     std::shared_ptr<FakeWalletRewardClaimer> fakeCurrencySilentRewardClaimer,
                                     std::shared_ptr<FakeWalletRewardClaimer> fakeCurrencyRewardClaimer,
                                     std::shared_ptr<IItemRewardClaimer> fakeItemRewardClaimer,
                                     std::shared_ptr<ARewardClaimer> skillRewardClaimer) {
    // _rewardClaimer serves as the initialized flag here and in CanClaim. It stays null when one
    // of the checks below throws, so Initialize can then be called again.
    if (_rewardClaimer) throw std::logic_error("[GlobalRewardClaimer] Already initialized");
    // The silent forms listen on these very claimers, so none of them may be missing.
    if (!currencyRewardClaimer) throw std::invalid_argument("currencyRewardClaimer");
    if (!silentCurrencyRewardClaimer) throw std::invalid_argument("silentCurrencyRewardClaimer");
    if (!itemRewardClaimer) throw std::invalid_argument("itemRewardClaimer");
    if (!fakeCurrencySilentRewardClaimer) throw std::invalid_argument("fakeCurrencySilentRewardClaimer");
    if (!fakeCurrencyRewardClaimer) throw std::invalid_argument("fakeCurrencyRewardClaimer");
    if (!fakeItemRewardClaimer) throw std::invalid_argument("fakeItemRewardClaimer");
    if (!skillRewardClaimer) throw std::invalid_argument("skillRewardClaimer");
    _walletRewardClaimer = std::move(currencyRewardClaimer);
    _walletSilentRewardClaimer = std::move(silentCurrencyRewardClaimer);
    _itemRewardClaimer = std::move(itemRewardClaimer);
    _walletSilentFakeClaimer = std::move(fakeCurrencySilentRewardClaimer);
    _walletFakeClaimer = std::move(fakeCurrencyRewardClaimer);
    _itemFakeClaimer = std::move(fakeItemRewardClaimer);
    _skillRewardClaimer = std::move(skillRewardClaimer);
    // Built from the members because the parameters were emptied by the moves above. The normal
    // and silent compositions hold the same item and skill claimer objects and differ only in the
    // wallet claimer.
    _rewardClaimer = Compose({_walletRewardClaimer, _itemRewardClaimer, _skillRewardClaimer});
    _silentRewardClaimer = Compose({_walletSilentRewardClaimer, _itemRewardClaimer, _skillRewardClaimer});
    _rewardFakeClaimer = Compose({_walletFakeClaimer, _itemFakeClaimer});
    _rewardSilentFakeClaimer = Compose({_walletSilentFakeClaimer, _itemFakeClaimer});
}

// Testing _rewardClaimer covers the other three compositions too, as Initialize sets all four
// together.
bool GlobalRewardClaimer::CanClaim() const { return _rewardClaimer && Service<ICurrencyManager>() != nullptr; }

// Asks the normal composition only and skips CanClaim, so a true answer does not promise a claim:
// with no currency service registered, TryClaim still returns false for the same reward.
bool GlobalRewardClaimer::CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& reward) {
    return _rewardClaimer && _rewardClaimer->IsFullyClaimable(reward);
}

bool GlobalRewardClaimer::TryClaim(const std::shared_ptr<IRewardInstance>& reward) {
    return CanClaim() && _rewardClaimer->TryClaim(reward);
}

// The handles are still collected, then dropped with these local lists.
bool GlobalRewardClaimer::TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition) {
    std::shared_ptr<UpdatedCurrencyList> currencies;
    std::shared_ptr<UpdatedItemList> items;
    return TryClaimSilently(reward, claimAllCondition, currencies, items);
}

bool GlobalRewardClaimer::TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition,
                                           std::shared_ptr<UpdatedCurrencyList>& updatedCurrencies,
                                           std::shared_ptr<UpdatedItemList>& updatedItems) {
    // Cleared before the first return, so a caller that reuses its variables does not see the
    // lists of an earlier call after a refusal.
    updatedCurrencies = nullptr;
    updatedItems = nullptr;
    if (!CanClaim()) return false;
    // The wallet and item claimers passed here must be the ones inside the composition. With a
    // mismatched pair the claim would still run, but the collectors would listen to claimers it
    // never reaches.
    return ClaimCollecting(_silentRewardClaimer, *_walletSilentRewardClaimer, *_itemRewardClaimer, reward,
                           claimAllCondition, updatedCurrencies, updatedItems);
}

bool GlobalRewardClaimer::TryFakeClaim(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition) {
    if (!CanClaim()) return false;
    // Without the condition this check is skipped and the composition's own TryClaim decides the
    // result. No collector is attached in this form, so no handles are returned.
    if (claimAllCondition && !_rewardFakeClaimer->IsFullyClaimable(reward)) return false;
    return _rewardFakeClaimer->TryClaim(reward);
}

bool GlobalRewardClaimer::TryFakeClaim(const std::shared_ptr<IRewardInstance>& reward) {
    return TryFakeClaim(reward, false);
}

bool GlobalRewardClaimer::TryFakeClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition) {
    std::shared_ptr<UpdatedCurrencyList> currencies;
    std::shared_ptr<UpdatedItemList> items;
    return TryFakeClaimSilently(reward, claimAllCondition, currencies, items);
}

bool GlobalRewardClaimer::TryFakeClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition,
                                               std::shared_ptr<UpdatedCurrencyList>& updatedCurrencies,
                                               std::shared_ptr<UpdatedItemList>& updatedItems) {
    updatedCurrencies = nullptr;
    updatedItems = nullptr;
    if (!CanClaim()) return false;
    // The silent fake composition goes with the silent fake wallet claimer; _walletFakeClaimer
    // belongs to the composition used by TryFakeClaim.
    return ClaimCollecting(_rewardSilentFakeClaimer, *_walletSilentFakeClaimer, *_itemFakeClaimer, reward,
                           claimAllCondition, updatedCurrencies, updatedItems);
}

bool GlobalRewardClaimer::ClaimCollecting(const std::shared_ptr<MultiRewardClaimer>& composition,
                                          IClaimCurrencyRewardUpdateValue& wallet, IItemRewardClaimer& items,
                                          const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition,
                                          std::shared_ptr<UpdatedCurrencyList>& updatedCurrencies,
                                          std::shared_ptr<UpdatedItemList>& updatedItems) {
    // Refuses before any collector is attached, which leaves both out parameters null as the
    // callers set them.
    if (claimAllCondition && !composition->IsFullyClaimable(reward)) return false;
    // Disposed however the claim ends, so that no later call is collected into these lists.
    struct Collectors {
        UpdatedCurrencyCollector currencies;
        IItemRewardClaimer::Collector items;
        ~Collectors() {
            currencies.Dispose();
            items.Dispose();
        }
    } collectors{UpdatedCurrencyCollector(wallet), IItemRewardClaimer::Collector(items.OnSilentClaimEvent())};
    // The collectors must already be listening at this point, because handles are raised while the
    // claim runs.
    const bool result = composition->TryClaim(reward);
    // Both lists are taken after the claim and before the collectors are disposed on return. They
    // are handed out whatever the result is, so a false return can still come with lists.
    updatedCurrencies = collectors.currencies.UpdatedCurrencies();
    updatedItems = collectors.items.Handles();
    return result;
}

} // namespace quarnis
