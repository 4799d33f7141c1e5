/*
 * Pays offer-wall credits by comparing each reported total with a mirror wallet that records what
 * was already paid. A report flows from the advert signal through the difference against the
 * mirror to a claim into the player's wallet, then into the mirror, and last to the window or
 * animation. The mirror must be filled when it is created and updated after each payment, because
 * the next difference is taken against it. The listener on the advert service follows the
 * asynchronous setting and is removed on destruction.
 */
#include "services/ads/OfferWallManager.h"

#include "services/ads/OfferWallCurrencyExtensions.h"

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/ICurrencyManager.h"
#include "economy/currencies/Wallet.h"
#include "economy/rewards/CurrencyRewardsExtensionMethods.h"
#include "economy/rewards/IGlobalCurrencyClaimer.h"
#include "economy/rewards/RewardUtils.h"
#include "economy/rewards/WalletRewardClaimer.h"

#include "view/behaviours/ObjectValue.h"
#include "view/windows/IWindowManager.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <limits>

namespace quarnis {

ENGINE_REGISTER_TYPE(OfferWallManager, "Quarnis.OfferWallManager", "Quarnis", engine::ScriptBehaviour);

namespace {

using AdsCallback = AGame::ServiceCallback<IAds>;

// Both limits are inclusive, so 2147483647 fits and 2147483648 does not.
bool FitsInt(std::int64_t value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

} // namespace

std::shared_ptr<ABaseCurrencyDefinition> OfferWallManager::TranslateId(const std::string& currencyID) {
    // The first entry with exactly this id wins, even if its definition is null, which callers
    // treat as no translation.
    for (const CurrencyIDToDefinition& entry : TranslationEntries)
        if (entry.ID == currencyID) return entry.CurrencyDefinition;
    return nullptr;
}

void OfferWallManager::FillNewMirror(Wallet& wallet, const std::vector<OfferWallCurrencyUpdate>& updates) {
    for (const OfferWallCurrencyUpdate& update : updates) {
        const std::shared_ptr<ABaseCurrencyDefinition> definition = TranslateId(update.CurrencyID);
        if (!definition) continue;
        // What was paid before is the total less this report's change: a total of 500 with a
        // change of 100 starts the mirror at 400, so the difference taken afterwards is 100. A
        // negative result, such as a total of 50 with a change of 80, or an overflow starts it at
        // 0.
        std::int64_t paid = 0;
        if (__builtin_sub_overflow(update.Total, update.Change, &paid)) paid = 0;
        if (paid < 0) paid = 0;
        ACurrencyPocket* pocket = wallet.GetCurrencyPocket(definition);
        // The pocket's value type decides how the amount is written, as SetCurrency is called with
        // a matching type.
        if (dynamic_cast<ACurrencyPocketOf<int>*>(pocket) != nullptr) {
            if (!FitsInt(paid)) {
                engine::Log::Error("[OfferWallManager] The credits paid before of '" + update.CurrencyID + "' (" +
                                   std::to_string(paid) + ") do not fit the mirror's pocket; it starts at 0");
                continue;
            }
            wallet.SetCurrency<int>(definition, static_cast<int>(paid), DirtyFlag::OnEndOfFrame);
        } else if (dynamic_cast<ACurrencyPocketOf<double>*>(pocket) != nullptr) {
            // Kept in double precision: single precision would lose credits above 2^24.
            wallet.SetCurrency<double>(definition, static_cast<double>(paid), DirtyFlag::OnEndOfFrame);
        } else {
            engine::Log::Error("[OfferWallManager] The mirror has no whole or floating pocket for '" +
                               update.CurrencyID + "'");
        }
    }
}

bool OfferWallManager::TryGetRewardDifference(const std::vector<OfferWallCurrencyUpdate>& updates,
                                              std::shared_ptr<IRewardInstance>& rewardInstance) {
    rewardInstance = nullptr;
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    if (currencies == nullptr) return false;
    Wallet* wallet = nullptr;
    // Only a newly created mirror is filled. Filling an existing one would overwrite the record of
    // what was paid.
    if (!currencies->TryGetCustomWallet(CustomWalletID, wallet) || wallet == nullptr) {
        wallet = currencies->GetOrCreateCustomWallet(CustomWalletID);
        if (wallet == nullptr) return false;
        // Set before the filling, which asks the new wallet for pockets right away.
        wallet->AutoCreatePockets = true;
        FillNewMirror(*wallet, updates);
    }
    std::vector<std::shared_ptr<IRewardInstance>> kept;
    for (const OfferWallCurrencyUpdate& update : updates) {
        std::shared_ptr<IRewardInstance> reward;
        if (TryGetDifferenceAsRewardInstance(update, *wallet, reward)) kept.push_back(std::move(reward));
    }
    // Counted before the move below empties the list.
    const bool all = kept.size() == updates.size();
    rewardInstance = OfferWallCurrencyExtensions::Combine(std::move(kept));
    return all;
}

bool OfferWallManager::TryGetDifferenceAsRewardInstance(const OfferWallCurrencyUpdate& update, Wallet& wallet,
                                                        std::shared_ptr<IRewardInstance>& reward) {
    reward = nullptr;
    const std::shared_ptr<ABaseCurrencyDefinition> definition = TranslateId(update.CurrencyID);
    if (!definition) return false;
    ACurrencyPocket* pocket = wallet.GetCurrencyPocket(definition);
    std::int64_t current = 0;
    bool whole = false;
    if (const auto* ints = dynamic_cast<const ACurrencyPocketOf<int>*>(pocket)) {
        current = ints->Value();
        whole = true;
    } else if (const auto* doubles = dynamic_cast<const ACurrencyPocketOf<double>*>(pocket)) {
        const double value = doubles->Value();
        // The bounds lie just inside the 64-bit range, since converting a double outside it is
        // undefined. The negated form also rejects NaN, for which both comparisons are false.
        if (!(value > -9.2e18 && value < 9.2e18)) return false;
        current = static_cast<std::int64_t>(value);
    } else {
        return false;
    }
    std::int64_t difference = 0;
    // For an int pocket the total must fit as well as the difference, because the mirror reaches
    // the total once the reward is claimed. With 2147483600 paid and a total of 2147483700, the
    // difference of 100 fits but the total does not, so nothing is paid.
    if (__builtin_sub_overflow(update.Total, current, &difference) || (whole && !FitsInt(difference)) ||
        (whole && !FitsInt(update.Total))) {
        engine::Log::Error("[OfferWallManager] The new credits of '" + update.CurrencyID + "' (total " +
                           std::to_string(update.Total) + ", paid " + std::to_string(current) +
                           ") do not fit the pocket; nothing is paid");
        return false;
    }
    // An unchanged or lowered total gives no reward, so receiving the same report again after it
    // was claimed pays nothing.
    if (difference <= 0) return false;
    reward = CurrencyRewardsExtensionMethods::CreateCurrencyRewardInstance(definition, difference);
    return reward != nullptr;
}

bool OfferWallManager::ConfirmRewardsAsClaimed(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    Wallet* wallet = nullptr;
    // The mirror is not created here; it exists once a difference has been asked for.
    if (currencies == nullptr || !currencies->TryGetCustomWallet(CustomWalletID, wallet) || wallet == nullptr)
        return false;
    WalletRewardClaimer claimer(wallet, false);
    const bool claimed = claimer.TryClaim(rewardInstance);
    claimer.Dispose();
    return claimed;
}

bool OfferWallManager::TryGetTargetWalletRewardClaimer(std::shared_ptr<WalletRewardClaimer>& claimer) {
    const IGlobalCurrencyClaimer* global = Service<IGlobalCurrencyClaimer>();
    claimer = global != nullptr ? global->WalletSilentRewardClaimer() : nullptr;
    return claimer != nullptr;
}

bool OfferWallManager::TryClaimReward(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    std::shared_ptr<WalletRewardClaimer> claimer;
    if (!TryGetTargetWalletRewardClaimer(claimer) || !claimer->TryClaim(rewardInstance)) return false;
    // The same reward instance is claimed twice, first into the player's wallet and then into the
    // mirror, so its claimed state is cleared in between.
    RewardUtils::ResetClaimedState(rewardInstance);
    ConfirmRewardsAsClaimed(rewardInstance);
    return true;
}

void OfferWallManager::OnRewardReceived(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    if (!TryClaimReward(rewardInstance)) return;
    // The window replaces the animation. If one is set but no window manager runs, the reward
    // stays paid and nothing is shown.
    if (ClaimRewardWindow) {
        if (IWindowManager* windows = Service<IWindowManager>())
            windows->OpenWindowOnRoot(ClaimRewardWindow, ObjectValue::Of(rewardInstance));
        return;
    }
    CurrencyRewardsExtensionMethods::AnimateClaimedCurrencies(rewardInstance, engine::Vector3(0.0f, 0.0f, 30.0f));
}

void OfferWallManager::OnOfferWallCurrencyChange(std::vector<OfferWallCurrencyUpdate> currencies) {
    std::shared_ptr<IRewardInstance> reward;
    // When some update gave no reward, nothing is claimed and the mirror keeps its amounts, so
    // these credits still count as new at the next report.
    if (TryGetRewardDifference(currencies, reward)) OnRewardReceived(reward);
}

void OfferWallManager::SetAllowAsyncCreditUpdates(bool newState) {
    // Repeating the current value does nothing, so the listener is not added a second time.
    if (newState == _allowAsyncCreditUpdates) return;
    _allowAsyncCreditUpdates = newState;
    if (newState) {
        RegisterCreditUpdateCallback();
    } else {
        UnregisterCreditUpdateCallback();
    }
}

void OfferWallManager::RegisterCreditUpdateCallback() {
    if (_adsManagerPromise) return;
    // Marks a pending wait so that a second call does not queue another. It is set before Then,
    // since a callback that ran at once would clear it. The cast below picks the overload that
    // takes the service.
    _adsManagerPromise = true;
    AGame::WhenService<IAds>()->Then(AdsCallback::Bind(
        this, static_cast<void (OfferWallManager::*)(IAds*)>(&OfferWallManager::RegisterCreditUpdateCallback)));
}

void OfferWallManager::RegisterCreditUpdateCallback(IAds* adsManager) {
    _adsManagerPromise = false;
    // The setting is checked again because it may have been switched off during the wait, which
    // switching off does not cancel.
    if (adsManager != nullptr && _allowAsyncCreditUpdates)
        adsManager->OnOfferWallCurrencyChangeSignal().AddListener(ChangeListener());
}

void OfferWallManager::UnregisterCreditUpdateCallback() {
    if (IAds* ads = Service<IAds>()) ads->OnOfferWallCurrencyChangeSignal().RemoveListener(ChangeListener());
}

void OfferWallManager::Start() {
    // The setting can be loaded through Fields without passing the setter, so registration for it
    // happens here.
    if (_allowAsyncCreditUpdates) RegisterCreditUpdateCallback();
}

void OfferWallManager::OnDestroy() {
    // A wait still pending is withdrawn so that the callback cannot reach a destroyed object; the
    // callback is bound in the same way as at registration so that it matches.
    if (_adsManagerPromise)
        AGame::WhenService<IAds>()->RemoveListener(AdsCallback::Bind(
            this, static_cast<void (OfferWallManager::*)(IAds*)>(&OfferWallManager::RegisterCreditUpdateCallback)));
    UnregisterCreditUpdateCallback();
    AService<IOfferWallManager>::OnDestroy();
}

} // namespace quarnis
