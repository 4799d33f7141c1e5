/*
 * Translates the game's signals and typed events into analytics events and user properties. After
 * the base class has loaded, it waits for the game-loaded signal and then registers its listeners
 * in one pass. Pocket and world changes update user properties, while the typed events build a
 * parameter list through AnalyticsValues. Those lists are built by a function handed to Report,
 * which logs the event with the complete list or, if building throws, logs an error instead.
 * Services are looked up at the moment of use, and a missing one usually means a default value or
 * a skipped step.
 */
#include "services/gameanalytics/QuarnisAnalyticsManager.h"

#include "services/gameanalytics/AnalyticsValues.h"

#include "meta/dailytasks/DailyTaskDefinition.h"

#include "equipment/items/ItemInstance.h"

#include "runs/rundata/RunDataManager.h"
#include "runs/skills/SkillDefinition.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"

#include "combat/units/RunResultType.h"

#include "services/ads/IAds.h"
#include "services/analytics/EventRunFinished.h"
#include "services/records/EventBattlePass.h"
#include "services/records/EventEventFinished.h"
#include "services/records/EventItemUpgraded.h"
#include "services/records/EventLoading.h"
#include "services/records/EventNewPlayer.h"
#include "services/records/EventPurchaseCompleted.h"
#include "services/records/EventRewardCollected.h"
#include "services/records/EventRunStarted.h"
#include "services/records/EventTutorial.h"
#include "services/records/EventTutorialStepStarted.h"
#include "services/records/IEngagementTimeTracker.h"
#include "services/records/IUniversalPrice.h"

#include "economy/currencies/QuarnisCurrencyManager.h"
#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/ICurrencyAmount.h"

#include "view/screens/ScreenDetail.h"
#include "view/screens/ScreenManager.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"

#include "core/services/Services.h"

#include "base/runtime/EnumReflection.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <limits>
#include <optional>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(QuarnisAnalyticsManager, "Quarnis.QuarnisAnalyticsManager", "Quarnis", BaseAnalyticsManager);

namespace {

constexpr const char* kLog = "[QuarnisAnalyticsManager] ";

using Values = AnalyticsValues;

AnalyticsParameter Text(std::string name, std::string value) { return {std::move(name), std::move(value)}; }
AnalyticsParameter Int(std::string name, std::int32_t value) { return {std::move(name), value}; }
// Sends a bool as the 32-bit integer 1 or 0, the same type that Int uses.
AnalyticsParameter Flag(std::string name, bool value) { return {std::move(name), std::int32_t{value ? 1 : 0}}; }
template <class E>
AnalyticsParameter EnumInt(std::string name, E value) {
    // The enumerator's number is what gets reported, so renumbering such an enum changes the
    // meaning of the logged values.
    return {std::move(name), static_cast<std::int32_t>(value)};
}
template <class E>
std::string EnumText(E value) {
    // The enumerator's name is what gets reported, so renaming one changes the logged text.
    return std::string(base::runtime::EnumName(value));
}

// Gold gives "coinsGained", Diamond "gemsGained" and Energy "breadGained". A currency that
// FindName has no name for would give just "Gained", so add its name there first.
std::string Gained(CurrencyID currency) { return QuarnisAnalyticsManager::FindName(currency) + "Gained"; }

// The three gained amounts of Gold, Diamond and Energy, in that order (or only the first two).
void AddCurrenciesGained(AnalyticsParameters& parameters, const std::shared_ptr<IRewardInstance>& reward,
                         bool withEnergy = true) {
    for (const CurrencyID currency : {CurrencyID::Gold, CurrencyID::Diamond, CurrencyID::Energy}) {
        // Leaving the loop here works because Energy is last in the list; a currency added after
        // it would be dropped as well.
        if (currency == CurrencyID::Energy && !withEnergy) break;
        parameters.emplace_back(Int(Gained(currency), Values::CurrencyGained(reward, currency)));
    }
}

RunDataManager* RunData() { return Service<RunDataManager>(); }

// Reads the count at the time of the event, or 0 when no run data manager is registered.
std::int32_t RunNumber() {
    const RunDataManager* runData = RunData();
    return runData ? runData->RunStartCount() : 0;
}

std::int32_t StageWorld() {
    const GameModeManager* worlds = Service<GameModeManager>();
    const std::shared_ptr<GameWorld> world = worlds ? worlds->GetCurrentWorld() : nullptr;
    // Sends the index as it stands, whereas UpdateWorldData subtracts 1: a world with index 3 is
    // reported as 3 here and as "2" in the user property.
    return world ? world->WorldIndex() : 0;
}

} // namespace

// The order is part of the reported format, because GroupGained writes bare amounts by position.
// Reordering or inserting an id changes what each position means. The list is built on first use
// and shared by reference afterwards.
const std::vector<CurrencyID>& QuarnisAnalyticsManager::Tokens() {
    static const std::vector<CurrencyID> ids{CurrencyID::TokenLow, CurrencyID::TokenMid, CurrencyID::TokenHigh};
    return ids;
}

// Positional like Tokens: armour, weapon, ring, necklace, boots. A reward with 4 weapon materials
// and no other currency is reported as ["0","4","0","0","0"].
const std::vector<CurrencyID>& QuarnisAnalyticsManager::MaterialsGained() {
    static const std::vector<CurrencyID> ids{CurrencyID::ArmorMaterial, CurrencyID::WeaponMaterial,
                                             CurrencyID::RingMaterial, CurrencyID::NecklaceMaterial,
                                             CurrencyID::BootsMaterial};
    return ids;
}

// Used by OnItemUpgraded as a membership test, with the currency id written into each entry, so
// the order here does not affect the output.
const std::vector<CurrencyID>& QuarnisAnalyticsManager::MaterialsSpent() {
    static const std::vector<CurrencyID> ids{CurrencyID::ArmorMaterial, CurrencyID::WeaponMaterial,
                                             CurrencyID::RingMaterial, CurrencyID::NecklaceMaterial};
    return ids;
}

// Also positional: the rare key amount comes first, the legendary one second.
const std::vector<CurrencyID>& QuarnisAnalyticsManager::Keys() {
    static const std::vector<CurrencyID> ids{CurrencyID::RareKey, CurrencyID::LegendaryKey};
    return ids;
}

// These names become part of parameter names through Gained, so changing one renames a logged
// parameter. A currency without a case gives an empty text, not "undefined".
std::string QuarnisAnalyticsManager::FindName(CurrencyID id) {
    switch (id) {
    case CurrencyID::Undefined: return "undefined";
    case CurrencyID::Gold: return "coins";
    case CurrencyID::Diamond: return "gems";
    case CurrencyID::Energy: return "bread";
    case CurrencyID::ForgeDust: return "dust";
    case CurrencyID::QN_CommonDust: return "commonDust";
    case CurrencyID::QN_RareDust: return "rareDust";
    case CurrencyID::QN_EpicDust: return "epicDust";
    case CurrencyID::QN_LegendaryDust: return "legendaryDust";
    default: return "";
    }
}

std::string QuarnisAnalyticsManager::GetCurrencyName(const std::vector<CurrencyID>& ids) {
    // Tests a range of enumerator values, so an id placed between these two in the enum would
    // count as a rarity dust as well.
    const auto isRarityDust = [](CurrencyID id) {
        return id >= CurrencyID::QN_CommonDust && id <= CurrencyID::QN_LegendaryDust;
    };
    // However many rarity dusts the list holds, they become one "dust" at the front. Gold, rare
    // dust and epic dust together give "dustcoins".
    std::string name = std::any_of(ids.begin(), ids.end(), isRarityDust) ? "dust" : "";
    // The other names follow in list order without a separator; an id that has no name adds
    // nothing.
    for (const CurrencyID id : ids)
        if (!isRarityDust(id)) name += FindName(id);
    return name;
}

std::string QuarnisAnalyticsManager::UserActionSpecialOfferResult(int index) {
    return "specialOffer_" + std::to_string(index);
}

AnalyticsParameter QuarnisAnalyticsManager::ParamItemAttributes(const std::vector<std::string>& lines) {
    // Without lines the value is an empty JSON array, not the text null.
    return Text("attributes", Values::JsonList(AnalyticsValues::Texts(lines.begin(), lines.end())));
}

engine::Routine QuarnisAnalyticsManager::ServiceLoadingRoutine() {
    engine::Routine base = BaseAnalyticsManager::ServiceLoadingRoutine();
    // The base routine has to finish before this class hooks itself to the game-loaded signal.
    co_await std::move(base);
    // Registration waits for the loaded game because RegisterListeners looks each service up once.
    // A service missing at that moment gets no listener later.
    Game::GameLoaded().AddOnce(
        base::signals::Signal<>::Callback::Bind(this, &QuarnisAnalyticsManager::RegisterListeners));
}

void QuarnisAnalyticsManager::RegisterListeners() {
    // A second call would add the pocket, world and screen listeners again and report each change
    // twice.
    if (_listenersRegistered) return;
    // Set before the lookups, so a pass that found some services missing still counts as done and
    // is not repeated.
    _listenersRegistered = true;
    if (IAds* ads = Service<IAds>()) {
        RegisterSignalListener(ads->OnRewardedVideoResultSignal(),
                               base::signals::Signal<std::string, bool>::Callback::Bind(
                                   this, &QuarnisAnalyticsManager::OnRewardedVideoResult));
    }
    // Each pocket gets its own listener because the listener, not the pocket, decides which user
    // property is written.
    ListenToPocket(CurrencyID::Gold, &QuarnisAnalyticsManager::OnGoldChanged);
    ListenToPocket(CurrencyID::Diamond, &QuarnisAnalyticsManager::OnDiamondChanged);
    ListenToPocket(CurrencyID::Energy, &QuarnisAnalyticsManager::OnEnergyChanged);
    if (GameModeManager* worlds = Service<GameModeManager>())
        worlds->WorldDataChanged().AddListener(
            base::signals::Signal<>::Callback::Bind(this, &QuarnisAnalyticsManager::UpdateWorldData));
    // The typed event handlers are registered whether or not the services above were found; their
    // bodies check for missing services themselves.
    RegisterEventHandler<EventRewardCollected>(
        EventHandler<EventRewardCollected>::Bind(this, &QuarnisAnalyticsManager::OnRewardCollected));
    RegisterEventHandler<EventPurchaseCompleted>(
        EventHandler<EventPurchaseCompleted>::Bind(this, &QuarnisAnalyticsManager::OnPurchaseCompleted));
    RegisterEventHandler<EventItemUpgraded>(
        EventHandler<EventItemUpgraded>::Bind(this, &QuarnisAnalyticsManager::OnItemUpgraded));
    RegisterEventHandler<EventRunStarted>(
        EventHandler<EventRunStarted>::Bind(this, &QuarnisAnalyticsManager::OnRunStarted));
    RegisterEventHandler<EventRunFinished>(
        EventHandler<EventRunFinished>::Bind(this, &QuarnisAnalyticsManager::OnRunFinished));
    RegisterEventHandler<EventTutorial>(EventHandler<EventTutorial>::Bind(this, &QuarnisAnalyticsManager::OnTutorial));
    RegisterEventHandler<EventTutorialStepStarted>(
        EventHandler<EventTutorialStepStarted>::Bind(this, &QuarnisAnalyticsManager::OnTutorialStepStarted));
    RegisterEventHandler<EventLoading>(EventHandler<EventLoading>::Bind(this, &QuarnisAnalyticsManager::OnLoading));
    RegisterEventHandler<EventEventFinished>(
        EventHandler<EventEventFinished>::Bind(this, &QuarnisAnalyticsManager::OnEventFinished));
    RegisterEventHandler<EventNewPlayer>(
        EventHandler<EventNewPlayer>::Bind(this, &QuarnisAnalyticsManager::OnNewPlayer));
    RegisterEventHandler<EventBattlePass>(
        EventHandler<EventBattlePass>::Bind(this, &QuarnisAnalyticsManager::OnBattlePass));
    if (ScreenManager* screens = Service<ScreenManager>())
        screens->OnNewScreenShownSignal().AddListener(
            base::signals::Signal<ScreenDetail*>::Callback::Bind(this, &QuarnisAnalyticsManager::OnNewScreen));
}

void QuarnisAnalyticsManager::ListenToPocket(CurrencyID currency,
                                             void (QuarnisAnalyticsManager::*listener)(Pocket*, CurrencyChange<int>)) {
    QuarnisCurrencyManager* currencies = Service<QuarnisCurrencyManager>();
    if (currencies == nullptr) return;
    // Anything other than Gold and Diamond falls through to the Energy definition, so listening to
    // a further currency needs its own branch here.
    const std::shared_ptr<CurrencyDefinitionInt>& definition = currency == CurrencyID::Gold      ? currencies->GoldCD
                                                               : currency == CurrencyID::Diamond ? currencies->DiamondCD
                                                                                                 : currencies->EnergyCD;
    Pocket* pocket = definition ? currencies->GetCurrencyPocket<int>(definition) : nullptr;
    // A missing definition, pocket or signal just leaves that user property without updates.
    if (pocket != nullptr && pocket->SignalOnCurrencyChange() != nullptr)
        pocket->SignalOnCurrencyChange()->AddListener(Pocket::ChangeSignal::Callback::Bind(this, listener));
}

// ---- Videos, properties and screens ----

void QuarnisAnalyticsManager::OnRewardedVideoResult(std::string locationID, bool finished) {
    // Joins the last screen's class and the ad's location: a class "Shop" and a location "chest"
    // give "Shop_chest". Both outcomes use the same context, so they can be compared per place.
    const std::string context = LastScreenClass() + "_" + locationID;
    // A cancelled video is logged but leaves the saved count and the user property alone.
    if (!finished) {
        LogEvent(kVideoAdCancel, "context", context);
        return;
    }
    // Without the app save the count is skipped, yet the watched event below is still logged.
    if (AppDataSO* app = SaveData::AppData()) {
        const int watched = app->NumRewardedAdsWatched() + 1;
        // The new total is stored and sent as one number: a saved count of 4 becomes 5 in the save
        // and "5" in the property.
        app->SetNumRewardedAdsWatched(watched);
        SetUserProperty(kAdsWatchedRew, std::to_string(watched));
    }
    LogEvent(kVideoAdWatched, "context", context);
}

// Ignores the change itself and sends the pocket's current value, so the property holds a balance
// rather than a difference. The two listeners below work the same way.
void QuarnisAnalyticsManager::OnGoldChanged(Pocket* pocket, CurrencyChange<int>) {
    if (pocket != nullptr) SetUserProperty(kInvCoins, std::to_string(pocket->Value()));
}
void QuarnisAnalyticsManager::OnDiamondChanged(Pocket* pocket, CurrencyChange<int>) {
    if (pocket != nullptr) SetUserProperty(kInvGems, std::to_string(pocket->Value()));
}
void QuarnisAnalyticsManager::OnEnergyChanged(Pocket* pocket, CurrencyChange<int>) {
    if (pocket != nullptr) SetUserProperty(kInvBread, std::to_string(pocket->Value()));
}

// Sends all four properties whenever world data changes, without checking which of them differ.
void QuarnisAnalyticsManager::UpdateWorldData() {
    const GameModeManager* worlds = Service<GameModeManager>();
    if (worlds == nullptr) return;
    // Without a reached world the index reads -1 and the room 0.
    const auto report = [this](const std::shared_ptr<GameWorld>& world, const char* worldName, const char* stageName) {
        GameWorldProgressDataAdapter* progress = world ? world->ProgressData() : nullptr;
        // The reported index is one lower than the world's own: index 1 is sent as "0", which
        // keeps -1 free to mean that no world was reached.
        SetUserProperty(worldName, std::to_string(world ? world->WorldIndex() - 1 : -1));
        // A world without progress data reports room 0 but keeps its index.
        SetUserProperty(stageName, std::to_string(progress ? progress->MaxRoomReached() : 0));
    };
    // Normal and hard worlds go through the same function, so both pairs of properties follow the
    // same rules for missing worlds.
    report(worlds->HighestReachedNormalWorld(), kMaxWorld, kMaxStage);
    report(worlds->HighestReachedHardWorld(), kMaxHardWorld, kMaxHardStage);
}

void QuarnisAnalyticsManager::OnNewScreen(ScreenDetail* screen) {
    // Records the screen in the app save; no event is logged from here.
    if (AppDataSO* app = SaveData::AppData(); app != nullptr && screen != nullptr)
        app->RegisterScreensOpened(screen->ScreenName);
}

// ---- Events ----

template <class Build>
void QuarnisAnalyticsManager::Report(const char* eventName, const Build& build) {
    // Declared outside the try block so that building is guarded and sending is not: an exception
    // from LogEvent itself would pass to the caller.
    AnalyticsParameters parameters;
    try {
        parameters = build();
    } catch (const std::exception& error) {
        // This is where the exception from GroupGained ends up. The event is dropped as a whole
        // instead of going out with some parameters missing, and the failure does not travel back
        // to the code that raised the event.
        ReportFailure(eventName, error.what());
        return;
    } catch (...) {
        // Covers thrown objects that do not derive from std::exception and so carry no readable
        // reason.
        ReportFailure(eventName, "unknown failure");
        return;
    }
    LogEvent(eventName, parameters);
}

void QuarnisAnalyticsManager::ReportFailure(const char* eventName, const std::string& reason) {
    // Shared by Report and by OnItemUpgraded, which refuses an event before Report is reached.
    engine::Log::Error(std::string(kLog) + "\"" + eventName + "\" is not logged: " + reason, this);
}

void QuarnisAnalyticsManager::OnRewardCollected(EventRewardCollected& evt) {
    // The lambda captures the event by reference, here and in the handlers below. That holds
    // because Report runs it before returning; storing it for later would leave it with a dangling
    // reference.
    Report(kRewardCollected, [&] {
        AnalyticsParameters p;
        p.emplace_back(Text("rewardType", EnumText(evt.Type)));
        p.emplace_back(Text("reward", Values::ItemRewards(evt.RewardAmount)));
        p.push_back(ParamTimeInGame());
        p.emplace_back(Text("rewardName", evt.RewardDesc));
        // These amounts take the first int leaf of each currency, while the group lists below are
        // summed. Two gold leaves of 100 and 50 report coinsGained as 100; two low-token leaves of
        // 2 and 3 report "5".
        AddCurrenciesGained(p, evt.RewardAmount);
        p.emplace_back(Text("xpTokensGained", Values::GroupGained(evt.RewardAmount, Tokens())));
        p.emplace_back(Text("MaterialsGained", Values::GroupGained(evt.RewardAmount, MaterialsGained())));
        p.emplace_back(Text("KeysGained", Values::GroupGained(evt.RewardAmount, Keys())));
        p.emplace_back(EnumInt("gameMode", evt.WorldDiff));
        p.emplace_back(Flag("doubledReward", evt.DoubledCurrency));
        p.emplace_back(Flag("adWatched", evt.AdWatched));
        return p;
    });
}

void QuarnisAnalyticsManager::OnPurchaseCompleted(EventPurchaseCompleted& evt) {
    Report(kPurchaseCompleted, [&] {
        const ICurrencyAmount* spent = evt.CurrencySpent.get();
        // No amount at all counts as free, and the null test has to come first because the second
        // half dereferences the pointer.
        const bool free = spent == nullptr || spent->IsFree();
        AnalyticsParameters p;
        p.emplace_back(Text("purchaseName", evt.PurchaseName));
        // A free purchase keeps its type behind a prefix: an enumerator named Chest would be sent
        // as "Free_Chest".
        p.emplace_back(Text("purchaseType", (free ? "Free_" : "") + EnumText(evt.Type)));
        // One purchase carries one amount, so at most one of these two values is above 0. Both are
        // 0 for a free purchase or one paid in another currency.
        p.emplace_back(Int("DiamondSpent", Values::Spent(spent, CurrencyID::Diamond)));
        p.emplace_back(Int("GoldSpent", Values::Spent(spent, CurrencyID::Gold)));
        p.emplace_back(Text("reward", Values::ItemRewards(evt.RewardAmount)));
        p.emplace_back(Text("xpTokensGained", Values::GroupGained(evt.RewardAmount, Tokens())));
        p.emplace_back(Text("MaterialsGained", Values::GroupGained(evt.RewardAmount, MaterialsGained())));
        p.emplace_back(Text("KeysGained", Values::GroupGained(evt.RewardAmount, Keys())));
        AddCurrenciesGained(p, evt.RewardAmount);
        p.push_back(ParamTimeInGame());
        return p;
    });
}

void QuarnisAnalyticsManager::OnItemUpgraded(EventItemUpgraded& evt) {
    // An amount that is not an int amount would make the values below wrong: the event is refused.
    for (const std::shared_ptr<ICurrencyAmount>& amount : evt.CurrenciesSpend) {
        // Spent reads a non-int amount as 0, so a gold cost of that kind would look like no gold
        // spent. Null entries are let through here and skipped again when the values are built.
        if (!amount || dynamic_cast<const CurrencyAmount<int>*>(amount.get()) != nullptr) continue;
        ReportFailure(kItemUpgrade, "the spent amount " + Values::SpentText(*amount) + " of '" + evt.EventName +
                                        "' is not an integer currency amount");
        return;
    }
    Report(kItemUpgrade, [&] {
        std::int32_t gold = 0;
        AnalyticsValues::Texts materials, tokens;
        bool goldFound = false;
        for (const std::shared_ptr<ICurrencyAmount>& amount : evt.CurrenciesSpend) {
            if (!amount) continue;
            const CurrencyID currency = Values::CurrencyOf(*amount);
            // The first gold entry decides the value: entries of 300 and 200 report 300. The flag
            // is needed because a first entry of 0 could not be told from none found.
            if (currency == CurrencyID::Gold && !goldFound) {
                goldFound = true;
                gold = Values::Spent(amount.get(), CurrencyID::Gold);
            }
            const auto in = [currency](const std::vector<CurrencyID>& group) {
                return std::find(group.begin(), group.end(), currency) != group.end();
            };
            // Unlike the gained lists, these hold "id:value" texts in the order the amounts were
            // spent, and currencies that were not spent are left out.
            if (in(MaterialsSpent())) materials.emplace_back(Values::SpentText(*amount));
            if (in(Tokens())) tokens.emplace_back(Values::SpentText(*amount));
        }
        const auto listOrNull = [](const AnalyticsValues::Texts& texts) {
            // An upgrade that used nothing from the group sends the text null instead of an empty
            // array.
            return texts.empty() ? std::string(AnalyticsValues::kNull) : Values::JsonList(texts);
        };
        AnalyticsParameters p;
        p.emplace_back(Text("upgradeName", evt.EventName));
        p.emplace_back(Text("upgradeType", EnumText(evt.Type)));
        // A missing item becomes an empty text, so the parameter is present in every upgrade event
        // that is logged.
        p.emplace_back(Text("upgradeFrom", evt.ItemFrom ? Values::ItemText(*evt.ItemFrom) : std::string()));
        p.emplace_back(Text("upgradeTo", evt.ItemTo ? Values::ItemText(*evt.ItemTo) : std::string()));
        // Goes out as text, for example "300", whereas the purchase event sends its parameter of
        // the same name as an integer.
        p.emplace_back(Text("GoldSpent", Values::JsonNumber(gold)));
        p.emplace_back(Text("MaterialSpent", listOrNull(materials)));
        p.emplace_back(Text("TokenSpent", listOrNull(tokens)));
        p.emplace_back(Int("ItemScrapped", evt.ItemsScrapped));
        return p;
    });
}

void QuarnisAnalyticsManager::OnRunStarted(EventRunStarted& evt) {
    Report(kRunStarted, [&] {
        // Null items are dropped rather than sent as JSON nulls, so a position in this list does
        // not identify a slot. With no gear equipped the value is an empty array.
        AnalyticsValues::Texts gear;
        for (const auto& item : evt.EquippedGear)
            if (item) gear.emplace_back(Values::ItemText(*item));
        AnalyticsParameters p;
        p.emplace_back(Int("runNumber", RunNumber()));
        p.emplace_back(Text("gearCheck", Values::JsonList(gear)));
        // Talents do keep their positions: one that is not reported appears as a JSON null, and an
        // empty talent list becomes the text null.
        p.emplace_back(Text("talentCheck", Values::TalentCheck(evt.LeveledTalents)));
        p.emplace_back(Int("stageWorld", StageWorld()));
        // Rounded and limited to the 32-bit range: 1250.5 is sent as 1250 because halves go to the
        // even number.
        p.emplace_back(Int("totalHealth", Values::RoundToInt(evt.TotalHealth)));
        p.emplace_back(Int("totalDamage", Values::RoundToInt(evt.TotalDamage)));
        p.push_back(ParamTimeInGame());
        p.emplace_back(EnumInt("gameMode", evt.WorldDiff));
        return p;
    });
}

void QuarnisAnalyticsManager::OnRunFinished(EventRunFinished& evt) {
    Report(kRunFinished, [&] {
        // Stays empty when no ability was picked, which JsonListOrNull later turns into the text
        // null.
        std::optional<AnalyticsValues::Texts> skills;
        if (!evt.AbilitiesPicked.empty()) {
            // Once the list exists, a null skill adds a JSON null, so the number of entries equals
            // the number of abilities picked.
            skills.emplace();
            for (const auto& skill : evt.AbilitiesPicked)
                skills->push_back(skill ? std::optional<std::string>(Values::SkillText(*skill)) : std::nullopt);
        }
        const RunDataManager* runData = RunData();
        AnalyticsParameters p;
        p.emplace_back(Int("runNumber", RunNumber()));
        p.emplace_back(EnumInt("runResult", evt.RunResult));
        // The room is read from the live run data and not from the event, so it reflects the
        // manager's state when this handler runs; without a manager it is 0.
        p.emplace_back(Int("runStage", runData ? runData->CurrentRoomNumber() : 0));
        p.emplace_back(Text("reward", Values::ItemRewards(evt.RunRewards)));
        p.emplace_back(Text("xpTokensGained", Values::GroupGained(evt.RunRewards, Tokens())));
        p.emplace_back(Text("MaterialsGained", Values::GroupGained(evt.RunRewards, MaterialsGained())));
        p.emplace_back(Text("talentCheck", Values::TalentCheck(evt.LeveledTalents)));
        p.emplace_back(Text("abilitiesPicked", Values::JsonListOrNull(skills)));
        p.push_back(ParamTimeInGame());
        p.emplace_back(Int("stageWorld", StageWorld()));
        p.emplace_back(Flag("doubledReward", evt.DoubleReward));
        p.emplace_back(Int("sacTaken", evt.SacTaken));
        p.emplace_back(EnumInt("reviveOption", evt.ReviveCheck));
        AddCurrenciesGained(p, evt.RunRewards);
        p.emplace_back(Int("wheelSpin", evt.WheelSpin));
        p.emplace_back(Int("bonusWheel", evt.BonusWheel));
        p.emplace_back(Int("damageTaken", evt.DamageTaken));
        // A list with the stage name first and the enemy entries after it.
        p.emplace_back(Text("stageConfig", Values::StageConfigText(evt.Config)));
        p.emplace_back(EnumInt("gameMode", evt.WorldDiff));
        return p;
    });
}

void QuarnisAnalyticsManager::OnEventFinished(EventEventFinished& evt) {
    Report(kEventFinished, [&] {
        // Only a daily task definition supplies a name here; a null or different definition casts
        // to null and gives an empty eventName, while the rest of the event is still sent.
        const auto* task = dynamic_cast<const DailyTaskDefinition*>(evt.EventDefinition.get());
        AnalyticsParameters p;
        p.emplace_back(Text("eventName", task ? task->UniqueID() : std::string()));
        p.emplace_back(Text("eventResult", EnumText(evt.RunResult)));
        // Sends the kind of price, not its amount; an event without a price gets an empty text.
        p.emplace_back(Text("eventPrice", evt.EventPrice ? evt.EventPrice->GetTypeString() : std::string()));
        p.emplace_back(Int("eventWave", evt.WavesReached));
        p.emplace_back(Int("totalWaves", evt.WavesTotal));
        // Passing false leaves the energy parameter out altogether, so the event has no
        // breadGained rather than one of 0.
        AddCurrenciesGained(p, evt.RunRewards, false);
        p.emplace_back(Text("xpTokensGained", Values::GroupGained(evt.RunRewards, Tokens())));
        p.emplace_back(Text("MaterialsGained", Values::GroupGained(evt.RunRewards, MaterialsGained())));
        p.emplace_back(Text("KeysGained", Values::GroupGained(evt.RunRewards, Keys())));
        p.emplace_back(Int("damageTaken", evt.DamageTaken));
        p.emplace_back(Text("reward", Values::ItemRewards(evt.RunRewards)));
        return p;
    });
}

void QuarnisAnalyticsManager::OnBattlePass(EventBattlePass& evt) {
    Report(kBattlePass, [&] {
        AnalyticsParameters p;
        p.emplace_back(Text("seasonID", evt.SeasonID));
        p.emplace_back(Text("BPType", EnumText(evt.BpType)));
        p.emplace_back(Text("eventType", EnumText(evt.EType)));
        p.push_back(ParamTimeInGame());
        p.emplace_back(Text("tier", evt.Tier));
        // A skip is reported by its cost alone: it gets DiamondSpent and returns before the reward
        // parameters are added. The other event types get the reward parameters and no
        // DiamondSpent.
        if (evt.EType == EventBattlePass::EventType::Skip) {
            // Reads 0 when the skip carries no amount or was paid in something other than
            // diamonds.
            p.emplace_back(Int("DiamondSpent", Values::Spent(evt.CurrencySpent.get(), CurrencyID::Diamond)));
            return p;
        }
        p.emplace_back(Text("reward", Values::ItemRewards(evt.RewardAmount)));
        AddCurrenciesGained(p, evt.RewardAmount);
        p.emplace_back(Text("xpTokensGained", Values::GroupGained(evt.RewardAmount, Tokens())));
        p.emplace_back(Text("MaterialsGained", Values::GroupGained(evt.RewardAmount, MaterialsGained())));
        p.emplace_back(Text("KeysGained", Values::GroupGained(evt.RewardAmount, Keys())));
        return p;
    });
}

void QuarnisAnalyticsManager::OnTutorial(EventTutorial&) {
    Report(kTutorial, [&] {
        const AppDataSO* app = SaveData::AppData();
        const RunDataManager* runData = RunData();
        AnalyticsParameters p;
        // Room 0 stands in when the app save is not available.
        p.emplace_back(Int("tutorialRoom", app ? app->LastTutorialRoomEntered() : 0));
        IEngagementTimeTracker* tracker = Service<IEngagementTimeTracker>();
        std::optional<std::int64_t> total;
        // The total is left empty for a player who is not tracked or when no tracker is
        // registered.
        if (tracker != nullptr && tracker->IsUserEligibleForTracking()) total = tracker->TotalUserEngagement();
        // An unknown total leaves the parameter out instead of sending a misleading 0. A total of
        // 400 with a TutorialTime of 150 gives 250; without run data nothing is taken off and 400
        // is sent.
        if (total) p.emplace_back(AnalyticsParameter("tutorialTime", *total - (runData ? runData->TutorialTime : 0)));
        // |INT_MIN| does not fit: it is held at the largest value.
        const std::int64_t damage = runData ? std::llabs(std::int64_t{runData->PlayerDamageTaken()}) : 0;
        // The value was widened to 64 bits before its sign was removed, so a stored damage of -120
        // gives 120, and -2147483648 becomes 2147483648 and is then sent as 2147483647.
        p.emplace_back(Int("tutorialDamageTaken", static_cast<std::int32_t>(std::min<std::int64_t>(
                                                      damage, std::numeric_limits<std::int32_t>::max()))));
        return p;
    });
}

void QuarnisAnalyticsManager::OnTutorialStepStarted(EventTutorialStepStarted& evt) {
    Report(kTutorialProgress, [&] { return AnalyticsParameters{Text("type", evt.Type), Int("step", evt.StepIndex)}; });
}

void QuarnisAnalyticsManager::OnLoading(EventLoading& evt) {
    Report(kLoading, [&] { return AnalyticsParameters{Int("loadingTime", evt.LoadingTime)}; });
}

void QuarnisAnalyticsManager::OnNewPlayer(EventNewPlayer&) {
    // The event carries no parameters of its own; it still goes through Report like the other
    // typed events.
    Report(kNewUser, [] { return AnalyticsParameters{}; });
}

} // namespace quarnis
