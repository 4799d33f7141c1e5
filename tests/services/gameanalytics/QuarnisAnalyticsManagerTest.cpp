// The game's analytics manager over a recording provider: every event object it hears once the game
// has loaded, with its parameters in order, the user properties and the rewarded-video results.
#include "services/gameanalytics/QuarnisAnalyticsManager.h"

#include "services/gameanalytics/AnalyticsValues.h"
#include "tests/services/support/FakeAds.h"
#include "tests/services/support/FakeEngagementTracker.h"
#include "tests/services/support/RecordingAnalytics.h"

#include "meta/dailytasks/DailyTaskDefinition.h"

#include "equipment/items/ItemDefinition.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinition.h"
#include "equipment/items/ItemRewardInstance.h"
#include "equipment/talents/ATalentAttribute.h"
#include "equipment/talents/FloatTalentAttribute.h"
#include "equipment/talents/TalentDefinition.h"

#include "runs/rundata/RunDataManager.h"
#include "runs/skills/SkillDefinition.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"
#include "runs/worlds/WorldDifficultySetting.h"

#include "combat/units/RunResultType.h"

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

#include "economy/currencies/CurrencyDefinitionDouble.h"
#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/QuarnisCurrencyManager.h"
#include "economy/records/CurrencyAmountDouble.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyDoubleRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "view/screens/ScreenDetail.h"
#include "view/screens/ScreenManager.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Reward = std::shared_ptr<IRewardInstance>;

// A talent effect that is neither a float nor a bool-enabling one.
class OtherTalentAttribute : public ATalentAttribute {
public:
    // Left empty because the tests only report this talent and do not apply it. Its type is what
    // matters: the talent list writes null for it.
    void ApplyModifier(const std::string&, int) const override {}
};

// A price reported by its type string alone; the daily task event carries that string as
// eventPrice.
class FixedPrice : public IUniversalPrice {
public:
    std::string GetTypeString() const override { return "CrcPrice"; }
    UniversalPriceType PricingType() const override { return UniversalPriceType::Currency; }
};

// Sets up the services the manager asks, then the manager over a recording provider, and stops
// short of the game-loaded signal. Tests call Loaded themselves once their own additions are in
// place, trigger event objects and compare the text lines the provider wrote.
class GameAnalytics : public SaveDataTest {
protected:
    GameAnalytics() {
        // The game whose event aggregator the events are triggered on.
        engine::Object::DestroyImmediate(game->GetSceneObject());
        // The base fixture's game has just been destroyed; this one replaces it, and Trigger goes
        // through its aggregator.
        engine::SceneObject::Create("Game")->AddComponent<Game>();
        LoadAll();
        RegisterService<IAds>(&ads);
        // This total is what shows up as timeInGame=long:500 in the expected lines. With eligible
        // set to false the time is left out.
        tracker.total = 500;
        RegisterService<IEngagementTimeTracker>(&tracker);
        runData = engine::SceneObject::Create("RunData")->AddComponent<RunDataManager>();
        RegisterService<RunDataManager>(runData);
        for (const char* id : {"Gold", "Diamond", "EnergyRegen", "TokenLow", "TokenMid", "QN_ArmorMaterial",
                               "QN_BootsMaterial", "chest_key_rare"})
            currencies.push_back(Currency(id));
        // Provider and manager share one object, so a test can destroy the manager alone and still
        // read the provider's log.
        object = engine::SceneObject::Create("Analytics");
        provider = object->AddComponent<RecordingAnalytics>();
        manager = object->AddComponent<QuarnisAnalyticsManager>();
        manager->_DestroyProtectionType = DestroyProtectionType::None;
        manager->Implementation = provider;
        // Loading only readies the manager over its provider. Game events are not heard until
        // Loaded is called.
        manager->StartRoutine(manager->LoadingRoutine());
        driver.Step();
    }
    // The manager goes before the scripted advert service it listens to.
    ~GameAnalytics() override { engine::Object::DestroyImmediate(object); }

    static std::shared_ptr<CurrencyDefinitionInt> Currency(const std::string& id) {
        auto currency = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
        currency->SetUniqueID(id);
        return currency;
    }
    // Finds one of the currencies made in the constructor, so that rewards, prices and the wallet
    // refer to the same definition object. An unknown id fails the test and gives null, but does
    // not stop it.
    std::shared_ptr<CurrencyDefinitionInt> C(const std::string& id) const {
        for (const auto& currency : currencies)
            if (currency->UniqueID() == id) return currency;
        ADD_FAILURE() << "no currency " << id;
        return nullptr;
    }
    Reward Leaf(const std::string& id, int value) const {
        return std::make_shared<CurrencyIntRewardInstance>(C(id), value);
    }
    // Wraps rewards in one composite, the shape in which a reward with several parts reaches the
    // manager.
    static Reward Tree(RewardInstanceList children) {
        return std::make_shared<MultiRewardInstance>(std::make_shared<RewardInstanceList>(std::move(children)));
    }
    // A sword of analytics id "7" whose rarity compares as 2, at the level and grade.
    static std::shared_ptr<InventorySystem::ItemInstance> Sword(int level, int grade) {
        auto rarity = engine::Asset::CreateInstance<ItemRarityDefinition>();
        rarity->compareValue = 2;
        rarity->maxLevel = 30;
        rarity->gradeDefinitions = {{1, 10}, {2, 20}, {3, 30}};
        auto definition = engine::Asset::CreateInstance<ItemDefinition>();
        definition->SetAnalyticsID(AnalyticsID("7"));
        // The order here is level, then grade, while the upgrade text lists id, rarity, grade,
        // level: Sword(4, 1) is written as 7:2:1:4.
        return std::make_shared<InventorySystem::ItemInstance>(definition, rarity, level, grade);
    }
    static std::shared_ptr<TalentDefinition> Talent(const std::string& id, int level,
                                                    std::shared_ptr<ATalentAttribute> attribute) {
        auto talent = engine::Asset::CreateInstance<TalentDefinition>();
        // One string serves as unique id and analytics id, so Talent("Edge", 3, ...) reads Edge:3
        // in the log.
        talent->SetUniqueID(id);
        talent->SetAnalyticsID(AnalyticsID(id));
        talent->maxLevel = 10;
        talent->attribute = std::move(attribute);
        talent->SetCurrentLevel(level);
        return talent;
    }

    // Stands for the end of the game's start-up, the point from which the manager listens to
    // events.
    void Loaded() { Game::GameLoaded().Dispatch(); }
    template <class T>
    static void Trigger(T evt) {
        Game::EventAggregator()->Trigger(evt);
    }
    std::vector<std::string> Log() const { return provider->Log(); }
    // Gives a placeholder for an empty log, where back() would be undefined, so a missing event
    // shows up as a readable mismatch.
    std::string Last() const { return Log().empty() ? std::string("(nothing)") : Log().back(); }
    // The names of the last event's parameters, in order; absent ones (written "none") left out.
    std::vector<std::string> Names() const {
        // Works on the text of the last line, which must be an event with a bracketed list. Names
        // are cut at spaces, so comparing them needs values without spaces; the number of names
        // does not depend on that.
        std::vector<std::string> names;
        std::string line = Last();
        // Matches six characters but erases five. The space left behind still separates the
        // neighbours: a=int:1 none b=int:2 becomes a=int:1 b=int:2.
        for (std::size_t none; (none = line.find(" none ")) != std::string::npos;) line.erase(none, 5);
        // Starts on the space right after the opening bracket. Each round begins at the space
        // before a parameter, since the name is read from the character after it.
        for (std::size_t at = line.find(" [") + 2; (at = line.find(' ', at)) != std::string::npos;) {
            const std::size_t end = line.find('=', at);
            // Reached at the closing bracket, after which no equals sign follows; this is how the
            // loop normally ends.
            if (end == std::string::npos) break;
            names.push_back(line.substr(at + 1, end - at - 1));
            // Skips the value by going on to the first space after the equals sign.
            at = line.find(' ', end);
            if (at == std::string::npos) break;
        }
        return names;
    }

    FakeAds ads;
    FakeEngagementTracker tracker;
    RunDataManager* runData = nullptr;
    std::vector<std::shared_ptr<CurrencyDefinitionInt>> currencies;
    engine::SceneObject* object = nullptr;
    RecordingAnalytics* provider = nullptr;
    QuarnisAnalyticsManager* manager = nullptr;
};

TEST_F(GameAnalytics, EventsAreHeardOnlyFromTheGameLoadedOnAndUntilTheManagerIsDestroyed) {
    Trigger(EventLoading(12));
    // The advert service was there when the manager loaded, yet its results too are ignored until
    // the game has loaded.
    ads.OnRewardedVideoResultSignal().Dispatch("Revive", true);
    EXPECT_TRUE(Log().empty());
    Loaded();
    // Sent twice on purpose: with handlers registered twice, the one event below would be logged
    // twice.
    Loaded();
    Trigger(EventLoading(12));
    EXPECT_EQ(Log(), (std::vector<std::string>{"A: event loading [ loadingTime=int:12 ]"}))
        << "a second dispatch of the loading signal registers the handlers again";

    // Destroys the component and not its object, so the provider survives and its log can show
    // that nothing more arrives.
    engine::Object::DestroyImmediate(manager);
    Trigger(EventLoading(13));
    Trigger(EventNewPlayer());
    ads.OnRewardedVideoResultSignal().Dispatch("Revive", false);
    EXPECT_EQ(Log().size(), 1u);
    // The advert signal belongs to the service, which outlives the manager, so the manager has to
    // take its own listener off.
    EXPECT_EQ(ads.OnRewardedVideoResultSignal().ListenerCount(), 0u);
}

TEST_F(GameAnalytics, ARewardReportsItsFirstGoldLeafTheSummedGroupsAndItsItemsInTheTableOrder) {
    Loaded();
    // Currencies are counted in two ways. For coins the first gold leaf alone counts, so 10 and 10
    // give 10. Within a group leaves of one currency are added up, so the TokenLow leaves 3 and 4
    // give 7.
    const Reward reward = Tree({Leaf("Gold", 10), Leaf("TokenLow", 3), Leaf("Gold", 10),
                                std::make_shared<ItemRewardInstance>(Sword(4, 1)), Leaf("TokenLow", 4),
                                Leaf("QN_BootsMaterial", 5), Leaf("chest_key_rare", 1)});
    Trigger(EventRewardCollected(RewardType::StageChest, reward, "Stage 3", WorldDifficultySetting::Hard, true, false));
    // Group lists have a fixed place for each currency, with 0 where the reward holds none: the
    // boots material fills the last of five places and the rare chest key the first of two. The
    // sword appears as id and rarity, 7:2, without grade or level. Hard mode and the doubled flag
    // are written as 1.
    EXPECT_EQ(Last(), "A: event rewardCollected [ rewardType=text:StageChest reward=text:[\"7:2\"] "
                      "timeInGame=long:500 rewardName=text:Stage 3 coinsGained=int:10 gemsGained=int:0 "
                      "breadGained=int:0 xpTokensGained=text:[\"7\",\"0\",\"0\"] "
                      "MaterialsGained=text:[\"0\",\"0\",\"0\",\"0\",\"5\"] KeysGained=text:[\"1\",\"0\"] "
                      "gameMode=int:1 doubledReward=int:1 adWatched=int:0 ]");
    EXPECT_EQ(Names().size(), 13u);
}

TEST_F(GameAnalytics, RewardsWithoutCurrenciesOrWithOnlyGoldGiveNullOrZeroTexts) {
    // Separates null from zeros. With no currency in the reward at all, a group is the text null;
    // a single currency, even one outside the group, turns it into a full list of zeros. Item
    // lists follow the items alone, so gold by itself leaves them null.
    const struct {
        const char* what;
        Reward reward;
        const char* tokens;
        const char* items;
        int gold;
    } cases[] = {
        {"none", nullptr, "null", "null", 0},
        {"only an item", std::make_shared<ItemRewardInstance>(Sword(1, 0)), "null", "[\"7:2\"]", 0},
        {"only gold", Tree({Leaf("Gold", 20)}), "[\"0\",\"0\",\"0\"]", "null", 20},
    };
    for (const auto& c : cases) {
        // Adds the row's description to a failure message, since the three checks look alike for
        // each row.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AnalyticsValues::GroupGained(c.reward, QuarnisAnalyticsManager::Tokens()), c.tokens);
        EXPECT_EQ(AnalyticsValues::ItemRewards(c.reward), c.items);
        EXPECT_EQ(AnalyticsValues::CurrencyGained(c.reward, CurrencyID::Gold), c.gold);
    }
}

TEST_F(GameAnalytics, APurchaseForNothingIsFreeAndItsSpentGoldIsAnInteger) {
    Loaded();
    // The price is an amount of 0, and that is what puts Free_ in front of the purchase type. The
    // missing reward makes the item and group texts null, while the single currencies are still
    // sent as 0.
    Trigger(EventPurchaseCompleted("3_Edge", PurchaseType::Talents, std::make_shared<CurrencyAmountInt>(C("Gold"), 0),
                                   nullptr));
    EXPECT_EQ(Last(), "A: event purchaseCompleted [ purchaseName=text:3_Edge purchaseType=text:Free_Talents "
                      "DiamondSpent=int:0 GoldSpent=int:0 reward=text:null xpTokensGained=text:null "
                      "MaterialsGained=text:null KeysGained=text:null coinsGained=int:0 gemsGained=int:0 "
                      "breadGained=int:0 timeInGame=long:500 ]");
    // With a price of 150 the type stays plain. The reward holds a currency this time, so the
    // token group becomes a list of zeros instead of null.
    Trigger(EventPurchaseCompleted("Chest", PurchaseType::Chest, std::make_shared<CurrencyAmountInt>(C("Gold"), 150),
                                   Leaf("Diamond", 3)));
    EXPECT_NE(Last().find("purchaseType=text:Chest DiamondSpent=int:0 GoldSpent=int:150 "), std::string::npos)
        << Last();
    EXPECT_NE(Last().find("xpTokensGained=text:[\"0\",\"0\",\"0\"]"), std::string::npos) << Last();
    EXPECT_NE(Last().find("gemsGained=int:3"), std::string::npos) << Last();
}

TEST_F(GameAnalytics, AnItemUpgradeReportsItsItemsAndSpentGoldAsTextAndItsMaterialsAndTokensAsLists) {
    Loaded();
    // Gold is again taken from its first amount: 150 is reported and the 99 is not. Among the
    // materials the armour entry is reported and the boots entry does not appear. Unlike in a
    // purchase, the gold goes out as text.
    Trigger(EventItemUpgraded("Enchant", UpgradeType::Enhance, Sword(4, 1), Sword(4, 2), 2,
                              {std::make_shared<CurrencyAmountInt>(C("QN_ArmorMaterial"), 8),
                               std::make_shared<CurrencyAmountInt>(C("Gold"), 150),
                               std::make_shared<CurrencyAmountInt>(C("Gold"), 99),
                               std::make_shared<CurrencyAmountInt>(C("QN_BootsMaterial"), 1),
                               std::make_shared<CurrencyAmountInt>(C("TokenMid"), 6)}));
    EXPECT_EQ(Last(), "A: event itemUpgrade [ upgradeName=text:Enchant upgradeType=text:Enhance "
                      "upgradeFrom=text:7:2:1:4 upgradeTo=text:7:2:2:4 GoldSpent=text:150 "
                      "MaterialSpent=text:[\"QN_ArmorMaterial:8\"] TokenSpent=text:[\"TokenMid:6\"] "
                      "ItemScrapped=int:2 ]");
    // Without any amounts the gold text is 0, not null, while the two lists become null.
    Trigger(EventItemUpgraded("Level", UpgradeType::LevelUp, Sword(1, 0), Sword(2, 0), 0));
    EXPECT_NE(Last().find("GoldSpent=text:0 MaterialSpent=text:null TokenSpent=text:null"), std::string::npos)
        << Last();
}

TEST_F(GameAnalytics, AnUpgradeThatSpentANonIntegerAmountIsOneErrorAndNoEvent) {
    Loaded();
    // Made here because the fixture's currencies are all integer ones, and a fractional amount
    // needs a definition of its own kind.
    auto essence = engine::Asset::CreateInstance<CurrencyDefinitionDouble>();
    essence->SetUniqueID("Essence");
    const std::size_t before = Log().size();
    engine::LogCapture log;
    // The valid gold amount does not save the event: one amount that cannot be written as an
    // integer drops all of it. The failure goes to the log and must not reach the code that
    // triggered the event.
    EXPECT_NO_THROW(Trigger(EventItemUpgraded(
        "Level", UpgradeType::LevelUp, Sword(1, 0), Sword(2, 0), 0,
        {std::make_shared<CurrencyAmountInt>(C("Gold"), 10), std::make_shared<CurrencyAmountDouble>(essence, 2.5)})));
    EXPECT_EQ(Log().size(), before);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.Entries()[0].message.find("itemUpgrade"), std::string::npos) << log.Entries()[0].message;
    // The entry names both the event and the offending amount, so the currency at fault can be
    // found from the log alone.
    EXPECT_NE(log.Entries()[0].message.find("Essence:2.5"), std::string::npos) << log.Entries()[0].message;
}

TEST_F(GameAnalytics, ARewardWhoseGroupHoldsAFractionalAmountIsOneErrorAndNoEvent) {
    Loaded();
    auto tokens = engine::Asset::CreateInstance<CurrencyDefinitionDouble>();
    tokens->SetUniqueID("TokenHigh");
    // The same rule on the reward side: TokenHigh belongs to the token group, whose entries are
    // integers, and 1.5 does not fit. The gold leaf next to it is valid and is dropped with the
    // event.
    const Reward reward = Tree({Leaf("Gold", 5), std::make_shared<CurrencyDoubleRewardInstance>(tokens, 1.5)});
    const std::size_t before = Log().size();
    engine::LogCapture log;
    EXPECT_NO_THROW(Trigger(
        EventRewardCollected(RewardType::DailyReward, reward, "Day 2", WorldDifficultySetting::Normal, false, false)));
    EXPECT_EQ(Log().size(), before);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].message.find("\"rewardCollected\""), std::string::npos) << log.Entries()[0].message;
    EXPECT_NE(log.Entries()[0].message.find("TokenHigh"), std::string::npos) << log.Entries()[0].message;
}

TEST_F(GameAnalytics, CurrenciesAreNamedByTheirIds) {
    // Both a known id without a name, TokenLow, and a number outside the enumeration give an empty
    // string instead of failing.
    const struct {
        CurrencyID id;
        const char* name;
    } cases[] = {{CurrencyID::Undefined, "undefined"}, {CurrencyID::Gold, "coins"},
                 {CurrencyID::Diamond, "gems"},        {CurrencyID::Energy, "bread"},
                 {CurrencyID::ForgeDust, "dust"},      {CurrencyID::QN_EpicDust, "epicDust"},
                 {CurrencyID::TokenLow, ""},           {static_cast<CurrencyID>(99), ""}};
    for (const auto& c : cases) EXPECT_EQ(QuarnisAnalyticsManager::GetCurrencyName(c.id), c.name);
    // The two kinds of dust collapse into one dust, which comes first although gold leads the
    // input; coins and gems follow.
    EXPECT_EQ(QuarnisAnalyticsManager::GetCurrencyName(
                  {CurrencyID::Gold, CurrencyID::QN_RareDust, CurrencyID::Diamond, CurrencyID::QN_CommonDust}),
              "dustcoinsgems");
    EXPECT_EQ(QuarnisAnalyticsManager::GetCurrencyName({CurrencyID::Gold, CurrencyID::Energy}), "coinsbread");
    // The attribute texts form a JSON list, so a quote inside a text is escaped with a backslash.
    EXPECT_EQ(QuarnisAnalyticsManager::ParamItemAttributes({"Damage +5", "Say \"hi\""}),
              AnalyticsParameter("attributes", std::string(R"(["Damage +5","Say \"hi\""])")));
    EXPECT_EQ(QuarnisAnalyticsManager::UserActionSpecialOfferResult(3), "specialOffer_3");
}

TEST_F(GameAnalytics, ARunStartedReportsItsGearTalentsAndRoundedTotals) {
    Loaded();
    // Must be set before the event is triggered: the run number is read from the run data, not
    // carried by the event.
    runData->SetRunStartCount(4);
    // Edge has a float effect and is written with its level. Odd has neither known kind of effect
    // and keeps its place in the list as null.
    EventRunStarted::Talents talents{Talent("Edge", 3, std::make_shared<FloatTalentAttribute>()),
                                     Talent("Odd", 1, std::make_shared<OtherTalentAttribute>())};
    // The empty gear slot is skipped, so two entries remain. Health 120.5 becomes 120 and damage
    // 33.5 becomes 34: halves go to the even neighbour, so rounding halves up would give 121 and
    // fail.
    Trigger(EventRunStarted({Sword(3, 0), nullptr, Sword(5, 2)}, talents, 120.5f, 33.5f, {"hp 120"},
                            WorldDifficultySetting::Normal));
    EXPECT_EQ(Last(), "A: event runStarted [ runNumber=int:4 gearCheck=text:[\"7:2:0:3\",\"7:2:2:5\"] "
                      "talentCheck=text:[\"Edge:3\",null] stageWorld=int:0 totalHealth=int:120 totalDamage=int:34 "
                      "timeInGame=long:500 gameMode=int:0 ]");
    EXPECT_EQ(AnalyticsValues::TalentCheck({}), "null");
}

TEST_F(GameAnalytics, ARunFinishedSendsTwentyOneParametersEndingWithTheStageAndTheMode) {
    Loaded();
    // Leaves the time in game out of the first run, which therefore has 20 names instead of 21.
    tracker.eligible = false;
    auto skill = engine::Asset::CreateInstance<SkillDefinition>();
    skill->SetAnalyticsID(AnalyticsID("12"));
    // Reported next to the analytics id, so the picked ability reads 12:2.
    skill->CurrentData.level = 2;
    StageConfig config;
    config.StageName = "Forest_3";
    // Stage name and enemy entries end up in one list, the name first.
    config.EnemyConfig = std::vector<std::string>{"5:2", "8:1"};
    // Died, the gems revive and hard mode are all sent as numbers, here 1 each, whereas the daily
    // task event writes its result as a word.
    Trigger(EventRunFinished(RunResultType::Died, Tree({Leaf("Gold", 40)}), {skill}, {}, false, 1,
                             RunDataSO::ReviveOpt::Gems, 17, 1, 0, config, WorldDifficultySetting::Hard));
    EXPECT_EQ(Names(), (std::vector<std::string>{"runNumber",      "runResult",       "runStage",    "reward",
                                                 "xpTokensGained", "MaterialsGained", "talentCheck", "abilitiesPicked",
                                                 "stageWorld",     "doubledReward",   "sacTaken",    "reviveOption",
                                                 "coinsGained",    "gemsGained",      "breadGained", "wheelSpin",
                                                 "bonusWheel",     "damageTaken",     "stageConfig", "gameMode"}))
        << "an untracked user's run has no time in game";
    EXPECT_NE(Last().find("runResult=int:1 "), std::string::npos) << Last();
    EXPECT_NE(Last().find("abilitiesPicked=text:[\"12:2\"] "), std::string::npos) << Last();
    EXPECT_NE(Last().find("talentCheck=text:null "), std::string::npos) << Last();
    EXPECT_NE(Last().find("reviveOption=int:1 coinsGained=int:40 "), std::string::npos) << Last();
    EXPECT_NE(Last().find("stageConfig=text:[\"Forest_3\",\"5:2\",\"8:1\"] gameMode=int:1 ]"), std::string::npos)
        << Last();
    tracker.eligible = true;
    // The least a run can carry: no reward, skills, talents or stage data. Each parameter is still
    // sent, with null texts where lists are empty, and the time takes its place right after the
    // abilities.
    Trigger(EventRunFinished(RunResultType::Completed, nullptr, {}, {}, true, 0, RunDataSO::ReviveOpt::No, 0, 0, 0, {},
                             WorldDifficultySetting::Normal));
    EXPECT_EQ(Names().size(), 21u);
    EXPECT_NE(Last().find("abilitiesPicked=text:null timeInGame=long:500 "), std::string::npos) << Last();
}

TEST_F(GameAnalytics, ABattlePassSkipSendsSixParametersAndAClaimTwelve) {
    Loaded();
    // A skip has a price and no reward, so it ends with the diamonds spent and carries none of the
    // reward's values.
    Trigger(EventBattlePass("S1", PremiumRewardType::Pass, nullptr, EventBattlePass::EventType::Skip, "4",
                            std::make_shared<CurrencyAmountInt>(C("Diamond"), 30)));
    EXPECT_EQ(Last(), "A: event battlePass [ seasonID=text:S1 BPType=text:Pass eventType=text:Skip timeInGame=long:500 "
                      "tier=text:4 DiamondSpent=int:30 ]");
    // A claim is the opposite case: it has a reward and no price, so the reward's values follow
    // the tier and DiamondSpent is gone.
    Trigger(EventBattlePass("S1", PremiumRewardType::Free, Leaf("Gold", 5), EventBattlePass::EventType::Claim, "5",
                            nullptr));
    EXPECT_EQ(Names(), (std::vector<std::string>{"seasonID", "BPType", "eventType", "timeInGame", "tier", "reward",
                                                 "coinsGained", "gemsGained", "breadGained", "xpTokensGained",
                                                 "MaterialsGained", "KeysGained"}));
}

TEST_F(GameAnalytics, ADailyTaskRunReportsTheTaskItsPriceAndItsWaves) {
    Loaded();
    auto task = engine::Asset::CreateInstance<DailyTaskDefinition>();
    task->SetUniqueID("Task_Swamp");
    // The number of waves comes before the wave reached: 6 and 3 are logged as totalWaves 6 and
    // eventWave 3.
    Trigger(EventEventFinished(RunResultType::Surrender, task, std::make_shared<FixedPrice>(), 6, 3, Leaf("Diamond", 2),
                               9));
    // The reward text lists items only, so a reward of two diamonds gives null there and shows up
    // as gemsGained=int:2.
    EXPECT_EQ(Last(), "A: event eventFinished [ eventName=text:Task_Swamp eventResult=text:Surrender "
                      "eventPrice=text:CrcPrice eventWave=int:3 totalWaves=int:6 coinsGained=int:0 gemsGained=int:2 "
                      "xpTokensGained=text:[\"0\",\"0\",\"0\"] MaterialsGained=text:[\"0\",\"0\",\"0\",\"0\",\"0\"] "
                      "KeysGained=text:[\"0\",\"0\"] damageTaken=int:9 reward=text:null ]");
}

TEST_F(GameAnalytics, TheTutorialReportsItsRoomItsTimeSinceItsStartAndTheDamageTaken) {
    Loaded();
    SaveData::AppData()->SetLastTutorialRoomEntered(2);
    // The tutorial's start, on the same scale as the tracker's total: 500 minus 380 gives the 120
    // seconds reported.
    runData->TutorialTime = 380;
    // Damage is held as a negative number and reported without its sign.
    runData->SetPlayerDamageTaken(-45);
    Trigger(EventTutorial());
    EXPECT_EQ(Last(), "A: event tutorial [ tutorialRoom=int:2 tutorialTime=long:120 tutorialDamageTaken=int:45 ]");
    // With no tracked time there is nothing to subtract from, so the time parameter is left out
    // while room and damage are still sent.
    tracker.eligible = false;
    Trigger(EventTutorial());
    EXPECT_EQ(Last(), "A: event tutorial [ tutorialRoom=int:2 tutorialDamageTaken=int:45 ]");
    Trigger(EventTutorialStepStarted("equip", 3));
    EXPECT_EQ(Last(), "A: event tutorial_progress [ type=text:equip step=int:3 ]");
    Trigger(EventNewPlayer());
    EXPECT_EQ(Last(), "A: event new_user [ ]");
}

TEST_F(GameAnalytics, AWatchedVideoIsCountedBeforeItIsLoggedAndACancelledOneOnlyLogged) {
    Loaded();
    // Starts at 4, so the property line with 5 shows that the new count is stored before it is
    // sent. The cancelled video leaves the count at 5.
    SaveData::AppData()->SetNumRewardedAdsWatched(4);
    ads.OnRewardedVideoResultSignal().Dispatch("DailyRewardDouble", true);
    ads.OnRewardedVideoResultSignal().Dispatch("Revive", false);
    // The context joins the current screen and the placement with an underscore. No screen has
    // been set yet, so it begins with the underscore.
    EXPECT_EQ(Log(), (std::vector<std::string>{"A: property ads_watched_rew=5",
                                               "A: event video_ad_watched context=text:_DailyRewardDouble",
                                               "A: event video_ad_cancel context=text:_Revive"}));
    EXPECT_EQ(SaveData::AppData()->NumRewardedAdsWatched(), 5);
    // A screen passed on by the interface leads the context.
    manager->SetCurrentScreen("Play", "Menu");
    ads.OnRewardedVideoResultSignal().Dispatch("Chest", false);
    EXPECT_EQ(Last(), "A: event video_ad_cancel context=text:Menu_Chest");
}

TEST_F(GameAnalytics, TheGoldPocketSetsItsPropertyAndANewScreenIsOnlyCounted) {
    auto* currencyObject = engine::SceneObject::Create("Currencies");
    // Registered before the wallet's loading routine starts, together with the definitions
    // assigned below, so all of it is in place when the wallet loads.
    GlobalData::RegisterData(engine::Asset::CreateInstance<RemoteConfigGlobalData>());
    auto* wallet = currencyObject->AddComponent<QuarnisCurrencyManager>();
    wallet->_DestroyProtectionType = DestroyProtectionType::None;
    wallet->CurrencyDefinitions = {C("Gold")};
    wallet->GoldCD = C("Gold");
    wallet->StartRoutine(wallet->LoadingRoutine());
    auto* screens = engine::SceneObject::Create("Screens")->AddComponent<ScreenManager>();
    screens->_DestroyProtectionType = DestroyProtectionType::None;
    RegisterService<ScreenManager>(screens);
    driver.Run(2);
    // Comes after the wallet and the screen manager are up, so both are there when the manager
    // begins to listen.
    Loaded();
    // Uses the definition object the wallet was given; the property carries the pocket's amount
    // after the change.
    wallet->GetCurrencyPocket<int>(C("Gold"))->Add(25);
    EXPECT_EQ(Last(), "A: property inv_coins=25");

    const std::size_t before = Log().size();
    ScreenDetail shop("ShopScreen", ScreenPreloadType{});
    screens->OnNewScreenShownSignal().Dispatch(&shop);
    // The same screen twice gives a stored count of 2, while the provider's log stays as long as
    // it was.
    screens->OnNewScreenShownSignal().Dispatch(&shop);
    EXPECT_EQ(SaveData::AppData()->TryGetScreensOpened("ShopScreen"), 2);
    EXPECT_EQ(Log().size(), before);
}

TEST_F(GameAnalytics, AWorldDataChangeSetsTheHighestNormalThenTheHighestHardWorldAndRoom) {
    // Fills in id and index and returns the world as its base type, so normal and hard worlds can
    // go into the same kind of list.
    const auto world = [](std::shared_ptr<GameWorld> made, const std::string& id, int index) {
        made->SetUniqueID(id);
        made->worldIndex = index;
        return made;
    };
    auto worlds = engine::Asset::CreateInstance<GameWorldsDefinition>();
    worlds->normalWorlds = {world(engine::Asset::CreateInstance<GameWorldNormal>(), "N1", 1),
                            world(engine::Asset::CreateInstance<GameWorldNormal>(), "N2", 2),
                            world(engine::Asset::CreateInstance<GameWorldNormal>(), "N3", 3)};
    worlds->hardWorlds = {world(engine::Asset::CreateInstance<GameWorldHard>(), "H1", 1),
                          world(engine::Asset::CreateInstance<GameWorldHard>(), "H2", 2)};
    // Holds the same world objects as the two lists, normal ones first, so progress set through
    // one list is seen through the other.
    worlds->allWorlds = worlds->normalWorlds;
    worlds->allWorlds.insert(worlds->allWorlds.end(), worlds->hardWorlds.begin(), worlds->hardWorlds.end());
    GlobalData::RegisterData<GameWorldsDefinition>(worlds);
    auto* modes = engine::SceneObject::Create("Worlds")->AddComponent<GameModeManager>();
    modes->_DestroyProtectionType = DestroyProtectionType::None;
    // The world definition has to be registered as global data before this, since the mode manager
    // works from it.
    modes->StartRoutine(modes->LoadingRoutine());
    driver.Step();
    Loaded();
    // Unlocks N1 and N2 and leaves N3 locked, so the highest unlocked world differs from the last
    // in the list. H2 stays locked in the same way.
    for (int i = 0; i < 2; ++i) worlds->normalWorlds[i]->ProgressData()->SetUnlocked(true);
    worlds->normalWorlds[1]->ProgressData()->SetMaxRoomReached(7);
    worlds->hardWorlds[0]->ProgressData()->SetUnlocked(true);
    worlds->hardWorlds[0]->ProgressData()->SetMaxRoomReached(3);
    const std::size_t before = Log().size();
    modes->WorldDataChanged().Dispatch();
    const std::vector<std::string> log = Log();
    // Only lines written after the dispatch are compared, so earlier output does not matter.
    // Worlds are reported counting from zero: N2, with index 2, gives maxWorld=1 and H1 gives
    // maxHardWorld=0. The rooms, 7 and 3, are sent as they are, and belong to those same worlds.
    EXPECT_EQ(std::vector<std::string>(log.begin() + static_cast<std::ptrdiff_t>(before), log.end()),
              (std::vector<std::string>{"A: property maxWorld=1", "A: property maxStage=7",
                                        "A: property maxHardWorld=0", "A: property maxHardStage=3"}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
