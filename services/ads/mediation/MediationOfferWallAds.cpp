/*
 * Shows the SDK's offer wall and reports the credits earned on it. Opened, closed and show-failed
 * events keep _offerWallOpened in step and drive the visibility signal. A credit answer is parsed
 * into a report, which goes to the currency signal and then to the promise handed out by
 * GetCurrencyUpdate, if one is waiting. Initialize must come first, because until then no listener
 * is attached and IsLoaded stays false.
 */
#include "services/ads/mediation/MediationOfferWallAds.h"

#include "services/ads/mediation/MainThreadHandoff.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "platform/sdk/ads/Mediation.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(MediationOfferWallAds, "Vanto.Ads.MediationOfferWallAds", "Vanto", engine::ScriptBehaviour);

using platform::sdk::ads::CreditDictionary;
using platform::sdk::ads::CreditValue;
using platform::sdk::ads::Mediation;
using platform::sdk::ads::MediationError;

namespace {

// Accepts text that is a whole number from its first character to its last. "120" gives 120 and
// "-5" gives -5; "12.5" stops at the point, short of the end, and throws, as do empty text, a
// leading plus sign or space, and a number too large for 64 bits.
std::int64_t ParseCredits(const std::string& entry, const CreditValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (text == nullptr) throw std::invalid_argument("the offer wall's entry \"" + entry + "\" is not text");
    std::int64_t parsed = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, parsed);
    if (text->empty() || ec != std::errc() || ptr != end)
        throw std::invalid_argument("the offer wall's entry \"" + entry + "\" holds \"" + *text +
                                    "\", not a whole number of credits");
    return parsed;
}

} // namespace

// The report holds exactly one update, whatever the dictionary contains. Entries "credits" = "50"
// and "totalCredits" = "120" give Change 50 and Total 120. A missing entry leaves its zero, and
// entries with other names are skipped without being parsed.
std::vector<OfferWallCurrencyUpdate> MediationOfferWallAds::ProcessCurrencies(const CreditDictionary& credits) {
    std::vector<OfferWallCurrencyUpdate> report{OfferWallCurrencyUpdate("credits", 0, 0)};
    for (const auto& [entry, value] : credits) {
        if (entry == "credits") report.front().Change = ParseCredits(entry, value);
        if (entry == "totalCredits") report.front().Total = ParseCredits(entry, value);
    }
    return report;
}

// One update with Change 50 and Total 120 prints as "[credits-Change:50 Total:120]"; further ones
// follow after a comma without a space, and an empty list gives "[]".
std::string MediationOfferWallAds::PrintCurrencyUpdates(const std::vector<OfferWallCurrencyUpdate>& currencyUpdates) {
    std::string text = "[";
    for (std::size_t i = 0; i < currencyUpdates.size(); ++i) {
        if (i > 0) text += ",";
        const OfferWallCurrencyUpdate& update = currencyUpdates[i];
        text +=
            update.CurrencyID + "-Change:" + std::to_string(update.Change) + " Total:" + std::to_string(update.Total);
    }
    return text + "]";
}

// Sent in Awake, ahead of the initialisation that the provider makes in its Start.
void MediationOfferWallAds::Awake() { Mediation::SetClientSideCallbacks(ClientSideCallbacks); }

void MediationOfferWallAds::Subscribe(bool subscribe) {
    auto& events = Mediation::OfferWall();
    const auto available = base::signals::Signal<bool>::Callback::Bind(this, &MediationOfferWallAds::OnAvailable);
    const auto opened = base::signals::Signal<>::Callback::Bind(this, &MediationOfferWallAds::OnOpened);
    const auto closed = base::signals::Signal<>::Callback::Bind(this, &MediationOfferWallAds::OnClosed);
    const auto failed =
        base::signals::Signal<MediationError>::Callback::Bind(this, &MediationOfferWallAds::OnShowFailed);
    const auto credited =
        base::signals::Signal<CreditDictionary>::Callback::Bind(this, &MediationOfferWallAds::OnCredited);
    const auto creditsFailed =
        base::signals::Signal<MediationError>::Callback::Bind(this, &MediationOfferWallAds::OnCreditsFailed);
    if (subscribe) {
        events.Available.AddListener(available);
        events.Opened.AddListener(opened);
        events.Closed.AddListener(closed);
        events.ShowFailed.AddListener(failed);
        events.Credited.AddListener(credited);
        events.CreditsFailed.AddListener(creditsFailed);
    } else {
        events.Available.RemoveListener(available);
        events.Opened.RemoveListener(opened);
        events.Closed.RemoveListener(closed);
        events.ShowFailed.RemoveListener(failed);
        events.Credited.RemoveListener(credited);
        events.CreditsFailed.RemoveListener(creditsFailed);
    }
    _subscribed = subscribe;
}

void MediationOfferWallAds::Initialize(const std::string& appID) {
    if (!_subscribed) Subscribe(true);
    Mediation::Init(appID, {platform::sdk::ads::AdUnit::OfferWall});
    _initialized = true;
}

// Before Initialize, and again after OnDestroy, the answer is false without asking the SDK.
bool MediationOfferWallAds::IsLoaded() const { return _initialized && Mediation::IsOfferWallAvailable(); }

bool MediationOfferWallAds::ShowIfReady(const std::string& placementID) {
    // Refused while a wall is open, so the placement stored for it is not overwritten.
    if (!IsLoaded() || _offerWallOpened) return false;
    _currentPlacementID = placementID;
    // An empty placement selects the SDK call that names none.
    if (placementID.empty()) {
        Mediation::ShowOfferWall();
    } else {
        Mediation::ShowOfferWall(placementID);
    }
    return true;
}

OfferWallCurrencyPromisePtr MediationOfferWallAds::GetCurrencyUpdate() {
    // Callers that ask while a query is pending share its promise, and the first answer settles it
    // for all of them. Each call still sends its own query to the SDK.
    if (!_currencyUpdatePromise) _currencyUpdatePromise = std::make_shared<OfferWallCurrencyPromise>();
    // Kept first: the SDK may answer within the call.
    const OfferWallCurrencyPromisePtr pending = _currencyUpdatePromise;
    Mediation::GetOfferWallCredits();
    // If the answer came within the call, the member is already null, but this copy still holds
    // the settled promise for the caller.
    return pending;
}

void MediationOfferWallAds::OnAvailable(bool available) {
    OnMainThread(this,
                 [available](MediationOfferWallAds& unit) { unit._onOfferWallLoadedChangeSignal.Dispatch(available); });
}

void MediationOfferWallAds::OnOpened() {
    OnMainThread(this, [](MediationOfferWallAds& unit) {
        // Set before the dispatch, so a listener that calls ShowIfReady is refused while the wall
        // is open.
        unit._offerWallOpened = true;
        unit._onOfferWallVisibleChangeSignal.Dispatch(true);
    });
}

void MediationOfferWallAds::OnClosed() {
    OnMainThread(this, [](MediationOfferWallAds& unit) { unit.HandleClosed(); });
}

void MediationOfferWallAds::OnShowFailed(MediationError) {
    // A failed show ends like a close, so visibility listeners get false even when no true came
    // before it.
    OnMainThread(this, [](MediationOfferWallAds& unit) { unit.HandleClosed(); });
}

void MediationOfferWallAds::HandleClosed() {
    // State is reset before listeners are told, so one of them may ask for the wall again at once.
    _currentPlacementID.clear();
    _offerWallOpened = false;
    _onOfferWallVisibleChangeSignal.Dispatch(false);
}

void MediationOfferWallAds::OnCredited(CreditDictionary credits) {
    // The closure takes over the dictionary, as it may run after this method has returned.
    OnMainThread(this, [credits = std::move(credits)](MediationOfferWallAds& unit) { unit.HandleCredited(credits); });
}

void MediationOfferWallAds::HandleCredited(const CreditDictionary& credits) {
    std::vector<OfferWallCurrencyUpdate> report;
    try {
        // The whole dictionary is parsed before anyone is told. One bad entry therefore rejects
        // the report: the currency signal stays silent and a waiting query fails with the parser's
        // message.
        report = ProcessCurrencies(credits);
    } catch (const std::invalid_argument& e) {
        engine::Log::Error(std::string("[MediationOfferWallAds] ") + e.what(), this);
        FailPendingQuery(e.what());
        return;
    }
    // The signal goes out even when no query is waiting, as credits can arrive unasked. It must
    // come before the promise, which takes the report by move.
    _onOfferWallCurrencyChangeSignal.Dispatch(report);
    // The member is emptied before the promise is fulfilled, so code that reacts by calling
    // GetCurrencyUpdate gets a new promise and not the one just settled.
    if (OfferWallCurrencyPromisePtr pending = std::exchange(_currencyUpdatePromise, nullptr))
        pending->Fulfil(std::move(report));
}

void MediationOfferWallAds::OnCreditsFailed(MediationError error) {
    OnMainThread(this,
                 [error = std::move(error)](MediationOfferWallAds& unit) { unit.FailPendingQuery(error.description); });
}

void MediationOfferWallAds::FailPendingQuery(const std::string& message) {
    // Does nothing when no query is waiting; otherwise the member is emptied first, for the same
    // reason as on success.
    if (OfferWallCurrencyPromisePtr pending = std::exchange(_currencyUpdatePromise, nullptr)) pending->Fail(message);
}

void MediationOfferWallAds::OnDestroy() {
    // Once dropped, a signal has no listeners left, and a dispatch does nothing unless someone
    // requests the signal again.
    _onOfferWallLoadedChangeSignal.Drop();
    _onOfferWallVisibleChangeSignal.Drop();
    _onOfferWallCurrencyChangeSignal.Drop();
    if (_subscribed) Subscribe(false);
    _initialized = false;
}

} // namespace quarnis
