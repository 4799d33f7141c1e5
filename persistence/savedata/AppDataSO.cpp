/*
 * Changes and queries the player's app-level record in memory, and raises a dirty flag that tells
 * the storage when to write. Most changes wait for the end of the frame, while in-app purchases
 * and special-offer purchases ask for an immediate write. Lookups leave the maps untouched and
 * answer a missing entry with false, zero or null. The timed chests are a separate object that
 * reports its changes through a callback bound to this one, so each place that makes or receives
 * such a state must bind it.
 */
#include "persistence/savedata/AppDataSO.h"

#include "persistence/savedata/IGameModeService.h"

#include "core/services/Services.h"

#include <algorithm>
#include <utility>

namespace quarnis {

// Registers the KeptJson converter before this object can be read or written, since the old bonus
// bank field is of that type.
AppDataSO::AppDataSO() { KeptJson::RegisterConverter(); }

// The callback holds this object's address, so a chest state must not report changes after this
// object is gone.
std::shared_ptr<TimedChestsSO> AppDataSO::NewTimedChests() {
    return std::make_shared<TimedChestsSO>(TimedChestsSO::DirtyCallback::Bind(this, &AppDataSO::SetDirtyFromChests));
}

// Values of a new save. Fields not assigned here, such as the purchase and offer history, keep
// what they held.
void AppDataSO::WriteDefaults() {
    _currentDailyRewardIndex = -1;
    _appOpenCount = 0;
    _musicOn = true;
    _soundOn = true;
    _dailyRewNotifEnabled = true;
    _videoAdsOff = false;
    _tutorialCompleted = false;
    _ratedApp = false;
    _rateWindowOfferedTimes = 0;
    _dailyPouchClaimedFirstTime = false;
    _weeklyPouchClaimedFirstTime = false;
    // Replaces the state instead of clearing it, so a reference obtained earlier from
    // TimedChests() must not be used afterwards.
    _timedChestsSO = NewTimedChests();
    _timedChestsConfig.clear();
    _screensOpened.clear();
    _numTimedChestsDropped = 0;
    _largeSupplyDayCount = 0;
    _smallSupplyGiven = false;
    _playerName.clear();
    _subscriptionExpirations.clear();
    _sessionRecordingEnabled.reset();
    _playedVersions.clear();
    // A negative tier reads as already migrated, so a new save has no old battle pass to move.
    _currentBattlePassTier = -1;
    _completedTutorialFlags.clear();
    _chapterPackPopupDeathCounter = 0;
    _backendClientID.clear();
    _registrationDisplayed = false;
}

// A missing chest state stays null here; TimedChests() makes and binds one when it is first asked
// for.
void AppDataSO::OnLoaded() {
    // A state read from the file was made by the reader, without the way back to this object.
    if (_timedChestsSO)
        _timedChestsSO->SetDirtyCallback(TimedChestsSO::DirtyCallback::Bind(this, &AppDataSO::SetDirtyFromChests));
}

void AppDataSO::SetPlayerName(std::string value) {
    _playerName = std::move(value);
    SetDirty(DirtyFlag::OnEndOfFrame);
}

// Keeps the list free of equal versions, in the order they were first registered. Registering the
// same version twice gives true, then false, and only the first call marks the object dirty.
bool AppDataSO::TryRegisterPlayedVersion(const Version& version) {
    if (HasPlayedVersion(version)) return false;
    _playedVersions.push_back(version);
    SetDirty(DirtyFlag::OnEndOfFrame);
    return true;
}

bool AppDataSO::HasPlayedVersion(const Version& version) const {
    return std::any_of(_playedVersions.begin(), _playedVersions.end(),
                       [&](const Version& played) { return played == version; });
}

bool AppDataSO::HasPlayedVersion(const Version& version, Version::Category lowestTested) const {
    return std::any_of(_playedVersions.begin(), _playedVersions.end(),
                       [&](const Version& played) { return played.CompareTo(version, lowestTested) == 0; });
}

bool AppDataSO::HasPlayedVersionSatisfying(const std::function<bool(const Version&)>& predicate) const {
    // The test for an empty function comes first because calling one would throw
    // std::bad_function_call.
    return predicate && std::any_of(_playedVersions.begin(), _playedVersions.end(), predicate);
}

void AppDataSO::SetAppOpenCount(int value) {
    _appOpenCount = value;
    // The first open (value 1) never completes the tutorial. With value 2 and the tutorial
    // unfinished the service is asked to complete it; if there is no service the count is still
    // stored, and a later call tries again.
    if (value > 1 && !_tutorialCompleted) {
        if (auto* gameModes = Service<IGameModeService>()) gameModes->SetTutorialCompleted();
    }
    SetDirty(DirtyFlag::OnEndOfFrame);
}

// The map creates a missing counter at zero, so the first opening of a window gives 1.
void AppDataSO::RegisterScreensOpened(const std::string& window) { ++_screensOpened[window]; }

int AppDataSO::TryGetScreensOpened(const std::string& window) const {
    const auto found = _screensOpened.find(window);
    return found != _screensOpened.end() ? found->second : 0;
}

bool AppDataSO::IsTutorialFlagCompleted(const std::string& flag) const {
    return std::find(_completedTutorialFlags.begin(), _completedTutorialFlags.end(), flag) !=
           _completedTutorialFlags.end();
}

void AppDataSO::SetTutorialFlagCompleted(const std::string& flag, bool completed) {
    if (completed) {
        if (!IsTutorialFlagCompleted(flag)) _completedTutorialFlags.push_back(flag);
    } else {
        // ClearTutorialFlag raises the dirty flag itself, hence the early return.
        ClearTutorialFlag(flag);
        return;
    }
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void AppDataSO::ClearTutorialFlag(const std::string& flag) {
    const auto found = std::find(_completedTutorialFlags.begin(), _completedTutorialFlags.end(), flag);
    // Removing one match is enough because SetTutorialFlagCompleted does not add a flag twice. The
    // check is needed, as erasing end() is undefined.
    if (found != _completedTutorialFlags.end()) _completedTutorialFlags.erase(found);
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void AppDataSO::ClearAllTutorialFlags() {
    _completedTutorialFlags.clear();
    SetDirty(DirtyFlag::OnEndOfFrame);
}

// The first purchase stores a default record; only later purchases of the same product call
// AddClaim on it.
void AppDataSO::RegisterIAPBought(const std::string& productId) {
    const auto found = _iapBought.find(productId);
    if (found != _iapBought.end()) {
        found->second.AddClaim();
    } else {
        _iapBought.emplace(productId, IAPInfo{});
    }
    SetDirty(DirtyFlag::Immediate);
}

bool AppDataSO::TryGetIAPBought(const std::string& offerId) const {
    const auto found = _iapBought.find(offerId);
    return found != _iapBought.end() && found->second.WasClaimed();
}

// True means that a date is stored, not that it lies in the future; the caller compares it with
// the current time.
bool AppDataSO::TryGetSubscriptionExpiration(const std::string& productID, DateTime& date) const {
    const auto found = _subscriptionExpirations.find(productID);
    if (found == _subscriptionExpirations.end()) {
        date = DateTime::MinValue;
        return false;
    }
    date = found->second;
    return true;
}

void AppDataSO::SetSubscriptionExpiration(const std::string& productID, DateTime date) {
    _subscriptionExpirations[productID] = date;
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void AppDataSO::ClearAllSubscriptions() {
    _subscriptionExpirations.clear();
    SetDirty(DirtyFlag::OnEndOfFrame);
}

std::map<std::string, Vanto::DataStructures::UDateTime> AppDataSO::SubscriptionExpirationsLookUp() const {
    std::map<std::string, Vanto::DataStructures::UDateTime> copy;
    for (const auto& [id, date] : _subscriptionExpirations) copy.emplace(id, Vanto::DataStructures::UDateTime(date));
    return copy;
}

bool AppDataSO::TryGetConditionalOfferLastBoughtTimeStamp(const std::string& offerId, DateTime& date) const {
    const auto found = _boughtConditionalOfferTimeStamps.find(offerId);
    // The empty list must be caught here, since max_element would return end() and the dereference
    // below would be invalid.
    if (found == _boughtConditionalOfferTimeStamps.end() || found->second.empty()) {
        date = DateTime::MinValue;
        return false;
    }
    // Dates come from callers and may be out of order, so the largest is searched for: days 5, 9
    // and 7 give day 9, not the last one added.
    date = *std::max_element(found->second.begin(), found->second.end(),
                             [](const DateTime& a, const DateTime& b) { return a.CompareTo(b) < 0; });
    return true;
}

void AppDataSO::SetConditionalOfferBoughtTimeStamp(const std::string& offerId, DateTime date) {
    _boughtConditionalOfferTimeStamps[offerId].push_back(date);
    SetDirty(DirtyFlag::OnEndOfFrame);
}

namespace {

// Shared by the bought, shown and started lookups. The date is written in both cases, so a caller
// never sees its old content.
bool TryGetDate(const std::map<std::string, base::runtime::DateTime>& dates, const std::string& id,
                base::runtime::DateTime& date) {
    const auto found = dates.find(id);
    if (found == dates.end()) {
        date = base::runtime::DateTime::MinValue;
        return false;
    }
    date = found->second;
    return true;
}

} // namespace

bool AppDataSO::TryGetSpecialOfferLastBoughtTime(const std::string& offerId, DateTime& date) const {
    return TryGetDate(_boughtSpecialOfferTimeStamps, offerId, date);
}

// Two purchases of one offer leave a single date, the later one, and a count of 2.
void AppDataSO::RegisterSpecialOfferBought(const std::string& offerId) {
    _boughtSpecialOfferTimeStamps[offerId] = DateTime::Now();
    ++_numTimesSpecialOfferBought[offerId];
    SetDirty(DirtyFlag::Immediate);
}

int AppDataSO::GetNumTimesSpecialOfferBought(const std::string& offerId) const {
    const auto found = _numTimesSpecialOfferBought.find(offerId);
    return found != _numTimesSpecialOfferBought.end() ? found->second : 0;
}

int AppDataSO::GetTotalTimesSpecialOfferBought() const {
    int total = 0;
    for (const auto& [id, count] : _numTimesSpecialOfferBought) total += count;
    return total;
}

bool AppDataSO::TryGetSpecialOfferLastShownTime(const std::string& offerId, DateTime& date) const {
    return TryGetDate(_shownSpecialOfferTimeStamps, offerId, date);
}

void AppDataSO::RegisterSpecialOfferShown(const std::string& offerId) {
    // The clock is read once so that the offer's own time and the overall last time are identical.
    const DateTime now = DateTime::Now();
    _shownSpecialOfferTimeStamps[offerId] = now;
    _lastShownSpecialOfferTime = now;
    SetDirty(DirtyFlag::OnEndOfFrame);
}

bool AppDataSO::TryGetSpecialOfferLastStartedTime(const std::string& offerId, DateTime& date) const {
    return TryGetDate(_startedSpecialOfferTimeStamps, offerId, date);
}

void AppDataSO::RegisterSpecialOfferStarted(const std::string& offerId) {
    const DateTime now = DateTime::Now();
    _startedSpecialOfferTimeStamps[offerId] = now;
    _lastStartedSpecialOfferTime = now;
    SetDirty(DirtyFlag::OnEndOfFrame);
}

TimedChestsSO& AppDataSO::TimedChests() {
    if (!_timedChestsSO) _timedChestsSO = NewTimedChests();
    return *_timedChestsSO;
}

// Points into the map: valid until the chest is unregistered or the defaults are written, and it
// shows a new offer id if the chest is registered again.
const std::string* AppDataSO::GetChestsOfferConfig(const std::string& chestId) const {
    const auto found = _timedChestsConfig.find(chestId);
    return found != _timedChestsConfig.end() ? &found->second : nullptr;
}

// Counts drops, not stored chests: registering one chest twice and then unregistering it leaves no
// entry but raises the counter by 2.
void AppDataSO::RegisterChestOffer(const std::string& chestId, const std::string& offerId) {
    _timedChestsConfig[chestId] = offerId;
    ++_numTimedChestsDropped;
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void AppDataSO::UnRegisterChestOffer(const std::string& chestId) {
    if (_timedChestsConfig.erase(chestId) > 0) SetDirty(DirtyFlag::OnEndOfFrame);
}

void AppDataSO::SetBackendClientID(std::string value) {
    _backendClientID = std::move(value);
    SetDirty(DirtyFlag::OnEndOfFrame);
}

// Discards the old battle pass, so its fields must be copied out before this call. The tier of -1
// is the mark that IsBattlePassMigrated tests.
void AppDataSO::SetBattlePassDataMigrated() {
    _currentBattlePassTier = -1;
    _currentSeasonId.reset();
    _purchasedSeasons.clear();
    _battlePassBonusBankBuffer.reset();
    _battlePassTierStates.clear();
    _hasSeenLatestSeason = false;
    _currentBattlePassKilledEnemies = 0;
    // Written, or the next launch would copy the old fields over the progress made since.
    SetDirty(DirtyFlag::OnEndOfFrame);
}

} // namespace quarnis
