/*
 * Holds app-level state as plain fields behind getters and setters, with one visitor method that
 * names each stored field for the JSON form. Most simple setters go through Set, which assigns and
 * then raises a dirty flag; changes to lists and maps do the same in their own methods. The timed
 * chests live in a shared sub-object that reports back through SetDirtyFromChests. After a load,
 * OnLoaded has to run before changes to those chests can reach this object.
 */
#pragma once
// The save object of the "appdata" storage: the player's settings and app-level history (sound,
// tutorial progress, name, played versions, advert and daily-reward counters, subscriptions, purchases
// and offers, the timed chests, the backend registration) and the fields of the older battle pass.
// Every change that must persist raises the dirty flag that says when the storage is written; the
// JSON form is exactly the fields listed in JsonMembers.

#include "meta/records/BattlePassTierData.h"
#include "meta/records/TimedChestsSO.h"
#include "persistence/storage/AJsonSaveObjectDirty.h"
#include "persistence/storage/DirtyFlag.h"
#include "persistence/storage/KeptJson.h"
#include "services/records/IAPInfo.h"

#include "core/data/UDateTime.h"
#include "core/data/Version.h"

#include "base/runtime/DateTime.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis {

// Its address matters: the chest state's callback is bound to it. A copy would share the same
// chest state, and changes there would still be reported to the original object.
class AppDataSO : public AJsonSaveObjectDirty {
public:
    using Version = Vanto::Core::Versions::Version;
    using DateTime = base::runtime::DateTime;

    AppDataSO();

    // Differs from the field initializers below: music, sound and the daily reward notice start as
    // false there and are turned on here.
    void WriteDefaults() override;
    // Binds the chest state that came from the file to this object; without it, chest changes
    // would not mark this save dirty.
    void OnLoaded() override;

    // ---- Settings and app history ----
    bool MusicOn() const { return _musicOn; }
    void SetMusicOn(bool value) { Set(_musicOn, value); }
    bool SoundOn() const { return _soundOn; }
    void SetSoundOn(bool value) { Set(_soundOn, value); }
    const std::string& PlayerName() const { return _playerName; }
    void SetPlayerName(std::string value);
    // Refers to the live list. TryRegisterPlayedVersion may reallocate it, so don't hold iterators
    // or element references across that call.
    const std::vector<Version>& PlayedVersions() const { return _playedVersions; }
    // False when an equal version is stored; else appends it and marks dirty.
    bool TryRegisterPlayedVersion(const Version& version);
    // Exact equality, the same test that TryRegisterPlayedVersion uses to refuse duplicates.
    bool HasPlayedVersion(const Version& version) const;
    // Some stored version equals the version when compared down to lowestTested.
    bool HasPlayedVersion(const Version& version, Version::Category lowestTested) const;
    // Stops at the first version that the predicate accepts. An empty predicate or an empty list
    // gives false.
    bool HasPlayedVersionSatisfying(const std::function<bool(const Version&)>& predicate) const;
    bool IsLegacyUser() const { return _isLegacyUser; }
    void SetIsLegacyUser(bool value) { Set(_isLegacyUser, value); }
    int AppOpenCount() const { return _appOpenCount; }
    // Above 1 with the tutorial not completed: the worlds service marks the tutorial completed.
    void SetAppOpenCount(int value);
    bool UserMigrated() const { return _userMigrated; }
    void SetUserMigrated(bool value) { _userMigrated = value; }
    bool BrokenUpdateDeletedTalentsUserFlag() const { return _brokenUpdateDeletedTalentsUserFlag; }
    void SetBrokenUpdateDeletedTalentsUserFlag(bool value) { Set(_brokenUpdateDeletedTalentsUserFlag, value); }
    bool RatedApp() const { return _ratedApp; }
    void SetRatedApp(bool value) { Set(_ratedApp, value); }
    int RateWindowOfferedTimes() const { return _rateWindowOfferedTimes; }
    void SetRateWindowOfferedTimes(int value) { Set(_rateWindowOfferedTimes, value); }
    // No value: not decided yet.
    std::optional<bool> SessionRecordingEnabled() const { return _sessionRecordingEnabled; }
    // Passing no value puts the choice back to undecided, which is also what WriteDefaults does.
    void SetSessionRecordingEnabled(std::optional<bool> value) { Set(_sessionRecordingEnabled, value); }
    void RegisterScreensOpened(const std::string& window);
    // Gives 0 for a window that was never registered, without adding an entry.
    int TryGetScreensOpened(const std::string& window) const;

    // ---- Tutorial and rooms ----
    bool TutorialCompleted() const { return _tutorialCompleted; }
    void SetTutorialCompleted(bool value) { Set(_tutorialCompleted, value); }
    // Returns a copy, so a caller can loop over it while clearing flags on this object.
    std::vector<std::string> CompletedTutorialFlags() const { return _completedTutorialFlags; }
    bool IsTutorialFlagCompleted(const std::string& flag) const;
    // With completed false this removes the flag. Setting a flag that is already present adds
    // nothing but still marks the object dirty.
    void SetTutorialFlagCompleted(const std::string& flag, bool completed);
    void ClearTutorialFlag(const std::string& flag);
    void ClearAllTutorialFlags();
    int LastRoomEntered() const { return _lastRoomEntered; }
    void SetLastRoomEntered(int value) { Set(_lastRoomEntered, value); }
    int LastTutorialRoomEntered() const { return _lastTutorialRoomEntered; }
    // Asks for an immediate write, whereas the ordinary last room waits for the end of the frame.
    void SetLastTutorialRoomEntered(int value) { Set(_lastTutorialRoomEntered, value, DirtyFlag::Immediate); }

    // ---- Adverts, daily rewards and supplies ----
    bool VideoAdsOff() const { return _videoAdsOff; }
    // Uses the application-pause flag, as the count of watched adverts does, so a change here does
    // not ask for an end-of-frame write.
    void SetVideoAdsOff(bool value) { Set(_videoAdsOff, value, DirtyFlag::OnApplicationPause); }
    int NumRewardedAdsWatched() const { return _numRewardedAdsWatched; }
    void SetNumRewardedAdsWatched(int value) { Set(_numRewardedAdsWatched, value, DirtyFlag::OnApplicationPause); }
    // A new save starts at -1, so check the range before using this as an index.
    int CurrentDailyRewardIndex() const { return _currentDailyRewardIndex; }
    void SetCurrentDailyRewardIndex(int value) { Set(_currentDailyRewardIndex, value); }
    std::int64_t DailyRewardOpenedTicks() const { return _dailyRewardOpenedTicks; }
    void SetDailyRewardOpenedTicks(std::int64_t value) { Set(_dailyRewardOpenedTicks, value); }
    bool DailyRewNotifEnabled() const { return _dailyRewNotifEnabled; }
    void SetDailyRewNotifEnabled(bool value) { Set(_dailyRewNotifEnabled, value); }
    bool DailyPouchClaimedFirstTime() const { return _dailyPouchClaimedFirstTime; }
    void SetDailyPouchClaimedFirstTime(bool value) { Set(_dailyPouchClaimedFirstTime, value); }
    bool WeeklyPouchClaimedFirstTime() const { return _weeklyPouchClaimedFirstTime; }
    void SetWeeklyPouchClaimedFirstTime(bool value) { Set(_weeklyPouchClaimedFirstTime, value); }
    int LargeSupplyDayCount() const { return _largeSupplyDayCount; }
    void SetLargeSupplyDayCount(int value) { Set(_largeSupplyDayCount, value); }
    bool SmallSupplyGiven() const { return _smallSupplyGiven; }
    void SetSmallSupplyGiven(bool value) { Set(_smallSupplyGiven, value); }
    int ChapterPackPopupDeathCounter() const { return _chapterPackPopupDeathCounter; }
    void SetChapterPackPopupDeathCounter(int value) { Set(_chapterPackPopupDeathCounter, value); }

    // ---- Purchases, subscriptions and offers ----
    // Written at once: a purchase record must survive the app being killed.
    void RegisterIAPBought(const std::string& productId);
    // Needs both a record and its WasClaimed() to be true, so it can be false for a product that
    // BoughtAnyIAP already counts.
    bool TryGetIAPBought(const std::string& offerId) const;
    bool BoughtAnyIAP() const { return !_iapBought.empty(); }
    // On false the date is set to the minimum date. On true the date may already have passed, as
    // expired entries are not filtered out.
    bool TryGetSubscriptionExpiration(const std::string& productID, DateTime& date) const;
    void SetSubscriptionExpiration(const std::string& productID, DateTime date);
    void ClearAllSubscriptions();
    // A converted copy: changing it does not change the save, and it does not follow later
    // changes.
    std::map<std::string, Vanto::DataStructures::UDateTime> SubscriptionExpirationsLookUp() const;
    // The latest date of the offer's list; false and the minimum date when it has none.
    bool TryGetConditionalOfferLastBoughtTimeStamp(const std::string& offerId, DateTime& date) const;
    // Appends to the offer's history; earlier dates stay, and the lookup above picks the latest.
    void SetConditionalOfferBoughtTimeStamp(const std::string& offerId, DateTime date);
    bool TryGetSpecialOfferLastBoughtTime(const std::string& offerId, DateTime& date) const;
    // Written at once, like the in-app purchases.
    void RegisterSpecialOfferBought(const std::string& offerId);
    int GetNumTimesSpecialOfferBought(const std::string& offerId) const;
    // Sums the counts of all offers: one bought twice and another bought three times give 5, and
    // no purchases give 0.
    int GetTotalTimesSpecialOfferBought() const;
    bool TryGetSpecialOfferLastShownTime(const std::string& offerId, DateTime& date) const;
    // Updates the offer's own time and the overall last shown time together.
    void RegisterSpecialOfferShown(const std::string& offerId);
    bool TryGetSpecialOfferLastStartedTime(const std::string& offerId, DateTime& date) const;
    void RegisterSpecialOfferStarted(const std::string& offerId);
    std::optional<DateTime> LastShownSpecialOfferTime() const { return _lastShownSpecialOfferTime; }
    // Changes only the overall time; the times kept per offer stay as they are. Passing no value
    // clears it.
    void SetLastShownSpecialOfferTime(std::optional<DateTime> value) { Set(_lastShownSpecialOfferTime, value); }
    std::optional<DateTime> LastStartedSpecialOfferTime() const { return _lastStartedSpecialOfferTime; }
    void SetLastStartedSpecialOfferTime(std::optional<DateTime> value) { Set(_lastStartedSpecialOfferTime, value); }

    // ---- Timed chests ----
    // Made on first read when missing; it marks this object dirty itself.
    TimedChestsSO& TimedChests();
    // The offer id of the chest, or none.
    const std::string* GetChestsOfferConfig(const std::string& chestId) const;
    // A chest that is already registered gets the new offer id, and the drop counter rises again.
    void RegisterChestOffer(const std::string& chestId, const std::string& offerId);
    // Marks the object dirty only when an entry was removed, and leaves the drop counter as it is.
    void UnRegisterChestOffer(const std::string& chestId);
    int NumTimedChestsDropped() const { return _numTimedChestsDropped; }
    void SetNumTimedChestsDropped(int value) { Set(_numTimedChestsDropped, value); }

    // ---- Game backend ----
    bool RegistrationCompleted() const { return _registrationCompleted; }
    void SetRegistrationCompleted(bool value) { Set(_registrationCompleted, value); }
    bool RegistrationDisplayed() const { return _registrationDisplayed; }
    void SetRegistrationDisplayed(bool value) { Set(_registrationDisplayed, value); }
    const std::string& BackendClientID() const { return _backendClientID; }
    void SetBackendClientID(std::string value);

    // ---- The older battle pass (read only; moved into its own save once) ----
    const std::optional<std::string>& CurrentSeasonId() const { return _currentSeasonId; }
    const std::vector<std::string>& PurchasedSeasons() const { return _purchasedSeasons; }
    bool HasSeenLatestSeason() const { return _hasSeenLatestSeason; }
    int CurrentBattlePassTier() const { return _currentBattlePassTier; }
    // May be null, and is null after SetBattlePassDataMigrated.
    const std::shared_ptr<KeptJson>& BattlePassBonusBankBuffer() const { return _battlePassBonusBankBuffer; }
    int CurrentBattlePassKilledEnemies() const { return _currentBattlePassKilledEnemies; }
    const std::vector<BattlePassTierData>& BattlePassTierStates() const { return _battlePassTierStates; }
    // The sign of the tier doubles as the migration mark: -1 gives true, while 0, the field's
    // initial value, gives false and means the old data still has to be moved.
    bool IsBattlePassMigrated() const { return _currentBattlePassTier < 0; }
    // Clears the fields that the getters above return, so call it only after their values have
    // been copied.
    void SetBattlePassDataMigrated();

    // The strings are the keys in stored saves, and several differ from their field's name. A
    // field can be renamed freely, but changing a key cuts existing saves off from their value. A
    // new field persists only if it is added here.
    template <class V>
    void JsonMembers(V& v) {
        v("_musicOn", _musicOn);
        v("_soundOn", _soundOn);
        v("PlayerName", _playerName);
        v("_playedVersions", _playedVersions);
        v("_isLegacyUser", _isLegacyUser);
        v("_appOpenCount", _appOpenCount);
        v("_userMigrated", _userMigrated);
        v("_brokenUpdateDeletedTalentsUserFlag", _brokenUpdateDeletedTalentsUserFlag);
        v("_ratedApp", _ratedApp);
        v("_rateWindowOfferedTimes", _rateWindowOfferedTimes);
        v("_sessionRecordingEnabled", _sessionRecordingEnabled);
        v("OpenedScreens", _screensOpened);
        v("_tutorialCompleted", _tutorialCompleted);
        // Stored under a shorter key than the field's name, like the opened screens, the purchases
        // and the special offer counts.
        v("TutFlags", _completedTutorialFlags);
        v("_lastRoomEntered", _lastRoomEntered);
        v("_lastTutorialRoomEntered", _lastTutorialRoomEntered);
        v("_videoAdsOff", _videoAdsOff);
        v("_numRewardedAdsWatched", _numRewardedAdsWatched);
        v("_currentDailyRewardIndex", _currentDailyRewardIndex);
        v("_dailyRewardOpenedTicks", _dailyRewardOpenedTicks);
        v("_dailyRewNotifEnabled", _dailyRewNotifEnabled);
        v("_dailyPouchClaimedFirstTime", _dailyPouchClaimedFirstTime);
        v("_weeklyPouchClaimedFirstTime", _weeklyPouchClaimedFirstTime);
        v("_largeSupplyDayCount", _largeSupplyDayCount);
        v("_smallSupplyGiven", _smallSupplyGiven);
        v("_chapterPackPopupDeathCounter", _chapterPackPopupDeathCounter);
        v("IAPCounter", _iapBought);
        v("_subscriptionExpirations", _subscriptionExpirations);
        v("_boughtConditionalOfferTimeStamps", _boughtConditionalOfferTimeStamps);
        v("_boughtSpecialOfferTimeStamps", _boughtSpecialOfferTimeStamps);
        v("spec_count", _numTimesSpecialOfferBought);
        v("_shownSpecialOfferTimeStamps", _shownSpecialOfferTimeStamps);
        v("_startedSpecialOfferTimeStamps", _startedSpecialOfferTimeStamps);
        v("_lastShownSpecialOfferTime", _lastShownSpecialOfferTime);
        v("_lastStartedSpecialOfferTime", _lastStartedSpecialOfferTime);
        // The reader builds this object without its callback, which OnLoaded then supplies.
        v("TimedChestsOf", _timedChestsSO);
        v("timedChest_rewards", _timedChestsConfig);
        v("_numTimedChestsDropped", _numTimedChestsDropped);
        v("_registrationCompleted", _registrationCompleted);
        v("RegistrationDisplayed", _registrationDisplayed);
        v("BackendClientID", _backendClientID);
        v("_currentSeasonId", _currentSeasonId);
        v("_purchasedSeasons", _purchasedSeasons);
        v("_hasSeenLatestSeason", _hasSeenLatestSeason);
        v("_currentBattlePassTier", _currentBattlePassTier);
        v("_battlePassBonusBankBuffer", _battlePassBonusBankBuffer);
        v("_currentBattlePassKilledEnemies", _currentBattlePassKilledEnemies);
        v("_battlePassTierStates", _battlePassTierStates);
    }

private:
    // Does not compare old and new, so setting an equal value also marks the object dirty. The
    // assignment comes first, so the new value is in place when the flag is raised. Field and
    // value types are deduced separately and need only be assignable.
    template <class F, class T>
    void Set(F& field, const T& value, DirtyFlag flag = DirtyFlag::OnEndOfFrame) {
        field = value;
        SetDirty(flag);
    }
    // Target of the chest callback; passes on the flag the chests chose, so they decide how soon
    // their change is written.
    void SetDirtyFromChests(DirtyFlag flag) { SetDirty(flag); }
    // The single place that makes a chest state, so one made by this object is always bound to it.
    std::shared_ptr<TimedChestsSO> NewTimedChests();

    bool _musicOn = false;
    bool _soundOn = false;
    std::string _playerName;
    std::vector<Version> _playedVersions;
    bool _isLegacyUser = false;
    int _appOpenCount = 0;
    bool _userMigrated = false;
    bool _brokenUpdateDeletedTalentsUserFlag = false;
    bool _ratedApp = false;
    int _rateWindowOfferedTimes = 0;
    // Three states: no value, true and false. Test has_value() before reading it, as no value is
    // not the same as a refusal.
    std::optional<bool> _sessionRecordingEnabled;
    std::map<std::string, int> _screensOpened;

    bool _tutorialCompleted = false;
    std::vector<std::string> _completedTutorialFlags;
    int _lastRoomEntered = 0;
    int _lastTutorialRoomEntered = 0;

    bool _videoAdsOff = false;
    int _numRewardedAdsWatched = 0;
    int _currentDailyRewardIndex = 0;
    std::int64_t _dailyRewardOpenedTicks = 0;
    bool _dailyRewNotifEnabled = false;
    bool _dailyPouchClaimedFirstTime = false;
    bool _weeklyPouchClaimedFirstTime = false;
    int _largeSupplyDayCount = 0;
    bool _smallSupplyGiven = false;
    int _chapterPackPopupDeathCounter = 0;

    // Keyed by product id. RegisterIAPBought adds to it, and no method here removes an entry.
    std::map<std::string, IAPInfo> _iapBought;
    std::map<std::string, DateTime> _subscriptionExpirations;
    // Keeps every purchase date of an offer, while the special offers below keep only the latest
    // date and a separate count.
    std::map<std::string, std::vector<DateTime>> _boughtConditionalOfferTimeStamps;
    std::map<std::string, DateTime> _boughtSpecialOfferTimeStamps;
    // Raised together with the purchase date in RegisterSpecialOfferBought; keep the two in step.
    std::map<std::string, int> _numTimesSpecialOfferBought;
    std::map<std::string, DateTime> _shownSpecialOfferTimeStamps;
    std::map<std::string, DateTime> _startedSpecialOfferTimeStamps;
    std::optional<DateTime> _lastShownSpecialOfferTime;
    std::optional<DateTime> _lastStartedSpecialOfferTime;

    // Null until the defaults are written, a load fills it or TimedChests() is called, so go
    // through that method instead of reading the field.
    std::shared_ptr<TimedChestsSO> _timedChestsSO;
    // Maps a chest id to its offer id, with at most one offer per chest.
    std::map<std::string, std::string> _timedChestsConfig;
    int _numTimedChestsDropped = 0;

    bool _registrationCompleted = false;
    bool _registrationDisplayed = false;
    std::string _backendClientID;

    std::optional<std::string> _currentSeasonId;
    std::vector<std::string> _purchasedSeasons;
    bool _hasSeenLatestSeason = false;
    // Starts at 0, which reads as not migrated; WriteDefaults and SetBattlePassDataMigrated set it
    // to -1.
    int _currentBattlePassTier = 0;
    std::shared_ptr<KeptJson> _battlePassBonusBankBuffer;
    int _currentBattlePassKilledEnemies = 0;
    std::vector<BattlePassTierData> _battlePassTierStates;
};

} // namespace quarnis
