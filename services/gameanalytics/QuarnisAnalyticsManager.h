#pragma once
// The game's analytics service: once the game has loaded it turns every game-wide event object that
// the game triggers on its event aggregator into one named event with a fixed, ordered list of
// parameters, keeps the wallet and world-progress user properties up to date, logs the result of every
// rewarded video and counts the screens opened. Game code never calls it to report an event.
//
// A handler that cannot build its event logs one error naming the event and logs nothing; nothing
// leaves through the trigger that raised it.

#include "services/analytics/BaseAnalyticsManager.h"

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/records/CurrencyChange.h"
#include "economy/records/CurrencyID.h"

#include "engine/routines/Routine.h"

#include <string>
#include <vector>

namespace quarnis {

class EventBattlePass;
class EventEventFinished;
class EventItemUpgraded;
class EventLoading;
class EventNewPlayer;
class EventPurchaseCompleted;
class EventRewardCollected;
class EventRunFinished;
class EventRunStarted;
class EventTutorial;
class EventTutorialStepStarted;
class ScreenDetail;

class QuarnisAnalyticsManager : public BaseAnalyticsManager {
public:
    static constexpr const char* kVideoAdWatched = "video_ad_watched";
    static constexpr const char* kVideoAdCancel = "video_ad_cancel";
    static constexpr const char* kUserAction = "userAction";
    static constexpr const char* kRewardCollected = "rewardCollected";
    static constexpr const char* kBattlePass = "battlePass";
    static constexpr const char* kPurchaseCompleted = "purchaseCompleted";
    static constexpr const char* kItemUpgrade = "itemUpgrade";
    static constexpr const char* kRunStarted = "runStarted";
    static constexpr const char* kRunFinished = "runFinished";
    static constexpr const char* kTutorial = "tutorial";
    static constexpr const char* kLoading = "loading";
    static constexpr const char* kEventFinished = "eventFinished";
    static constexpr const char* kNewUser = "new_user";
    static constexpr const char* kTutorialProgress = "tutorial_progress";

    static constexpr const char* kAdsWatchedRew = "ads_watched_rew";
    static constexpr const char* kInvCoins = "inv_coins";
    static constexpr const char* kInvGems = "inv_gems";
    static constexpr const char* kInvBread = "inv_bread";
    static constexpr const char* kMaxWorld = "maxWorld";
    static constexpr const char* kMaxStage = "maxStage";
    static constexpr const char* kMaxHardWorld = "maxHardWorld";
    static constexpr const char* kMaxHardStage = "maxHardStage";

    static const std::vector<CurrencyID>& Tokens();
    static const std::vector<CurrencyID>& MaterialsGained();
    // The materials gained without the boots' material.
    static const std::vector<CurrencyID>& MaterialsSpent();
    static const std::vector<CurrencyID>& Keys();

    // "coins", "gems", "bread", "dust", the four dusts of a rarity, "undefined"; "" for any other.
    static std::string FindName(CurrencyID id);
    static std::string GetCurrencyName(CurrencyID id) { return FindName(id); }
    // The names in list order, joined; the rarity dusts are taken out and one "dust" leads instead.
    static std::string GetCurrencyName(const std::vector<CurrencyID>& ids);

    // A name for "userAction" events.
    static std::string UserActionSpecialOfferResult(int index);
    // The text parameter "attributes": the JSON array of the lines.
    static AnalyticsParameter ParamItemAttributes(const std::vector<std::string>& lines);

    template <class V>
    void Fields(V& v) {
        BaseAnalyticsManager::Fields(v);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;

private:
    using Pocket = ACurrencyPocketOf<int>;

    void RegisterListeners();
    void ListenToPocket(CurrencyID currency, void (QuarnisAnalyticsManager::*listener)(Pocket*, CurrencyChange<int>));

    void OnRewardedVideoResult(std::string locationID, bool finished);
    void OnGoldChanged(Pocket* pocket, CurrencyChange<int> change);
    void OnDiamondChanged(Pocket* pocket, CurrencyChange<int> change);
    void OnEnergyChanged(Pocket* pocket, CurrencyChange<int> change);
    void UpdateWorldData();
    void OnNewScreen(ScreenDetail* screen);

    void OnRewardCollected(EventRewardCollected& evt);
    void OnPurchaseCompleted(EventPurchaseCompleted& evt);
    void OnItemUpgraded(EventItemUpgraded& evt);
    void OnRunStarted(EventRunStarted& evt);
    void OnRunFinished(EventRunFinished& evt);
    void OnTutorial(EventTutorial& evt);
    void OnTutorialStepStarted(EventTutorialStepStarted& evt);
    void OnLoading(EventLoading& evt);
    void OnEventFinished(EventEventFinished& evt);
    void OnNewPlayer(EventNewPlayer& evt);
    void OnBattlePass(EventBattlePass& evt);

    // Logs the event with the parameters `build` gives; a failure to build them is one error naming the
    // event, and nothing is logged.
    template <class Build>
    void Report(const char* eventName, const Build& build);
    void ReportFailure(const char* eventName, const std::string& reason);

    bool _listenersRegistered = false;
};

} // namespace quarnis
