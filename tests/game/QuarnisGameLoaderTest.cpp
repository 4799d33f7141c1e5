#include "game/QuarnisGameLoader.h"
#include "game/UpdateRefunds.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoadOrderDefinition.h"
#include "persistence/startup/LoaderSettings.h"

#include "menus/windows/NoticeContext.h"
#include "menus/windows/NoticeWindowController.h"

#include "meta/battlepass/BattlePassSO.h"

#include "equipment/inventory/InventoryManager.h"
#include "equipment/items/ItemDefinitionsTranslator.h"
#include "equipment/items/ItemRaritiesStatic.h"
#include "equipment/items/ItemRarityDefinitionsTranslator.h"
#include "equipment/items/ItemRewardInstance.h"
#include "equipment/items/ItemTypesStatic.h"

#include "services/analytics/BaseAnalyticsManager.h"
#include "services/records/EventLoading.h"
#include "tests/services/support/RecordingAnalytics.h"

#include "runs/run/GameLevelManager.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/ui/LoadingOverlay.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorldDefinitionsTranslator.h"
#include "runs/worlds/GameWorldsDefinition.h"
#include "runs/worlds/WorldProgressionSO.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/CurrencyDefinitions.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/rewards/ListFilterType.h"
#include "economy/rewards/TallyRewardClaimer.h"

#include "view/game/TaskQueue.h"
#include "view/game/WindowProvider.h"
#include "view/hub/WindowExtensions.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/PlayerProfileSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/savedata/SaveDataLoader.h"

#include "tests/persistence/StorageTest.h"

#include "core/data/GameVersion.h"
#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Asset;
using engine::SceneObject;
using Vanto::Core::Versions::GameVersion;
using Vanto::Core::Versions::Version;

template <class T>
std::shared_ptr<T> Named(const std::string& saveId) {
    auto made = Asset::CreateInstance<T>();
    made->SetSaveID(saveId);
    made->SetName(saveId);
    return made;
}

// A start-up world: the game object, the saves loaded, the window and screen services, the UI hub's
// popup queue, the reward claimer, the inventory with its definitions, the run, worlds and analytics
// services, and a loader with an empty load order, started by Boot().
class QuarnisGameLoaderTest : public StorageTest {
protected:
    QuarnisGameLoaderTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/persistence/startup/hooks");
        engine::SceneManager::SetLoadFrames(1);
        game = SceneObject::Create("Game")->AddComponent<Game>();
        auto version = Asset::CreateInstance<GameVersion>();
        version->SetVersion(Version(1, 4, 0, 0));
        game->SetGameVersion(version);
        RegisterDefinitions();
        StartServices();
        LoadSaves();
    }

    void RegisterDefinitions() {
        auto settings = Asset::CreateInstance<LoaderSettings>();
        settings->_MasterScene = "RootMobile";
        GlobalData::RegisterData<LoaderSettings>(settings);
        auto order = Asset::CreateInstance<LoadOrderDefinition>();
        order->ManagersSceneName = "Managers";
        LoaderSettings::SetLoadOrderDefinition(order);

        GlobalData::RegisterData<WindowProvider>(engine::Resources::Load<WindowProvider>("Settings/WindowProvider"));

        currencies = Asset::CreateInstance<CurrencyDefinitions>();
        for (const char* id : {"Diamond", "Scroll"}) {
            auto currency = Asset::CreateInstance<CurrencyDefinitionInt>();
            currency->SetUniqueID(id);
            currencies->Definitions().push_back(currency);
        }
        scroll = currencies->Definitions().back();
        GlobalData::RegisterData<CurrencyDefinitions>(currencies);

        const char* rarityIds[] = {"01_Common", "02_Grand", "03_Rare", "04_Epic", "05_Legendary"};
        auto rarityTranslator = Asset::CreateInstance<ItemRarityDefinitionsTranslator>();
        for (int i = 0; i < 5; ++i) {
            auto rarity = Named<ItemRarityDefinition>(rarityIds[i]);
            rarity->compareValue = i;
            for (int grade = 1; grade <= i; ++grade) rarity->gradeDefinitions.push_back({grade, 10});
            rarity->maxLevel = 10 * (i + 1);
            rarityTranslator->Definitions().push_back(rarity);
            rarities.push_back(rarity);
        }
        GlobalData::RegisterData<ItemRarityDefinitionsTranslator>(rarityTranslator);
        auto named = Asset::CreateInstance<ItemRaritiesStatic>();
        named->common = rarities[0];
        named->grand = rarities[1];
        named->rare = rarities[2];
        named->epic = rarities[3];
        named->legendary = rarities[4];
        GlobalData::RegisterData<ItemRaritiesStatic>(named);

        weaponType = Type("ItemWeapon", {ItemSlotType::Weapon});
        armorType = Type("ItemArmor", {ItemSlotType::Armor});
        ringType = Type("ItemRing", {ItemSlotType::RingLeft, ItemSlotType::RingRight});
        amuletType = Type("ItemAmulet", {ItemSlotType::Amulet});
        bootsType = Type("ItemBoots", {ItemSlotType::Boots});
        auto types = Asset::CreateInstance<ItemTypesStatic>();
        types->amulet = amuletType;
        types->boots = bootsType;
        GlobalData::RegisterData<ItemTypesStatic>(types);

        auto itemTranslator = Asset::CreateInstance<ItemDefinitionsTranslator>();
        const std::vector<std::shared_ptr<ItemRarityDefinition>> notCommon(rarities.begin() + 1, rarities.end());
        itemTranslator->Definitions() = {Item("Armor", armorType, rarities),  Item("RareBlade", weaponType, notCommon),
                                         Item("Sword", weaponType, rarities), Item("Axe", weaponType, rarities),
                                         Item("Ring", ringType, rarities),    Item("Amulet", amuletType, rarities),
                                         Item("Boots", bootsType, rarities)};
        GlobalData::RegisterData<ItemDefinitionsTranslator>(itemTranslator);

        worlds = Asset::CreateInstance<GameWorldsDefinition>();
        worlds->tutorialGameWorld = Asset::CreateInstance<GameWorldNormal>();
        worlds->tutorialGameWorld->SetUniqueID("Tutorial");
        auto translator = Asset::CreateInstance<GameWorldDefinitionsTranslator>();
        translator->Definitions().push_back(worlds->tutorialGameWorld);
        for (int i = 0; i < 4; ++i) {
            worlds->normalWorlds.push_back(Asset::CreateInstance<GameWorldNormal>());
            worlds->normalWorlds.back()->worldIndex = i;
            worlds->normalWorlds.back()->SetUniqueID("World" + std::to_string(i));
            worlds->hardWorlds.push_back(Asset::CreateInstance<GameWorldHard>());
            worlds->hardWorlds.back()->worldIndex = i;
            worlds->hardWorlds.back()->SetUniqueID("HardWorld" + std::to_string(i));
            translator->Definitions().push_back(worlds->normalWorlds.back());
            translator->Definitions().push_back(worlds->hardWorlds.back());
        }
        GlobalData::RegisterData<GameWorldsDefinition>(worlds);
        GlobalData::RegisterData<GameWorldDefinitionsTranslator>(translator);
    }

    std::shared_ptr<ItemTypeDefinition> Type(const std::string& id, std::vector<ItemSlotType> slots) {
        auto type = Named<ItemTypeDefinition>(id);
        type->allowedSlots = std::move(slots);
        type->upgradeMaterial = std::dynamic_pointer_cast<CurrencyDefinitionInt>(scroll);
        return type;
    }
    static std::shared_ptr<ItemDefinition> Item(const std::string& id, std::shared_ptr<ItemTypeDefinition> type,
                                                std::vector<std::shared_ptr<ItemRarityDefinition>> allowed) {
        auto definition = Named<ItemDefinition>(id);
        definition->type = std::move(type);
        definition->rarityFilter = ListFilterType::Whitelist;
        definition->rarities = std::move(allowed);
        return definition;
    }

    static engine::RectTransform* Layer(const std::string& name, SceneObject* parent) {
        SceneObject* layer = SceneObject::CreateWith<engine::RectTransform>(name);
        layer->GetTransform()->SetParent(parent->GetTransform(), false);
        return static_cast<engine::RectTransform*>(layer->GetTransform());
    }

    template <class T>
    T* Loaded(const std::string& name) {
        T* service = SceneObject::Create(name)->AddComponent<T>();
        service->_DestroyProtectionType = DestroyProtectionType::None;
        service->StartRoutine(service->LoadingRoutine());
        return service;
    }

    void StartServices() {
        SceneObject* object = SceneObject::Create("Windows");
        windows = object->AddComponent<WindowManager>();
        windows->_DestroyProtectionType = DestroyProtectionType::None;
        windows->PreloadWindowsOnStart = false;
        windows->TopUI = Layer("TopUI", object);
        windows->MainUI = Layer("MainUI", object);
        windows->BottomUI = Layer("BottomUI", object);
        windows->StartRoutine(windows->LoadingRoutine());
        screens = Loaded<ScreenManager>("Screens");
        claimer = Loaded<TallyRewardClaimer>("Claimer");
        inventory = Loaded<InventoryManager>("Inventory");
        SceneObject* analyticsObject = SceneObject::Create("Analytics");
        analytics = analyticsObject->AddComponent<RecordingAnalytics>();
        auto* analyticsService = analyticsObject->AddComponent<BaseAnalyticsManager>();
        analyticsService->_DestroyProtectionType = DestroyProtectionType::None;
        analyticsService->Implementation = analytics;
        analyticsService->StartRoutine(analyticsService->LoadingRoutine());
        hub = SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
        hub->playViewOnShowTaskQueue = Asset::CreateInstance<TaskQueue>();
        RegisterService<WindowExtensions>(hub);
        runData = SceneObject::Create("RunData")->AddComponent<RunDataManager>();
        RegisterService<RunDataManager>(runData);
        modes = Loaded<GameModeManager>("Modes");
        levels = Loaded<GameLevelManager>("Levels");
        overlay = SceneObject::Create("Overlay")->AddComponent<LoadingOverlay>();
        overlay->GetSceneObject()->SetActive(false);
        hub->levelLoadingOverlay = overlay;
        driver.Run(2);
        ASSERT_NE(Service<ScreenManager>(), nullptr);
        ASSERT_NE(Service<IGlobalRewardClaimer>(), nullptr);
        ASSERT_NE(Service<InventoryManager>(), nullptr);
    }

    void LoadSaves() {
        auto* loader = SceneObject::Create("SaveDataLoader")->AddComponent<SaveDataLoader>();
        loader->StartRoutine(loader->LoadingRoutine());
        driver.Run(11);
        ASSERT_TRUE(SaveData::IsLoaded());
    }

    // Starts the game's loader and steps until loading has completed and no screen change is running.
    void Boot() {
        loader = SceneObject::Create("Loader")->AddComponent<QuarnisGameLoader>();
        loader->_UnloadSelf = false;
        for (int frame = 0; frame < 60 && !(loader->LoadCompleted() && !screens->IsChanging()); ++frame) driver.Step();
        ASSERT_TRUE(loader->LoadCompleted());
    }

    void RecordOnGameLoaded() {
        Game::GameLoaded().AddListener(base::signals::Signal<>::Callback::FromLambda([this] {
            loadedLog.push_back(
                std::string("loaded, version recorded ") +
                (SaveData::AppData()->HasPlayedVersion(game->GameVersion()->GetVersion()) ? "yes" : "no") +
                ", screen changing " + (screens->IsChanging() ? "yes" : "no"));
        }));
    }

    std::string ActiveScreen() const {
        const ScreenDetail* active = screens->ActiveScreen();
        return active != nullptr ? active->ScreenName : "none";
    }

    std::shared_ptr<InventorySystem::ItemInstance> Equip(ItemSlotType slot, const std::string& definitionId, int rarity,
                                                         int level, int grade) {
        std::shared_ptr<ItemDefinition> definition =
            GlobalData::Get<ItemDefinitionsTranslator>()->GetDefinition(definitionId);
        auto item = std::make_shared<InventorySystem::ItemInstance>(definition, rarities[rarity], level, grade);
        inventory->SetItemEquipped(slot, item);
        return item;
    }

    // Runs the play view's popup queue; the notice it opens, or none.
    NoticeWindowController* RunPopupQueue() {
        EXPECT_TRUE(hub->playViewOnShowTaskQueue->TryStartExecution());
        driver.Run(3);
        return SceneObject::FindObjectOfType<NoticeWindowController>();
    }

    Game* game = nullptr;
    QuarnisGameLoader* loader = nullptr;
    WindowManager* windows = nullptr;
    ScreenManager* screens = nullptr;
    TallyRewardClaimer* claimer = nullptr;
    InventoryManager* inventory = nullptr;
    RecordingAnalytics* analytics = nullptr;
    WindowExtensions* hub = nullptr;
    RunDataManager* runData = nullptr;
    GameModeManager* modes = nullptr;
    GameLevelManager* levels = nullptr;
    LoadingOverlay* overlay = nullptr;
    std::shared_ptr<CurrencyDefinitions> currencies;
    std::shared_ptr<ABaseCurrencyDefinition> scroll;
    std::vector<std::shared_ptr<ItemRarityDefinition>> rarities;
    std::shared_ptr<ItemTypeDefinition> weaponType, armorType, ringType, amuletType, bootsType;
    std::shared_ptr<GameWorldsDefinition> worlds;
    std::vector<std::string> loadedLog;
};

TEST_F(QuarnisGameLoaderTest, ANewPlayerGetsTheFirstCommonWeaponAndTheTutorialRun) {
    RecordOnGameLoaded();
    Boot();
    const auto items = inventory->GetItems(true, nullptr);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->Definition()->SaveID(), "Sword");
    EXPECT_EQ(items[0]->Rarity(), rarities[0]);
    EXPECT_EQ(items[0]->Level(), 1);
    EXPECT_EQ(items[0]->Grade(), 0);
    EXPECT_EQ(modes->CurrentWorld(), worlds->tutorialGameWorld.get());
    EXPECT_TRUE(overlay->GetSceneObject()->ActiveSelf());
    // The tutorial run (today: the play screen) was started before the version and GameLoaded.
    EXPECT_EQ(loadedLog, std::vector<std::string>{"loaded, version recorded yes, screen changing yes"});
    EXPECT_EQ(ActiveScreen(), "PlayScreen");
    EXPECT_FALSE(SaveData::AppData()->TutorialCompleted());
}

TEST_F(QuarnisGameLoaderTest, NoFirstWeaponAfterTwoRunsOrWithAnyItem) {
    // In order: each row starts with what the rows before it left.
    struct Row {
        int runStartCount;
        std::size_t itemsAfter;
    };
    for (const Row row : {Row{2, 0}, Row{1, 1}, Row{0, 1}}) {
        runData->SetRunStartCount(row.runStartCount);
        UpdateRefunds::FirstWeapon();
        EXPECT_EQ(inventory->GetItems(true, nullptr).size(), row.itemsAfter) << "run start count " << row.runStartCount;
    }
}

TEST_F(QuarnisGameLoaderTest, APlayerPastTheTutorialIsLoadedBeforeThePlayScreenChange) {
    SaveData::AppData()->SetTutorialCompleted(true);
    RecordOnGameLoaded();
    Boot();
    EXPECT_EQ(loadedLog, std::vector<std::string>{"loaded, version recorded yes, screen changing no"});
    EXPECT_EQ(ActiveScreen(), "PlayScreen");
    // Past the tutorial the worlds service keeps its own current world: the first normal one.
    EXPECT_EQ(modes->CurrentWorld(), worlds->normalWorlds[0].get());
    EXPECT_FALSE(overlay->GetSceneObject()->ActiveSelf());
}

TEST_F(QuarnisGameLoaderTest, CompletionSendsTheLoadingEventMarksTheRealUserAndSetsTheFrameRate) {
    std::vector<int> loadingTimes;
    Game::EventAggregator()->Register<EventLoading>(EventHandler<EventLoading>::FromLambda(
        [&loadingTimes](EventLoading& loading) { loadingTimes.push_back(loading.LoadingTime); }));
    Boot();
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(loadingTimes, std::vector<int>{0});
    EXPECT_EQ(analytics->Log(), std::vector<std::string>{"A: property test_user=false"});
}

TEST_F(QuarnisGameLoaderTest, AStoredFrameRateChoiceStays) {
    engine::Prefs::SetInt("TargetFPS", 30);
    engine::Application::SetTargetFrameRate(30);
    Boot();
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
}

TEST_F(QuarnisGameLoaderTest, MigrationCheckZeroRefundsTheWorldsOnceWithANoticeAndRepairsTheBattlePass) {
    SaveData::AppData()->SetTutorialCompleted(true);
    SaveData::PlayerProfile()->SetMigrationCheck(0);
    ASSERT_TRUE(
        SaveData::BattlePassDS<BattlePassSO>()->ExternalLoadData(R"({"_purchasedSeasons": ["S1", "S2"]})", true, true));
    for (int i = 0; i <= 2; ++i)
        SaveData::WorldProgress()->SetProgressForWorld(*worlds->normalWorlds[i], WorldProgressData{0, 0, false, true});
    Boot();

    // World 2: rows of 1 and 2 (4 + 2 + 5 + 4 + 1 items), each item with its material.
    const auto items = inventory->GetItems(true, nullptr);
    EXPECT_EQ(items.size(), 16u);
    EXPECT_EQ(claimer->ClaimedAmount("Scroll"), 4 * 2 + 2 * 4 + 5 * 2 + 4 * 4 + 1 * 8);
    EXPECT_EQ(claimer->ClaimedAmount("Diamond"), 0);
    EXPECT_EQ(SaveData::PlayerProfile()->MigrationCheck(), -2);
    ASSERT_EQ(hub->playViewOnShowTaskQueue->Tasks().size(), 1u);
    EXPECT_EQ(hub->playViewOnShowTaskQueue->Tasks()[0]->Priority(), -1);
    EXPECT_TRUE(SaveData::AppData()->TryGetIAPBought("QN_BattlePass"));

    NoticeWindowController* notice = RunPopupQueue();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->Context().has_value());
    EXPECT_FALSE(notice->Context()->TitleText.has_value());
    EXPECT_EQ(notice->Context()->NoticeText,
              "We are sorry for problems with update. We have refund for you + check your inventory!");
    auto* diamonds = dynamic_cast<CurrencyIntRewardInstance*>(notice->Context()->RefundInstance.get());
    ASSERT_NE(diamonds, nullptr);
    EXPECT_EQ(diamonds->Amount().Value(), 500);
    notice->Confirm();
    EXPECT_EQ(claimer->ClaimedAmount("Diamond"), 500);
    // The once-only task leaves the queue when its window has closed.
    driver.Run(3);
    EXPECT_TRUE(hub->playViewOnShowTaskQueue->Tasks().empty());

    // The next start does nothing of this.
    UpdateRefunds::BrokenRefundRepair();
    EXPECT_EQ(inventory->GetItems(true, nullptr).size(), 16u);
    EXPECT_TRUE(hub->playViewOnShowTaskQueue->Tasks().empty());
    EXPECT_EQ(SaveData::PlayerProfile()->MigrationCheck(), -2);
}

TEST_F(QuarnisGameLoaderTest, AWorldsRefundHoldsTheItemsOfEveryRowUpToThatWorld) {
    SaveData::AppData()->SetTutorialCompleted(true);
    Boot();
    struct Case {
        int world;
        std::size_t items;
    };
    // The rows of worlds 1 to 4 hold 4 + 2, 5 + 4 + 1, 4 + 1 and 4 + 1 items.
    for (const Case c : {Case{0, 0}, Case{1, 6}, Case{2, 16}, Case{3, 21}, Case{4, 26}}) {
        SCOPED_TRACE(c.world);
        MultiRewardInstance reward;
        UpdateRefunds::AddWorldRefund(reward, c.world);
        std::size_t items = 0;
        for (const std::shared_ptr<IRewardInstance>& entry : *reward.Rewards())
            items += dynamic_cast<const ItemRewardInstance*>(entry.get()) != nullptr ? 1 : 0;
        EXPECT_EQ(items, c.items);
    }
}

TEST_F(QuarnisGameLoaderTest, MigrationCheckMinusOneOnlyRecordsOneBattlePassPurchasePerSeason) {
    SaveData::PlayerProfile()->SetMigrationCheck(-1);
    ASSERT_TRUE(SaveData::BattlePassDS<BattlePassSO>()->ExternalLoadData(R"({"_purchasedSeasons": ["S1", "S2", "S3"]})",
                                                                         true, true));
    UpdateRefunds::BrokenRefundRepair();
    EXPECT_EQ(SaveData::PlayerProfile()->MigrationCheck(), -2);
    EXPECT_TRUE(hub->playViewOnShowTaskQueue->Tasks().empty());
    EXPECT_TRUE(inventory->GetItems(true, nullptr).empty());
    const std::string saved = SaveData::AppDataDS()->ExternalSaveData(true);
    EXPECT_NE(saved.find(R"("QN_BattlePass":{"claimCount":3})"), std::string::npos) << saved;
}

TEST_F(QuarnisGameLoaderTest, APlayerOf139GetsTheNecklaceAndAmuletRefundOnce) {
    SaveData::AppData()->SetTutorialCompleted(true);
    SaveData::AppData()->TryRegisterPlayedVersion(Version(1, 3, 9, 0));
    // Rarities 2, 2 and 3 average to 2 (rare: grade cap 2, level cap 30); grades 1, 2, 3 to 2; levels
    // 18, 20, 40 to 26.
    Equip(ItemSlotType::Weapon, "Sword", 2, 18, 1);
    Equip(ItemSlotType::Armor, "Armor", 2, 20, 2);
    Equip(ItemSlotType::RingLeft, "Ring", 3, 40, 3);
    Boot();

    const auto equipped = inventory->GetAllEquipped();
    std::vector<std::string> slots;
    for (const auto& [slot, item] : equipped)
        slots.push_back(std::to_string(static_cast<int>(slot)) + ":" + item->Definition()->SaveID());
    // In table order: the three equipped before, then the refund's amulet, boots and second ring.
    EXPECT_EQ(slots, (std::vector<std::string>{"1:Sword", "2:Armor", "4:Ring", "3:Amulet", "7:Boots", "5:Ring"}));
    for (const auto& [slot, item] : equipped) {
        if (slot != ItemSlotType::Amulet && slot != ItemSlotType::Boots && slot != ItemSlotType::RingRight) continue;
        EXPECT_EQ(item->Rarity(), rarities[2]);
        EXPECT_EQ(item->Level(), 26);
        EXPECT_EQ(item->Grade(), 2);
    }
    EXPECT_EQ(claimer->ClaimedAmount("Diamond"), 2 * 200);
    NoticeWindowController* notice = RunPopupQueue();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Context()->TitleText.value_or(""), "Refund");
    EXPECT_EQ(notice->Context()->NoticeText, "We are sorry for problems with update.\nWe have refund for you:");
    EXPECT_FALSE(notice->Context()->OnConfirmAction);

    // The version recorded at the end of this start is newer: no repeat.
    UpdateRefunds::NecklaceAndAmuletRefund();
    EXPECT_EQ(inventory->GetItems(true, nullptr).size(), 6u);
    EXPECT_EQ(claimer->ClaimedAmount("Diamond"), 400);
}

TEST_F(QuarnisGameLoaderTest, NoNecklaceRefundWithoutThe139VersionOrWithANewerOne) {
    struct Case {
        const char* name;
        std::vector<Version> played;
    };
    const Case cases[] = {{"nothing played", {}},
                          {"only 1.3.8", {Version(1, 3, 8, 0)}},
                          {"1.3.9 and 1.3.10", {Version(1, 3, 9, 0), Version(1, 3, 10, 0)}}};
    Equip(ItemSlotType::Weapon, "Sword", 1, 1, 0);
    for (const Case& c : cases) {
        for (const Version& version : c.played) SaveData::AppData()->TryRegisterPlayedVersion(version);
        UpdateRefunds::NecklaceAndAmuletRefund();
        EXPECT_EQ(inventory->GetItems(true, nullptr).size(), 1u) << c.name;
        EXPECT_TRUE(hub->playViewOnShowTaskQueue->Tasks().empty()) << c.name;
    }
}

TEST_F(QuarnisGameLoaderTest, ANecklaceRefundThatCannotBeClaimedEquipsNothingAndStillShowsTheNotice) {
    // Without the Diamond currency the reward cannot be given in full.
    currencies->Definitions().erase(currencies->Definitions().begin());
    SaveData::AppData()->TryRegisterPlayedVersion(Version(1, 3, 9, 0));
    Equip(ItemSlotType::Weapon, "Sword", 1, 5, 1);
    UpdateRefunds::NecklaceAndAmuletRefund();
    const auto equipped = inventory->GetAllEquipped();
    ASSERT_EQ(equipped.size(), 1u);
    EXPECT_EQ(equipped[0].Item->Definition()->SaveID(), "Sword");
    EXPECT_EQ(inventory->GetItems(true, nullptr).size(), 1u);
    EXPECT_EQ(claimer->ClaimedAmount("Diamond"), 0);
    EXPECT_EQ(hub->playViewOnShowTaskQueue->Tasks().size(), 1u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
