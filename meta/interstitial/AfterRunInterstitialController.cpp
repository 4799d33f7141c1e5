/*
 * Decides whether an interstitial may follow a run, and shows it. Awake registers the service and
 * waits for the ads service, whose rewarded video results then raise a counter.
 * TryShowInterstitial first asks WillInterstitialShow, and only an advert really shown resets the
 * counter and restarts the cooldown.
 */
#include "meta/interstitial/AfterRunInterstitialController.h"

#include "runs/rundata/RunDataManager.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"
#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AfterRunInterstitialController, "Quarnis.AfterRunInterstitialController", "Quarnis",
                     engine::ScriptBehaviour);

namespace {

using ResultSignal = base::signals::Signal<std::string, bool>;
using AdsCallback = base::runtime::Delegate<void(IAds*)>;

} // namespace

void AfterRunInterstitialController::Awake() {
    RegisterService<IAfterRunInterstitial>(this);
    AGame::WhenService<IAds>()->Then(AdsCallback::Bind(this, &AfterRunInterstitialController::WatchAds));
}

void AfterRunInterstitialController::OnDestroy() {
    UnregisterService<IAfterRunInterstitial>(this);
    AGame::WhenService<IAds>()->RemoveListener(AdsCallback::Bind(this, &AfterRunInterstitialController::WatchAds));
    // Detaches only while the registry still holds the same ads service; otherwise the stored
    // pointer may no longer be valid.
    if (_ads != nullptr && Service<IAds>() == _ads)
        _ads->OnRewardedVideoResultSignal().RemoveListener(
            ResultSignal::Callback::Bind(this, &AfterRunInterstitialController::OnRewardedVideoResult));
    _ads = nullptr;
}

void AfterRunInterstitialController::WatchAds(IAds* ads) {
    // Being told of the same service twice must not add a second listener, or each video would
    // count double.
    if (ads == nullptr || ads == _ads) return;
    _ads = ads;
    ads->OnRewardedVideoResultSignal().AddListener(
        ResultSignal::Callback::Bind(this, &AfterRunInterstitialController::OnRewardedVideoResult));
}

// The location is ignored, so a finished rewarded video counts wherever it was offered.
void AfterRunInterstitialController::OnRewardedVideoResult(std::string, bool finished) {
    if (finished) ++_adsSinceInterest;
}

bool AfterRunInterstitialController::WillInterstitialShow() {
    if (!SaveData::IsLoaded() || SaveData::AppData()->BoughtAnyIAP()) return false;
    // With a limit of 3, two finished videos still allow an interstitial and the third blocks it
    // until the counter is reset; a limit of 0 always blocks.
    if (!definition || !definition->Enabled() || _adsSinceInterest >= definition->AdsCooldown()) return false;
    if (cooldownTimer != nullptr && cooldownTimer->IsRunning()) return false;
    const auto* runData = Service<RunDataManager>();
    // Strictly less: with a value of 3 the fourth started run is the first that qualifies.
    return runData != nullptr && definition->InitialRunCountCooldown() < runData->RunStartCount();
}

bool AfterRunInterstitialController::TryShowInterstitial() {
    if (!WillInterstitialShow()) return false;
    auto* ads = Service<IAds>();
    // When no advert is ready the counter and timer stay untouched, so a later run can try again.
    if (ads == nullptr || !ads->ShowInterstitialIfReady(AD_ID)) return false;
    _adsSinceInterest = 0;
    if (cooldownTimer != nullptr) {
        cooldownTimer->ExpireTimer(true, false);
        cooldownTimer->StartTimer(definition->CooldownTime());
    }
    return true;
}

} // namespace quarnis
