// The shipped game played headless by the scripted player from a fresh data folder, as `--autoplay`
// plays it: once the tutorial is done, a classic run of Magic Forest from the play screen to its
// after-level window and back, the talent it buys then, and its golden end state; a run that dies; a new player's first
// start.
#include "tests/app/autoplay/AutoplayGame.h"

#include "app/autoplay/EquipmentVisit.h"
#include "app/autoplay/MenuGlance.h"
#include "app/autoplay/MenuScreens.h"
#include "app/autoplay/WindowAnswers.h"

#include "equipment/inventory/InventoryManager.h"
#include "equipment/screen/EquipmentDisplayController.h"
#include "menus/tutorials/QNTutorialsManager.h"
#include "menus/widgets/QNDynamicCurrencyOverlayItem.h"
#include "menus/windows/EnergyWindowController.h"
#include "menus/windows/SettingsWindowController.h"
#include "menus/windows/ShopViewController.h"
#include "meta/battlepass/BattlePassManager.h"
#include "meta/battlepass/BattlePassSO.h"
#include "meta/battlepass/BattlePassWindowController.h"
#include "meta/records/TimedChestsSO.h"
#include "meta/rewards/RewardSummaryRevealController.h"

#include "equipment/talents/TalentDefinition.h"
#include "equipment/talents/TalentManager.h"
#include "equipment/talents/TalentsSO.h"

#include "runs/levels/WavesBarController.h"
#include "runs/run/GameLevelManager.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/skills/SkillDefinition.h"
#include "runs/skills/SkillManager.h"
#include "runs/ui/AfterLevelWindowController.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "combat/units/APlayer.h"
#include "combat/units/DamagableUnit.h"

#include "view/hub/WindowExtensions.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/WindowState.h"

#include "persistence/backend/BackendManager.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/PlayerProfileManager.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace quarnis::autoplay::test {
namespace QUARNIS_FILE_SCOPE {

constexpr int kSecond = 60;
// The golden end of the run below. A change of behaviour that moves it updates it, saying why in the
// commit.
constexpr std::uint64_t kGoldenHash = 0x9d10b55b57ac1b7f;

using Amounts = AutoplayGame::Amounts;

GameWorldProgressDataAdapter* Progress(const std::string& world) {
    if (const auto worlds = GameModeManager::Definition())
        for (const auto& candidate : worlds->AllWorlds())
            if (candidate && candidate->WorldSaveID() == world) return candidate->ProgressData();
    return nullptr;
}

// What the classic run showed, read while it was played.
struct RunFacts {
    std::vector<std::string> timeline;
    std::vector<AutoplayGame::Room> rooms;
    int levelAtStart = -1;
    int levelAtEnd = -1;
    int skillLevels = 0;
    std::string lastWaveText;
    Amounts walletBefore, walletAfter;
    Amounts runTotal, roomsGenerated;
    int profileBefore = 0, profileAfter = 0, profileLevelBefore = 0, profileLevelAfter = 0;
    bool hardUnlockedBefore = true;
    bool saveAvailable = true;
    bool backOnPlayScreen = false;
    std::vector<RunResultType> results;
    bool bossKilled = false, hardUnlockedAfter = false;
    // Back on the play screen: the second chapter's celebration, opened and closed, and the world then.
    int newChapterOpened = 0;
    bool newChapterShowing = true;
    std::string worldAfter;
    int maxRoom = -1;
    // The after-level window's reward slots (the children of its reveal's root): how many, the text
    // of each, and the frame each began to grow after it was shown at nothing.
    std::vector<std::string> slotTexts;
    std::vector<long long> slotGrowFrames;
    // The slots there when the reveal ended; the double-reward video adds one later for a doubled item.
    std::size_t slotsAtReveal = 0;
    // The unequipped items and the saved equipment once the window had led back to the play screen.
    int unequippedAfterRun = -1;
    std::string savedEquipmentAfterRun;
    // The weapon the scripted player equipped before the run, the items left unequipped, and the
    // weapon's level once it had seen to the equipment after the run.
    std::string weaponBefore;
    int unequippedBefore = -1;
    int weaponLevelAfter = 0;
    bool nextLevelHeldAfter = true;
    // The talent bought back on the play screen.
    int talentPurchases = 0;
    bool backFromTalents = false;
    bool shopShown = false;
    bool backFromShop = false;
    int timedPacksOpened = 0;
    bool timedPacksClosed = false;
    int shopVisits = 0;
    bool shopViewReturned = false;
    // The run's timed chest, opened back on the play screen: the slots' records (positions 0-3), the
    // chests dropped, and the wallet before and after.
    int chestVisits = 0;
    std::vector<std::string> tutorialFlags;
    int chestsDropped = -1;
    std::vector<std::string> slotRecords;
    AutoplayGame::Amounts walletBeforeChest, walletAfterChest;
    // The glance after the shop: the windows it opened, the energy windows opened since the shop, what
    // the wallet and the music switch were before the shop and after the glance, and whether a window
    // was left showing.
    bool glanceDone = false;
    int glanceOpened = 0, energyWindowsDuringGlance = 0;
    Amounts walletBeforeGlance, walletAfterGlance;
    bool musicBeforeGlance = false, musicAfterGlance = false;
    bool windowLeftAfterGlance = true;
    // The HUD bar's shown slots after the glance: "width/preferred width" each.
    std::vector<std::string> barSlotsAfterGlance;
    // The frames each of the two windows was on the screen during the glance.
    int energyShownFrames = 0, settingsShownFrames = 0, battlePassShownFrames = 0;
    double goldBeforeTalent = 0, goldAfterTalent = 0;
    int strengthLevel = -1, totalTalentLevel = -1;
    std::string savedTalents;
    // The battle pass before the run, and each change of its tier or kills with the frame it was seen in;
    // each with the kills its next tier needs.
    struct PassState {
        long long frame = -1;
        int tier = 0, kills = 0, target = 0;
        bool operator==(const PassState& other) const { return tier == other.tier && kills == other.kills; }
    };
    PassState passBefore;
    std::vector<PassState> passChanges;
    int passMaxTier = 0;
    // Every warning, error and exception logged from the start button on.
    std::string problems;
    std::uint64_t hash = 0;
};

std::string Problems(const engine::LogCapture& log) {
    std::string text;
    for (const engine::LogEntry& entry : log.Entries())
        if (entry.level != engine::LogLevel::Info && entry.level != engine::LogLevel::Log) text += entry.message + "\n";
    return text;
}

// Follows the after-level window's reward slots while it is shown.
void WatchSlots(long long frame, RunFacts& facts, std::vector<bool>& seenAtZero) {
    const std::vector<AfterLevelWindowController*> windows =
        engine::SceneObject::FindObjectsOfType<AfterLevelWindowController>();
    if (windows.empty()) return;
    const auto* reveal = dynamic_cast<const RewardSummaryRevealController*>(windows[0]->revealController.Get());
    const engine::Transform* root = reveal != nullptr ? reveal->effectRoot.Get() : nullptr;
    if (root == nullptr || root->ChildCount() == 0) return;
    if (reveal->Revealed() && facts.slotsAtReveal == 0) facts.slotsAtReveal = root->ChildCount();
    if (facts.slotGrowFrames.size() < root->ChildCount()) {
        facts.slotGrowFrames.resize(root->ChildCount(), -1);
        seenAtZero.resize(root->ChildCount(), false);
        facts.slotTexts.resize(root->ChildCount());
    }
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        const engine::Transform* slot = root->GetChild(i);
        const float scale = slot->LocalScale().x;
        if (scale == 0.0f) seenAtZero[i] = true;
        if (scale > 0.0f && seenAtZero[i] && facts.slotGrowFrames[i] < 0) facts.slotGrowFrames[i] = frame;
        std::string text;
        for (const engine::RichTextLabel* label :
             slot->GetSceneObject()->GetComponentsInChildren<engine::RichTextLabel>())
            text += (text.empty() ? "" : " ") + label->GetText();
        facts.slotTexts[i] = text;
    }
}

RunFacts::PassState PassNow(long long frame) {
    RunFacts::PassState state;
    state.frame = frame;
    // The saved progress: the manager's own count adds the kills not yet credited.
    BattlePassManager* pass = Service<BattlePassManager>();
    if (pass != nullptr && SaveData::BattlePass() != nullptr) {
        state.tier = SaveData::BattlePass()->CurrentTier();
        state.kills = SaveData::BattlePass()->CurrentKilledEnemies();
        state.target = pass->CurrentTargetKilledEnemies();
    }
    return state;
}

// Notes a change of the battle pass's progress.
void WatchPass(long long frame, RunFacts& facts) {
    const RunFacts::PassState& last = facts.passChanges.empty() ? facts.passBefore : facts.passChanges.back();
    const RunFacts::PassState now = PassNow(frame);
    if (!(now == last)) facts.passChanges.push_back(now);
}

// The rooms of the run so far, by variant, each with the frame it was completed in (-1: not yet).
std::string RoomsPrepared(const AutoplayGame& game, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < game.Rooms().size(); ++i)
        text += game.Rooms()[i].variant + "@" + std::to_string(game.Rooms()[i].completedFrame) + " ";
    return text;
}

// Plays the run from the play screen to its end and back to the play screen.
void PlayClassicRun(AutoplayGame& game, RunFacts& facts) {
    game.ReachPlayScreenAfterTutorial();
    if (InventoryManager* inventory = Service<InventoryManager>()) {
        InventoryManager::ItemPtr weapon;
        facts.weaponBefore =
            inventory->TryGetEquipped(ItemSlotType::Weapon, weapon) ? weapon->Definition()->SaveID() : "";
        facts.unequippedBefore = static_cast<int>(inventory->GetInventory().size());
    }
    facts.walletBefore = AutoplayGame::WalletAmounts();
    PlayerProfileManager* profile = Service<PlayerProfileManager>();
    ASSERT_NE(profile, nullptr);
    facts.profileBefore = profile->CurrentExperience();
    facts.profileLevelBefore = profile->CurrentLevel();
    ASSERT_NE(Progress("Magic Forest Hard"), nullptr);
    facts.hardUnlockedBefore = Progress("Magic Forest Hard")->Unlocked();
    const std::size_t roomsBefore = game.Rooms().size();
    const std::size_t timelineBefore = game.Timeline().size();
    facts.passBefore = PassNow(game.Frame());
    if (BattlePassManager* pass = Service<BattlePassManager>()) facts.passMaxTier = pass->MaxTier();
    const engine::LogCapture log;

    AutoplayGame::PressStartRun();
    ASSERT_TRUE(game.RunUntil([&] { return game.Rooms().size() > roomsBefore; }, 20 * kSecond));
    facts.levelAtStart = Service<RunDataManager>()->PlayerLevel();
    ASSERT_TRUE(game.RunUntil(
        [&] {
            WatchPass(game.Frame(), facts);
            for (const WavesBarController* bar : engine::SceneObject::FindObjectsOfType<WavesBarController>())
                if (const engine::Text* text = bar->waveIndexText.Get(); text && !text->GetText().empty())
                    facts.lastWaveText = text->GetText();
            return game.Opened("AfterLevelWindowController") > 0;
        },
        600 * kSecond))
        << "the run did not reach its after-level window; rooms prepared: " << RoomsPrepared(game, roomsBefore);
    const RunDataManager* data = Service<RunDataManager>();
    facts.levelAtEnd = data->PlayerLevel();
    if (const SkillManager* skills = Service<SkillManager>())
        for (const auto& skill : skills->ActiveSkills)
            if (skill) facts.skillLevels += skill->CurrentLevel();
    facts.runTotal = AutoplayGame::Currencies(data->RunRewards.get());
    if (data->GeneratedRewardsForRun())
        for (const auto& room : *data->GeneratedRewardsForRun())
            for (const auto& [currency, amount] : AutoplayGame::Currencies(room.get()))
                facts.roomsGenerated[currency] += amount;

    std::vector<bool> seenAtZero;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            WatchSlots(game.Frame(), facts, seenAtZero);
            WatchPass(game.Frame(), facts);
            return !game.Results().empty() && game.Shows("PlayScreen");
        },
        30 * kSecond));
    facts.backOnPlayScreen = true;
    if (InventoryManager* inventory = Service<InventoryManager>())
        facts.unequippedAfterRun = static_cast<int>(inventory->GetInventory().size());
    facts.savedEquipmentAfterRun = SaveData::EquipmentDS()->ExternalSaveData(true);
    // Read before the scripted player spends on the weapon.
    facts.walletAfter = AutoplayGame::WalletAmounts();
    facts.profileAfter = Service<PlayerProfileManager>()->CurrentExperience();
    facts.profileLevelAfter = Service<PlayerProfileManager>()->CurrentLevel();
    facts.saveAvailable = Service<RunDataManager>()->SaveAvailable();
    facts.timeline.assign(game.Timeline().begin() + static_cast<std::ptrdiff_t>(timelineBefore), game.Timeline().end());
    facts.rooms.assign(game.Rooms().begin() + static_cast<std::ptrdiff_t>(roomsBefore), game.Rooms().end());
    facts.results = game.Results();
    GameWorldProgressDataAdapter* forest = Progress("Magic Forest");
    ASSERT_NE(forest, nullptr);
    facts.bossKilled = forest->FinalBossKilled();
    facts.maxRoom = forest->MaxRoomReached();
    facts.hardUnlockedAfter = Progress("Magic Forest Hard")->Unlocked();
    game.RunUntil([&] { return game.Opened("NewChapterWindowController") > 0; }, 5 * kSecond);
    game.RunUntil([] { return !WindowAnswers::AnyShowing(); }, 5 * kSecond);
    facts.newChapterOpened = game.Opened("NewChapterWindowController");
    facts.newChapterShowing = WindowAnswers::AnyShowing();
    if (const GameModeManager* worlds = Service<GameModeManager>())
        if (const auto world = worlds->GetCurrentWorld()) facts.worldAfter = world->WorldSaveID();

    // Then the first-chest tutorial has the run's chest started, and it is opened at once. The wallet as
    // the chest's confirm window opens, and as its claim window opens (the chest is claimed silently
    // just before): a talent or a level bought with the chest's gold comes later.
    const int confirmsBefore = game.Opened("ConfirmClaimExchangeWindowController");
    const int claimsBefore = game.Opened("ClaimWindowController");
    game.RunUntil([&] { return game.Opened("ConfirmClaimExchangeWindowController") > confirmsBefore; }, 10 * kSecond);
    facts.walletBeforeChest = AutoplayGame::WalletAmounts();
    game.RunUntil([&] { return game.Opened("ClaimWindowController") > claimsBefore; }, 10 * kSecond);
    facts.walletAfterChest = AutoplayGame::WalletAmounts();
    if (const auto* tutorials = Service<QNTutorialsManager>()) facts.tutorialFlags = tutorials->AllCurrentFlags();

    // The completed world opens the talents: the scripted player buys one and comes back.
    // Read once the chest was claimed, before the talent bought then.
    facts.goldBeforeTalent = facts.walletAfterChest["Gold"];
    facts.backFromTalents = game.RunUntil(
        [&] { return game.Player().Talents().Purchases() > 0 && game.Shows("PlayScreen"); }, 30 * kSecond);
    // Read at once: the equipment is seen to next and spends gold too.
    facts.goldAfterTalent = AutoplayGame::WalletAmounts()["Gold"];
    game.RunUntil([] { return false; }, kSecond);
    facts.talentPurchases = game.Player().Talents().Purchases();
    if (TalentManager* talents = Service<TalentManager>()) {
        facts.totalTalentLevel = talents->TotalLevel();
        for (const auto& talent : talents->AllTalents())
            if (talent && talent->SaveID() == "Strength") facts.strengthLevel = talent->CurrentLevel();
    }
    facts.savedTalents = SaveData::TalentsDS()->ExternalSaveData(true);
    // Then the equipment: the weapon levelled with what the talent left.
    game.RunUntil([] { return false; }, kSecond);
    ASSERT_TRUE(game.RunUntil(
        [&] {
            return !EquipmentVisit::Wanted() && game.Shows("PlayScreen") && !Service<ScreenManager>()->IsChanging();
        },
        60 * kSecond))
        << "the scripted player did not come back from the equipment screen";
    if (InventoryManager* inventory = Service<InventoryManager>()) {
        InventoryManager::ItemPtr weapon;
        if (inventory->TryGetEquipped(ItemSlotType::Weapon, weapon)) {
            facts.weaponLevelAfter = weapon->Level();
            facts.nextLevelHeldAfter = weapon->IsUpgradePurchaseAvailable();
        }
    }
    facts.hash = game.Hash();
    // Read before the shop: the glance after it may start within the wait that follows it.
    const int energyBefore = game.Opened("EnergyWindowController");
    facts.walletBeforeGlance = AutoplayGame::WalletAmounts();
    facts.musicBeforeGlance = SaveData::AppData()->MusicOn();
    // The glance may begin within the wait after the shop: its windows are counted from here on.
    const auto shown = [](auto* window) { return window != nullptr && window->State() != WindowState::Closed; };
    const auto countShown = [&] {
        facts.energyShownFrames += shown(engine::SceneObject::FindObjectOfType<EnergyWindowController>()) ? 1 : 0;
        facts.settingsShownFrames += shown(engine::SceneObject::FindObjectOfType<SettingsWindowController>()) ? 1 : 0;
        facts.battlePassShownFrames +=
            shown(engine::SceneObject::FindObjectOfType<BattlePassWindowController>()) ? 1 : 0;
    };
    // Last, the shop: it taps Shop, looks, taps Back and stays on the play screen.
    facts.backFromShop = game.RunUntil(
        [&] {
            countShown();
            facts.shopShown = facts.shopShown || game.Shows("ShopScreen");
            return facts.shopShown && game.Shows("PlayScreen") && !Service<ScreenManager>()->IsChanging();
        },
        30 * kSecond);
    game.RunUntil(
        [&] {
            countShown();
            return false;
        },
        5 * kSecond);
    facts.backFromShop = facts.backFromShop && game.Shows("PlayScreen");
    facts.shopVisits = game.Player().Shop().Visits();
    facts.timedPacksOpened = game.Opened("TimedPacksWindowController");
    facts.timedPacksClosed = !MenuScreens::AnyWindowOpen();
    facts.chestVisits = game.Player().Chests().Visits();
    const TimedChestsSO& chests = SaveData::AppData()->TimedChests();
    facts.chestsDropped = chests.NumTimedChestsDropped();
    for (int position = 0; position < 4; ++position) {
        const TimedChestReward* record = chests.GetChestsOfferConfig("TimedChest" + std::to_string(position));
        facts.slotRecords.push_back(record ? record->OfferID() : std::string());
    }
    if (const auto* view = dynamic_cast<const ShopViewController*>(Service<WindowExtensions>()->ShopViewController()))
        facts.shopViewReturned = !view->IsVisible();
    // Then the glance at the energy, settings and battle-pass windows.
    facts.glanceDone = game.RunUntil(
        [&] {
            countShown();
            return !game.Player().Glance().Pending();
        },
        30 * kSecond);
    game.RunUntil([] { return false; }, kSecond);
    facts.glanceOpened = game.Player().Glance().Opened();
    facts.energyWindowsDuringGlance = game.Opened("EnergyWindowController") - energyBefore;
    facts.walletAfterGlance = AutoplayGame::WalletAmounts();
    facts.musicAfterGlance = SaveData::AppData()->MusicOn();
    facts.windowLeftAfterGlance = MenuScreens::AnyWindowOpen();
    for (QNDynamicCurrencyOverlayItem* slot : engine::SceneObject::FindObjectsOfType<QNDynamicCurrencyOverlayItem>()) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(slot->GetTransform());
        const auto* element = slot->GetSceneObject()->GetComponent<engine::LayoutElement>();
        if (rect != nullptr && element != nullptr && slot->GetSceneObject()->ActiveInHierarchy())
            facts.barSlotsAfterGlance.push_back(std::to_string(static_cast<int>(rect->GetRect().width)) + "/" +
                                                std::to_string(static_cast<int>(element->PreferredWidth())));
    }
    facts.problems = Problems(log);
}

// One run for the tests that read it.
class AutoplayRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        facts = std::make_unique<RunFacts>();
        AutoplayGame::Options options;
        options.player.glanceAtWindows = true;
        AutoplayGame game(options);
        PlayClassicRun(game, *facts);
    }
    static void TearDownTestSuite() { facts.reset(); }
    void SetUp() override { ASSERT_FALSE(facts->rooms.empty()) << "the run did not start"; }

    static std::string Signals() {
        std::string joined;
        for (const std::string& entry : facts->timeline)
            if (entry.rfind("open ", 0) != 0) joined += entry + ",";
        return joined;
    }

    static std::unique_ptr<RunFacts> facts;
};

std::unique_ptr<RunFacts> AutoplayRun::facts;

TEST_F(AutoplayRun, TheRoomsComeInTheFlowsOrderEachWithItsSignalsInOrder) {
    std::vector<RoomType> types;
    for (const AutoplayGame::Room& room : facts->rooms) types.push_back(room.type);
    EXPECT_EQ(types, (std::vector<RoomType>{RoomType::StartingRoom, RoomType::CombatRoom, RoomType::CombatRoom,
                                            RoomType::WaveRoom, RoomType::BossRoom, RoomType::BlessingRoom,
                                            RoomType::CombatRoom, RoomType::BossRoom}));
    for (const AutoplayGame::Room& room : facts->rooms) EXPECT_GE(room.completedFrame, room.preparedFrame);

    // A room is loaded, played (a room without enemies is cleared before its play starts, and completed
    // then, or once its lucky wheel has been spun), left and unloaded; the last one ends the run.
    const std::string loaded = "LevelLoadStarted,UnitsSpawned,LevelPrepared,LevelLoadCompleted,";
    const std::string played =
        "((StartGamePlay,(PlayerLevelUp,)*LevelCleared,(PlayerLevelUp,)*LevelCompleted,)|"
        "(LevelCleared,LevelCompleted,StartGamePlay,)|(LevelCleared,StartGamePlay,LevelCompleted,))";
    const std::string room = loaded + played;
    const std::regex run("RunStarted,(" + room + "LevelExitReached\\(next\\),LevelUnloaded,){7}" + room +
                         "LevelUnloaded,LevelExitReached\\(last\\),RunFinished\\(Completed\\),");
    EXPECT_TRUE(std::regex_match(Signals(), run)) << Signals();
    EXPECT_EQ(facts->lastWaveText, "3 / 3");
}

TEST_F(AutoplayRun, EachLevelGainedOpensOneLevelUpWindowAndTheReinforcementIsDeclinedInTheFirstCombatRoom) {
    // Per room: the level-up windows, the levels gained and the reinforcement windows.
    struct Counts {
        int windows = 0, levels = 0, reinforcements = 0;
    };
    std::vector<Counts> rooms;
    for (const std::string& entry : facts->timeline) {
        if (entry == "LevelPrepared") rooms.emplace_back();
        if (rooms.empty()) continue;
        if (entry == "open LevelUpWindowController") ++rooms.back().windows;
        if (entry == "PlayerLevelUp") ++rooms.back().levels;
        if (entry == "open ReinforcementWindowController") ++rooms.back().reinforcements;
    }
    ASSERT_EQ(rooms.size(), 8u);
    // The starting room offers its first skill through the same window.
    EXPECT_EQ(rooms[0].windows, 1);
    EXPECT_EQ(rooms[0].levels, 0);
    int windows = 0, levels = 0;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (i > 0) {
            EXPECT_EQ(rooms[i].windows, rooms[i].levels) << "room " << i;
        }
        EXPECT_EQ(rooms[i].reinforcements, i == 1 ? 1 : 0) << "room " << i;
        windows += rooms[i].windows;
        levels += rooms[i].levels;
    }
    EXPECT_EQ(levels, facts->levelAtEnd - facts->levelAtStart);
    EXPECT_GE(levels, 5) << "about six level-ups a run";
    // Each card taken adds a skill level, and so does the blessing's; the declined reinforcement adds none.
    EXPECT_EQ(facts->skillLevels, windows + 1);
}

// The blessing room holds no enemies: its book opens the blessing window, whose first skill the scripted
// player takes, and only then is the room completed. No other room has a book.
TEST_F(AutoplayRun, TheBlessingRoomIsCompletedOnlyOnceItsBooksWindowHasOpened) {
    std::vector<std::vector<std::string>> rooms;
    for (const std::string& entry : facts->timeline) {
        if (entry == "LevelPrepared") rooms.emplace_back();
        if (!rooms.empty()) rooms.back().push_back(entry);
    }
    ASSERT_EQ(rooms.size(), 8u);
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        SCOPED_TRACE(i);
        const auto opened = std::find(rooms[i].begin(), rooms[i].end(), "open BlessingWindowController");
        const auto completed = std::find(rooms[i].begin(), rooms[i].end(), "LevelCompleted");
        ASSERT_NE(completed, rooms[i].end());
        if (i != 5) {
            EXPECT_EQ(opened, rooms[i].end());
            continue;
        }
        ASSERT_NE(opened, rooms[i].end());
        EXPECT_LT(opened, completed);
        EXPECT_EQ(std::count(rooms[i].begin(), rooms[i].end(), "open BlessingWindowController"), 1);
    }
}

// Each room's deaths reach the battle pass in one credit after the room, which gains at most one tier and
// keeps the surplus; a room where nothing died credits nothing. The run reaches the first tiers.
TEST_F(AutoplayRun, TheBattlePassCreditsEachRoomsKillsOnceAfterTheRoom) {
    ASSERT_GT(facts->passMaxTier, 1);
    RunFacts::PassState expected = facts->passBefore;
    std::size_t change = 0;
    for (std::size_t i = 0; i < facts->rooms.size(); ++i) {
        const AutoplayGame::Room& room = facts->rooms[i];
        if (room.deaths == 0) continue;
        ASSERT_LT(change, facts->passChanges.size()) << "no credit after room " << i;
        const RunFacts::PassState& seen = facts->passChanges[change++];
        expected.kills += room.deaths;
        if (expected.tier < facts->passMaxTier && expected.kills >= expected.target) {
            expected.kills -= expected.target;
            ++expected.tier;
        }
        EXPECT_EQ(seen.tier, expected.tier) << "room " << i;
        EXPECT_EQ(seen.kills, expected.kills) << "room " << i;
        // Not while the room plays: it stops playing as the next room loads, and the credit is made at the
        // end of that frame (the last room's as the run finishes).
        EXPECT_GT(seen.frame, room.completedFrame) << "room " << i;
        if (i + 1 < facts->rooms.size()) {
            EXPECT_LE(seen.frame, facts->rooms[i + 1].preparedFrame + 1) << "room " << i;
        }
        expected.target = seen.target;
    }
    EXPECT_EQ(change, facts->passChanges.size()) << "one credit per room with a death";
    EXPECT_GT(expected.tier, facts->passBefore.tier);
}

TEST_F(AutoplayRun, TheRunEndsCompletedAndItsWindowAddsTheProfileExperienceAndLeadsBackToThePlayScreen) {
    EXPECT_EQ(facts->results, std::vector<RunResultType>{RunResultType::Completed});
    EXPECT_EQ(facts->profileLevelAfter, facts->profileLevelBefore);
    EXPECT_EQ(facts->profileAfter - facts->profileBefore, 300);
    EXPECT_TRUE(facts->backOnPlayScreen);
}

TEST_F(AutoplayRun, TheAfterLevelWindowListsTheRunsRewardsWhoseSlotsGrowOneAfterAnother) {
    // Gold, gems, the weapon material and the two bosses' items (a sword and a plate).
    ASSERT_EQ(facts->slotsAtReveal, 5u);
    ASSERT_GE(facts->slotGrowFrames.size(), facts->slotsAtReveal);
    // Read last: the double-reward video, watched once the slots are revealed, doubled the run's 600.
    EXPECT_EQ(facts->slotTexts[0], "Gold 1,200");
    for (std::size_t i = 0; i < facts->slotsAtReveal; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(facts->slotGrowFrames[i], 0) << "every slot grows from nothing";
        // 0.2 s apart at 60 frames a second: the scripted player lets the reveal end before it closes.
        if (i > 0) {
            EXPECT_EQ(facts->slotGrowFrames[i] - facts->slotGrowFrames[i - 1], 12);
        }
    }
}

TEST_F(AutoplayRun, MagicForestRecordsItsBossAndItsEightRoomsAndItsHardTwinUnlocks) {
    EXPECT_TRUE(facts->bossKilled);
    EXPECT_EQ(facts->maxRoom, 8);
    EXPECT_FALSE(facts->hardUnlockedBefore);
    EXPECT_TRUE(facts->hardUnlockedAfter);
}

TEST_F(AutoplayRun, TheRunsTotalIsTheRoomsRewardsAndTheWalletGainedIt) {
    EXPECT_EQ(facts->runTotal, facts->roomsGenerated);
    EXPECT_EQ(facts->runTotal.at("Gold"), 600.0) << "300 over the rooms and each boss's 150";
    for (const auto& [currency, amount] : facts->runTotal) {
        const double before = facts->walletBefore.contains(currency) ? facts->walletBefore.at(currency) : 0.0;
        EXPECT_GE(facts->walletAfter.at(currency) - before, amount) << currency;
    }
    EXPECT_FALSE(facts->saveAvailable);
}

TEST_F(AutoplayRun, BeforeTheRunTheScriptedPlayerEquipsTheFirstWeaponAndAfterItLevelsItUp) {
    EXPECT_EQ(facts->weaponBefore, "Sword");
    EXPECT_EQ(facts->unequippedBefore, 0);
    // The run's gold and material, doubled by the video, with the run's chest opened before through the
    // first-chest tutorial (its gold and material), pay four levels of the run the eight rooms now make;
    // the visit ends when the next is not held.
    EXPECT_EQ(facts->weaponLevelAfter, 5);
    EXPECT_FALSE(facts->nextLevelHeldAfter);
}

TEST_F(AutoplayRun, TheBossesItemsAreInTheSavedInventoryOnceTheWindowLedBack) {
    // Each of the two bosses drops one new common item of a drawn kind (a sword too, at times), doubled
    // by the video like the currencies; the weapon stays equipped.
    EXPECT_EQ(facts->unequippedAfterRun - facts->unequippedBefore, 4);
    const nlohmann::json saved = nlohmann::json::parse(facts->savedEquipmentAfterRun, nullptr, false);
    ASSERT_TRUE(saved.is_object()) << facts->savedEquipmentAfterRun;
    ASSERT_EQ(saved.value("_inventory", nlohmann::json::array()).size(), 4u) << facts->savedEquipmentAfterRun;
    std::map<std::string, int> byKind;
    for (const nlohmann::json& item : saved["_inventory"]) {
        ++byKind[item.value("definition", "")];
        EXPECT_EQ(item.value("baseRarity", ""), "01_Common");
        EXPECT_EQ(item.value("rarity", ""), "01_Common");
        EXPECT_EQ(item.value("level", 0), 1);
        EXPECT_EQ(item.value("grade", -1), 0);
    }
    for (const auto& [kind, count] : byKind) EXPECT_EQ(count % 2, 0) << kind << " was not doubled";
    EXPECT_EQ(saved["_equippedItems"]["Weapon"].value("definition", ""), "Sword");
}

TEST_F(AutoplayRun, TheAfterLevelVideoWatchedToItsEndDoubledTheRunsRewards) {
    ASSERT_FALSE(facts->runTotal.empty());
    for (const auto& [currency, amount] : facts->runTotal) {
        const double before = facts->walletBefore.contains(currency) ? facts->walletBefore.at(currency) : 0.0;
        EXPECT_GE(facts->walletAfter.at(currency) - before, 2 * amount) << currency;
    }
}

TEST_F(AutoplayRun, BackOnThePlayScreenItBuysTheFirstTalentOfTheFixedOrderForItsGold) {
    EXPECT_TRUE(facts->backFromTalents);
    EXPECT_EQ(facts->talentPurchases, 1);
    EXPECT_EQ(facts->strengthLevel, 1);
    EXPECT_EQ(facts->totalTalentLevel, 1);
    EXPECT_NE(facts->savedTalents.find(R"("Strength":{"level":1})"), std::string::npos) << facts->savedTalents;
    EXPECT_EQ(facts->goldBeforeTalent - facts->goldAfterTalent, 100.0) << "the first price band's base";
}

TEST_F(AutoplayRun, BackOnThePlayScreenItLooksIntoTheShopOnceAndStaysThere) {
    EXPECT_TRUE(facts->shopShown);
    EXPECT_TRUE(facts->backFromShop);
    EXPECT_EQ(facts->shopVisits, 1);
    EXPECT_TRUE(facts->shopViewReturned) << "the shop view is hidden with its screen";
}

TEST_F(AutoplayRun, BackOnThePlayScreenItOpensTheTimedPacksOnceAfterTheShopAndClosesThem) {
    EXPECT_EQ(facts->timedPacksOpened, 1);
    EXPECT_TRUE(facts->timedPacksClosed);
}

// The run dropped the Novice chest into slot 0; back on the play screen the first-chest tutorial has
// the scripted player start it, which it then opens at once for a gem and taps through the claim
// window: no chest is left for its own visit. Amber Hollow is then the highest world reached, so the
// chest pays that tier's roll (300 gold, 3 weapon material, 3 gems).
TEST_F(AutoplayRun, BackOnThePlayScreenItOpensTheRunsChestForOneGemAndTheSlotsAreEmptyAgain) {
    EXPECT_EQ(facts->tutorialFlags, std::vector<std::string>{"FirstChest"});
    EXPECT_EQ(facts->chestVisits, 0);
    EXPECT_EQ(facts->chestsDropped, 1);
    EXPECT_EQ(facts->slotRecords, (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(facts->walletAfterChest["Diamond"] - facts->walletBeforeChest["Diamond"], -1.0 + 3.0);
    EXPECT_EQ(facts->walletAfterChest["Gold"] - facts->walletBeforeChest["Gold"], 300.0);
    EXPECT_EQ(facts->walletAfterChest["QN_WeaponMaterial"] - facts->walletBeforeChest["QN_WeaponMaterial"], 3.0);
}

TEST_F(AutoplayRun, AfterTheShopItOpensTheEnergySettingsAndBattlePassWindowsOnceAndClosesThemChangingNothing) {
    ASSERT_TRUE(facts->glanceDone);
    EXPECT_EQ(facts->glanceOpened, 3);
    EXPECT_EQ(facts->energyWindowsDuringGlance, 1) << "the HUD energy slot opens the energy window";
    // The energy window sells only for gems; gold may go to the equipment meanwhile.
    ASSERT_EQ(facts->walletBeforeGlance.count("Diamond"), 1u);
    EXPECT_EQ(facts->walletAfterGlance.at("Diamond"), facts->walletBeforeGlance.at("Diamond")) << "no refill is bought";
    EXPECT_EQ(facts->musicAfterGlance, facts->musicBeforeGlance) << "nothing is switched";
    EXPECT_FALSE(facts->windowLeftAfterGlance);
    // Back on the play screen the HUD bar's slots have grown to their width again.
    EXPECT_EQ(facts->barSlotsAfterGlance, (std::vector<std::string>{"320/320", "320/320", "320/320"}));
    // Each is looked at before it is closed, long enough for a picture of it.
    // (From the tap, so the opening's frames are part of the look.)
    const int look = static_cast<int>(MenuGlance::LookTime * kSecond * 0.6f);
    EXPECT_GE(facts->energyShownFrames, look);
    EXPECT_GE(facts->settingsShownFrames, look);
    EXPECT_GE(facts->battlePassShownFrames, look) << "the battle-pass panel opens the battle-pass window";
}

// Finishing Magic Forest reaches Amber Hollow: back on the play screen its window opens once, the
// scripted player closes it, and the next run is played there.
TEST_F(AutoplayRun, BackOnThePlayScreenTheSecondChaptersWindowOpensOnceAndIsClosed) {
    EXPECT_EQ(facts->newChapterOpened, 1);
    EXPECT_FALSE(facts->newChapterShowing);
    EXPECT_EQ(facts->worldAfter, "Amber Hollow");
}

TEST_F(AutoplayRun, TheRunLogsNoWarningAndNoError) { EXPECT_EQ(facts->problems, ""); }

TEST_F(AutoplayRun, TheSameRunEndsInTheSameStateInEveryBuildAndTwiceInOneProcess) {
    RunFacts again;
    {
        AutoplayGame second({});
        PlayClassicRun(second, again);
    }
    EXPECT_EQ(again.hash, facts->hash);
    EXPECT_EQ(again.hash, kGoldenHash) << "the run now ends in 0x" << std::hex << again.hash;
}

// The weapon equipped on the equipment screen is saved: a second boot on the same data folder shows it
// in its slot.
TEST(AutoplayEquipment, TheWeaponEquippedOnTheScreenIsInItsSlotAfterASecondBoot) {
    AutoplayGame game({});
    game.ReachPlayScreenAfterTutorial();
    Game::RebootGame();
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("PlayScreen"); }, 15 * kSecond));
    InventoryManager* inventory = Service<InventoryManager>();
    ASSERT_NE(inventory, nullptr);
    InventoryManager::ItemPtr weapon;
    ASSERT_TRUE(inventory->TryGetEquipped(ItemSlotType::Weapon, weapon)) << "read back from the saves";
    EXPECT_EQ(weapon->Definition()->SaveID(), "Sword");
    engine::Button* equipment = nullptr;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            equipment = autoplay::MenuScreens::ChangeTo("EquipmentScreen");
            return equipment != nullptr;
        },
        5 * kSecond))
        << "the navigation bar's Equipment button";
    equipment->OnClick().Invoke();
    bool shown = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            const EquipmentDisplayController* screen = Service<InventoryManager>()->CurrentDisplayController;
            const EquipItemDisplay* cell = screen ? screen->SlotItemDisplay(ItemSlotType::Weapon) : nullptr;
            shown = game.Shows("EquipmentScreen") && cell && cell->GetSceneObject()->ActiveInHierarchy() &&
                    cell->ItemReference() == weapon;
            return shown;
        },
        10 * kSecond));
    EXPECT_TRUE(shown);
}

// The revive window left alone declines by itself once its countdown has run out: the run has died.
TEST(AutoplayDeath, WithOneHealthPointTheReviveCountdownRunsOutAfterTenSecondsAndTheRunDies) {
    AutoplayGame::Options options;
    options.player.declineRevive = false;
    AutoplayGame game(options);
    game.ReachPlayScreenAfterTutorial();
    const std::size_t roomsBefore = game.Rooms().size();
    const engine::LogCapture log;
    AutoplayGame::PressStartRun();
    // In the first combat room the character is left one health point.
    ASSERT_TRUE(game.RunUntil([&] { return game.Rooms().size() > roomsBefore + 1; }, 60 * kSecond));
    auto* player = dynamic_cast<DamagableUnit*>(game.Run()->Player());
    ASSERT_NE(player, nullptr);
    player->SetCurrentHealth(1.0f);

    ASSERT_TRUE(game.RunUntil([&] { return game.Opened("ReviveWindowController") > 0; }, 60 * kSecond));
    const long long revive = game.Frame();
    ASSERT_TRUE(game.RunUntil([&] { return game.Opened("AfterLevelWindowController") > 0; }, 30 * kSecond));
    const float waited = static_cast<float>(game.Frame() - revive) * AutoplayGame::FrameTime;
    EXPECT_GE(waited, 10.0f);
    EXPECT_LT(waited, 11.0f);
    const std::vector<AfterLevelWindowController*> windows =
        engine::SceneObject::FindObjectsOfType<AfterLevelWindowController>();
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_NE(windows[0]->loseObject.Get(), nullptr);
    EXPECT_TRUE(windows[0]->loseObject.Get()->ActiveSelf());
    EXPECT_FALSE(windows[0]->winObject.Get()->ActiveSelf());
    EXPECT_EQ(game.Count("PlayerDied"), 1);

    ASSERT_TRUE(game.RunUntil([&] { return !game.Results().empty(); }, 30 * kSecond));
    EXPECT_EQ(game.Results(), std::vector<RunResultType>{RunResultType::Died});
    EXPECT_EQ(game.Signals().back(), "RunFinished(Died)");
    // The death, the revive offer and the result log no warning and no error.
    EXPECT_EQ(Problems(log), "");
}

// A new player is taken through the tutorial's two rooms; the last exit starts the first classic run,
// and the game opened again shows the play screen.
TEST(AutoplayFirstStart, ANewPlayerWalksTheTutorialIntoMagicForestAndTheNextStartOpensThePlayScreen) {
    AutoplayGame game({});
    ASSERT_TRUE(game.RunUntil([&] { return game.Count("RunStarted") > 0; }, 240 * kSecond))
        << "the tutorial did not lead into a run";
    // The start-up login offered the registration first; it was declined and the device's account
    // logged in all the same.
    ASSERT_FALSE(game.Windows().empty());
    EXPECT_EQ(game.Windows().front(), "BackendRegisterAndLinkWindowController");
    EXPECT_EQ(game.Opened("BackendRegisterAndLinkWindowController"), 1);
    EXPECT_TRUE(SaveData::AppData()->RegistrationDisplayed());
    ASSERT_NE(Service<BackendManager>(), nullptr);
    ASSERT_TRUE(Service<BackendManager>()->LoginData.has_value());
    const std::string account = Service<BackendManager>()->LoginData->AccountId;
    EXPECT_FALSE(account.empty());
    ASSERT_GE(game.Rooms().size(), 2u);
    EXPECT_EQ(game.Rooms()[0].variant, "Worlds/Tutorial/Variants/Tutorial_Walk");
    EXPECT_EQ(game.Rooms()[1].variant, "Worlds/Tutorial/Variants/Tutorial_Fight");
    EXPECT_EQ(game.Rooms()[0].type, RoomType::TutorialRoom);
    EXPECT_EQ(game.Rooms()[1].type, RoomType::TutorialRoom);
    ASSERT_TRUE(game.RunUntil([&] { return game.Rooms().size() > 2; }, 20 * kSecond));
    EXPECT_EQ(game.Rooms()[2].variant, "Worlds/MagicForest/Variants/MagicForest_Start");
    ASSERT_NE(Service<GameModeManager>()->GetCurrentWorld(), nullptr);
    EXPECT_EQ(Service<GameModeManager>()->GetCurrentWorld()->WorldSaveID(), "Magic Forest");
    EXPECT_TRUE(game.Shows("DungeonScreen"));
    // The tutorial is not finished with a result: the classic run replaces it.
    EXPECT_TRUE(game.Results().empty());

    game.RunUntil([] { return false; }, 2 * kSecond);
    Game::RebootGame();
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows("PlayScreen"); }, 15 * kSecond));
    // The offer is made once: the next start logs in to the same account without asking.
    EXPECT_EQ(game.Opened("BackendRegisterAndLinkWindowController"), 1);
    ASSERT_NE(Service<BackendManager>(), nullptr);
    ASSERT_TRUE(Service<BackendManager>()->LoginData.has_value());
    EXPECT_EQ(Service<BackendManager>()->LoginData->AccountId, account);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::autoplay::test
