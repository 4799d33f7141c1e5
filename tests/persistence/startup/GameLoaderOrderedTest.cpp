/*
 * Runs the ordered loader frame by frame and checks when things happen, how the weights add up to
 * a progress and which reports remain. The fixture builds a game, a loader and a load definition.
 * A test adds sections, steps the driver until the loader has completed, and then compares the
 * frames logged by the hooks and the test loadables, the published progress values and the
 * reports. The definition is shared with the loader's settings, so sections have to be added
 * before the steps that work through them.
 */
#include "persistence/startup/GameLoaderOrdered.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/skins/GameFactoryManagerReference.h"
#include "persistence/startup/LoadOrderDefinition.h"
#include "persistence/startup/LoaderSettings.h"

#include "tests/engine/EngineTest.h"
#include "tests/persistence/startup/LoaderTestTypes.h"

#include "core/data/UType.h"
#include "core/services/AGame.h"
#include "core/services/DefaultGame.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scenes/Scenes.h"
#include "engine/templates/Template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Resources;
using engine::SceneObject;
using engine::Template;

// Logs the frames of its hooks.
class HookedLoader : public GameLoaderOrdered {
protected:
    // Having no wait, the hook ends in the frame in which it starts. The co_return is what makes
    // it a coroutine, which the Routine return type needs.
    engine::Routine OnLoadStarting() override {
        LoaderLog().push_back("starting@" + std::to_string(engine::Time::FrameCount()));
        co_return;
    }
    engine::Routine OnLoadEnding() override {
        LoaderLog().push_back("ending@" + std::to_string(engine::Time::FrameCount()));
        co_return;
    }
    // Entries have the form name@frame, such as "completed@3", so that tests can compare the
    // frames of two events.
    void OnLoadCompleted() override {
        LoaderLog().push_back("completed@" + std::to_string(engine::Time::FrameCount()));
    }
};

// Creates the game object before the loader, because tests expect it to be there and to end up in
// the managers scene. Nothing is loaded until a test steps the driver.
class LoaderTest : public engine::test::EngineTest {
protected:
    // The definition built here replaces the authored one of the registered settings unless told not to.
    explicit LoaderTest(bool buildDefinition = true) {
        Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/persistence/startup");
        SceneObject::Create("Game")->AddComponent<DefaultGame>();
        definition->ManagersSceneName = "Managers";
        loader = SceneObject::Create("Loader")->AddComponent<HookedLoader>();
        // Tests read progress, weights and reports after loading has completed, so the loader has
        // to outlive its own work.
        loader->_UnloadSelf = false;
        if (buildDefinition) {
            // Uses EXPECT because gtest's ASSERT macros return from the function and cannot be
            // used in a constructor.
            EXPECT_TRUE(GameLoaderOrdered::SetLoadOrder(definition));
        }
        // The callback writes into this fixture, so it may only be called while the fixture
        // exists.
        const auto record =
            base::signals::Signal<float>::Callback::FromLambda([this](float value) { published.push_back(value); });
        loader->SignalOnProgressChanged.AddListener(record);
    }

    // Gives one item for each name, in the order given; a name may be repeated. Use the returned
    // reference before adding another section, since growing the list may move the earlier ones.
    LoadOrderSection& AddSection(const std::vector<std::string>& templates) {
        LoadOrderSection& section = definition->LoadSections.emplace_back();
        for (const std::string& name : templates)
            section.LoadList.emplace_back()._Template = Resources::Load<Template>(name);
        return section;
    }
    // Gives the first root object with exactly this name across the scenes, or null. Tests use the
    // null to show that an object is gone.
    static SceneObject* RootNamed(const std::string& name) {
        for (SceneObject* root : engine::Scenes::AllRootObjects()) {
            if (root->Name() == name) return root;
        }
        return nullptr;
    }
    // Returns the number of steps it took, counted from 1, or -1 when the limit is reached. A
    // loader that hangs thus fails its test instead of blocking the run.
    int RunUntilLoaded(int limit = 60) {
        for (int frames = 1; frames <= limit; ++frames) {
            driver.Step();
            if (loader->LoadCompleted()) return frames;
        }
        return -1;
    }

    // Also held by the settings once SetLoadOrder has run, which is why sections added later
    // through this pointer are seen by the loader.
    std::shared_ptr<LoadOrderDefinition> definition = std::make_shared<LoadOrderDefinition>();
    HookedLoader* loader = nullptr;
    // Every progress value the loader has signalled, in order, from the moment the constructor
    // adds the listener.
    std::vector<float> published;
};

// The start hook runs in frame 1, the end hook in frame 2 and completion follows in frame 3. The
// weights are 1 and 2, so the first value published is 1/3 and the last 3/3.
TEST_F(LoaderTest, ADefinitionWithoutSectionsCompletesAfterTheStartHookTwoFrameWaitsAndTheEndHook) {
    loader->_LoadStartLoadWeight = 1.0f;
    loader->_LoadEndLoadWeight = 2.0f;
    EXPECT_EQ(RunUntilLoaded(), 3);
    EXPECT_EQ(FrameOf("ending"), FrameOf("starting") + 1);
    EXPECT_EQ(FrameOf("completed"), FrameOf("ending") + 1);
    ASSERT_FALSE(published.empty());
    EXPECT_FLOAT_EQ(published.front(), 1.0f / 3.0f) << "published from the frame loading starts";
    EXPECT_FLOAT_EQ(published.back(), 1.0f);
    EXPECT_EQ(loader->TotalLoadWeight(), 3.0f);
    EXPECT_FALSE(loader->LoadTime.has_value());
    EXPECT_EQ(engine::Scenes::ActiveScene().Name(), "Managers");
    // The game object is moved into the managers scene too, not left in the scene where it was
    // created.
    EXPECT_EQ(AGame::Instance()->GetSceneObject()->GetScene().Name(), "Managers");
}

// With a total weight of zero there is nothing to divide by, so the progress is defined as 1, even
// before the first step.
TEST_F(LoaderTest, ADefinitionWithoutAnyWeightShowsProgressOne) {
    EXPECT_EQ(loader->Progress(), 1.0f);
    RunUntilLoaded();
    EXPECT_TRUE(std::all_of(published.begin(), published.end(), [](float p) { return p == 1.0f; }));
}

// Either flag alone is enough to skip a section, and a skipped section adds neither weight nor
// report. What counts is 3 for the plain template and 1 for the end hook, 4 in all.
TEST_F(LoaderTest, ADisabledSectionIsSkippedAndAnItemWithoutLoadablesAddsOneLoadedReport) {
    AddSection({"Sync"})._Disabled = true;
    AddSection({"Sync"})._IsCurrentlyDisabledByDefines = true;
    AddSection({"Plain"}).LoadList[0]._TemplateLoadWeight = 3.0f;
    loader->_LoadEndLoadWeight = 1.0f;
    RunUntilLoaded();
    EXPECT_EQ(loader->TotalLoadWeight(), 4.0f);
    // FrameOf gives -1 for an event that was not logged, so this says that no "Sync" component has
    // started.
    EXPECT_EQ(FrameOf("start:sync"), -1);
    ASSERT_EQ(loader->CurrentLoadReports().size(), 1u);
    const LoadReportItem& report = loader->CurrentLoadReports().front();
    EXPECT_TRUE(report.Loaded());
    EXPECT_FALSE(report.HasLoadingRoutine());
    // A loaded report colours the percentage and the name. The trailing space is part of the text.
    EXPECT_EQ(report.ToString(), "<color=#00ff00ff>100%</color> - <color=#ffff00ff>Plain</color> ");
    EXPECT_FLOAT_EQ(published.back(), 1.0f);
    EXPECT_NE(RootNamed("Plain"), nullptr) << "the instance carries exactly the template's name";
}

// The total is 3: 1 for the template and 2 for its component. Progress is 1/3 once the template is
// instantiated, stays there in the frame in which the routine ends, and reaches 3/3 one frame
// later.
TEST_F(LoaderTest, ASynchronousComponentsWeightCountsOneFrameAfterItsRoutineEnds) {
    LoadOrderItem& item = AddSection({"Sync"}).LoadList[0];
    const std::shared_ptr<Template> sync = item._Template;
    // Weights are keyed by the component on the template's prototype, not by the one on the
    // instance made while loading.
    auto* prototype = sync->Prototype()->GetComponent<TestLoadable>();
    item.RoutineLoadWeights.Add(engine::Ref<engine::Component>(prototype), 2.0f);
    driver.Step(); // start hook
    driver.Step(); // instantiated
    EXPECT_FLOAT_EQ(loader->Progress(), 1.0f / 3.0f);
    driver.Step(); // the routine runs and ends in this frame
    EXPECT_NE(FrameOf("end:sync"), -1);
    EXPECT_FLOAT_EQ(loader->Progress(), 1.0f / 3.0f);
    const LoadReportItem* report = nullptr;
    // The pointer is kept across the next step, so the later checks see the same report go from
    // 00% to 100%.
    ASSERT_TRUE(loader->TryGetLoadReportItem(sync.get(), prototype, report));
    EXPECT_EQ(report->ToString(), "00% - Sync: TestLoadable ");
    driver.Step();
    EXPECT_FLOAT_EQ(loader->Progress(), 1.0f);
    EXPECT_EQ(report->ToString(), "<color=#00ff00ff>100%</color> - <color=#ffff00ff>Sync</color>: TestLoadable ");
    EXPECT_EQ(report->ToPlainString(), "100% - Sync: TestLoadable ") << "the log's form has no colour tags";
}

// The template counts 1 and its component, having no entry, counts 1 as well, which gives 2. The
// loader also writes that 1 into the definition, so the item's own dictionary is changed by
// loading.
TEST_F(LoaderTest, AMissingWeightEntryCountsOneAndIsAddedWithOne) {
    LoadOrderItem& item = AddSection({"Sync"}).LoadList[0];
    RunUntilLoaded();
    EXPECT_EQ(loader->TotalLoadWeight(), 2.0f);
    auto* prototype = item._Template->Prototype()->GetComponent<TestLoadable>();
    float weight = 0.0f;
    ASSERT_TRUE(item.RoutineLoadWeights.TryGetValue(engine::Ref<engine::Component>(prototype), weight));
    EXPECT_EQ(weight, 1.0f);
}

// An asynchronous part does not hold up the component after it, but loading may not end before it
// has: the end hook has to come in a later frame than the end of the part.
TEST_F(LoaderTest, AnAsynchronousComponentHandsOverAtOnceAndHoldsBackTheEndHook) {
    AddSection({"AsyncThenSync"});
    RunUntilLoaded();
    const long long started = FrameOf("start:async");
    EXPECT_EQ(FrameOf("async:async"), started);
    EXPECT_EQ(FrameOf("start:child"), started) << "the next component starts in the same frame";
    EXPECT_GT(FrameOf("ending"), FrameOf("asyncEnd:async"));
    EXPECT_FLOAT_EQ(published.back(), 1.0f);
}

// Without the flag the second section could start while the asynchronous part of the first is
// still running.
TEST_F(LoaderTest, ASectionRequiringAllAsyncPartsWaitsForThem) {
    AddSection({"Async"});
    AddSection({"Sync"}).RequireAllAsyncServicesLoaded = true;
    RunUntilLoaded();
    EXPECT_GT(FrameOf("start:sync"), FrameOf("asyncEnd:async"));
}

// The requirement costs no frame of its own when there is nothing to wait for. With the start hook
// in frame 1, the sync item runs in frame 5.
TEST_F(LoaderTest, ASectionRequiringAllAsyncPartsStartsAtOnceWhenNoneRuns) {
    AddSection({"Plain"});
    AddSection({"Sync"}).RequireAllAsyncServicesLoaded = true;
    RunUntilLoaded();
    // Start hook, the plain item (instantiated, gathered), the wait after its section: the sync item
    // is instantiated in the fourth frame and runs in the fifth.
    EXPECT_EQ(FrameOf("start:sync"), FrameOf("starting") + 4);
}

// Two asynchronous parts are running, but only one is of a listed type. The section has to start
// after that one ends and before the longer one does.
TEST_F(LoaderTest, ASectionListingTypesWaitsOnlyForAsyncPartsOfThoseTypes) {
    AddSection({"OtherAsync", "LongAsync"});
    AddSection({"Sync"}).RequiredAsyncServices.push_back(Vanto::DataStructures::UType::Of<OtherAsyncLoadable>());
    RunUntilLoaded();
    EXPECT_GT(FrameOf("start:sync"), FrameOf("asyncEnd:other"));
    EXPECT_LT(FrameOf("start:sync"), FrameOf("asyncEnd:long"));
}

// The callback is registered before loading starts and must stay silent until the service's
// routine has ended. Being found too early would hand out a service that is still loading.
TEST_F(LoaderTest, ALoadableServiceRegistersOnlyWhenItsRoutineEnds) {
    AddSection({"Service"});
    TestLoadableService* found = nullptr;
    const auto onService = AGame::ServiceCallback<TestLoadableService>::FromLambda(
        [&found](TestLoadableService* service) { found = service; });
    AGame::WhenService<TestLoadableService>()->Then(onService);
    driver.Run(3); // loading routine started, two frames to go
    EXPECT_EQ(AGame::Service<TestLoadableService>(), nullptr);
    EXPECT_EQ(found, nullptr);
    RunUntilLoaded();
    ASSERT_NE(AGame::Service<TestLoadableService>(), nullptr);
    EXPECT_EQ(found, AGame::Service<TestLoadableService>());
    // The service has become a child of the game object, which is how the loader's protection
    // against destruction shows.
    EXPECT_EQ(found->GetTransform()->Parent(), AGame::Instance()->GetTransform())
        << "its destroy protection is applied when loading starts";
}

// The template weighs 0 and the routine 4, so the routine alone makes up the total. When it is
// half done the progress is 2/4, the 0.5 looked for below; what it reports outside 0 to 1 must not
// push the sum out of that range.
TEST_F(LoaderTest, AProgressOutsideZeroToOneIsClampedForItsOwnShare) {
    LoadOrderItem& item = AddSection({"SlowSync"}).LoadList[0];
    item._TemplateLoadWeight = 0.0f;
    item.RoutineLoadWeights.Add(
        engine::Ref<engine::Component>(item._Template->Prototype()->GetComponent<TestLoadable>()), 4.0f);
    RunUntilLoaded();
    EXPECT_TRUE(std::all_of(published.begin(), published.end(), [](float p) { return p >= 0.0f && p <= 1.0f; }));
    EXPECT_NE(std::find(published.begin(), published.end(), 0.5f), published.end());
    EXPECT_FLOAT_EQ(published.back(), 1.0f);
}

// Both bad items must count as ended, or the loader would wait for them for ever and "Sync" would
// not start.
TEST_F(LoaderTest, ARoutineThatThrowsOrDestroysItsObjectHasEndedAndLoadingGoesOn) {
    // Has to exist before the run, so that the message of the thrown error is caught.
    engine::LogCapture capture;
    AddSection({"Throwing", "SelfDestroying", "Sync"});
    EXPECT_GT(RunUntilLoaded(), 0);
    EXPECT_TRUE(capture.Contains("loading failed on purpose"));
    EXPECT_NE(FrameOf("start:sync"), -1);
    EXPECT_EQ(RootNamed("SelfDestroying"), nullptr);
    // The report of the destroyed object is kept and counts as loaded, so the progress can still
    // reach 1.
    EXPECT_EQ(loader->CurrentLoadReports().size(), 3u);
    for (const LoadReportItem& report : loader->CurrentLoadReports()) EXPECT_TRUE(report.Loaded());
    EXPECT_FLOAT_EQ(published.back(), 1.0f);
}

TEST_F(LoaderTest, ADefinitionReplacedWhileLoadingIsWorkedThroughToItsEnd) {
    AddSection({"SlowSync", "Sync"});
    driver.Run(3);
    // The fixture's own pointer goes first. Clearing the settings then leaves the running loader
    // as the one that must keep the definition alive.
    definition.reset();
    GameLoaderOrdered::SetLoadOrder(nullptr); // the last owner lets go while an item runs
    EXPECT_GT(RunUntilLoaded(), 0);
    // "Sync" is the second item, so its end shows that the loader went on through the old
    // definition and did not just finish the item in hand.
    EXPECT_NE(FrameOf("end:sync"), -1);
}

// Keeps the definition named by the settings asset. The one built by the base fixture exists but
// is not set.
class AuthoredLoaderTest : public LoaderTest {
protected:
    AuthoredLoaderTest() : LoaderTest(false) {}
};

TEST_F(AuthoredLoaderTest, TheLoaderRunsTheDefinitionOfTheRegisteredLoaderSettings) {
    EXPECT_EQ(LoaderSettings::MasterScene(), "Start");
    ASSERT_NE(GameLoaderOrdered::LoadOrder(), nullptr);
    EXPECT_EQ(GameLoaderOrdered::LoadOrder(), LoaderSettings::Instance()->_LoadOrderDefinition);
    EXPECT_GT(RunUntilLoaded(), 0);
    // The scene name differs from the "Managers" of the fixture's definition, so it shows which of
    // the two was run.
    EXPECT_EQ(engine::Scenes::ActiveScene().Name(), "AuthoredManagers");
    EXPECT_NE(RootNamed("Plain"), nullptr);
    ASSERT_EQ(loader->CurrentLoadReports().size(), 1u);
    EXPECT_EQ(loader->CurrentLoadReports().front().LoadObject(), Resources::Load<Template>("Plain"));
}

// The definition has its place in the settings, so without them SetLoadOrder answers false and
// there is no load order to read. The loader must still complete, with progress 1 and no reports.
TEST_F(AuthoredLoaderTest, WithoutLoaderSettingsNothingIsSetAndTheLoaderCompletesWithNothingLoaded) {
    ASSERT_TRUE(GlobalData::UnregisterData<LoaderSettings>());
    EXPECT_FALSE(GameLoaderOrdered::SetLoadOrder(definition));
    EXPECT_EQ(GameLoaderOrdered::LoadOrder(), nullptr);
    EXPECT_EQ(LoaderSettings::MasterScene(), "");
    EXPECT_GT(RunUntilLoaded(), 0);
    EXPECT_TRUE(loader->CurrentLoadReports().empty());
    EXPECT_FLOAT_EQ(published.back(), 1.0f);
}

TEST_F(LoaderTest, AnItemSwitchedByFactoryTakesTheCurrentSkinsTemplateAndWithoutOneIsSkipped) {
    LoadOrderSection& section = AddSection({"Plain", "Plain", "Plain", "Plain"});
    // Switched to the skin's "Sync"; switched through a reference the skin has no value for; switched
    // without a reference; not switched, so the reference is not asked.
    const auto sync = Resources::Load<GameFactoryManagerReference>("Refs/SyncManager");
    section.LoadList[0]._SwitchTemplateByFactory = true;
    section.LoadList[0]._FactoryTemplateReference = sync;
    section.LoadList[1]._SwitchTemplateByFactory = true;
    section.LoadList[1]._FactoryTemplateReference = Resources::Load<GameFactoryManagerReference>("Refs/Unset");
    section.LoadList[2]._SwitchTemplateByFactory = true;
    section.LoadList[3]._FactoryTemplateReference = sync;
    // If the reference failed to load, the first item would look like the third, which is switched
    // but has no reference.
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(section.LoadList[0].Template(), Resources::Load<Template>("Sync"));
    EXPECT_EQ(section.LoadList[1].Template(), nullptr);
    EXPECT_EQ(section.LoadList[2].Template(), nullptr);
    EXPECT_EQ(section.LoadList[3].Template(), Resources::Load<Template>("Plain"));

    EXPECT_GT(RunUntilLoaded(), 0);
    EXPECT_NE(FrameOf("end:sync"), -1);
    // Items 1 and 2 have no template and leave no report. The other two keep their order from the
    // list.
    ASSERT_EQ(loader->CurrentLoadReports().size(), 2u);
    EXPECT_EQ(loader->CurrentLoadReports()[0].LoadObject(), Resources::Load<Template>("Sync"));
    EXPECT_EQ(loader->CurrentLoadReports()[1].LoadObject(), Resources::Load<Template>("Plain"));
    // Sync's template and its loadable count 1 each and Plain's template counts 1. The skipped
    // items add nothing to the total.
    EXPECT_EQ(loader->TotalLoadWeight(), 3.0f) << "two templates and the one loadable of Sync";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
