// The chapter carousel: its cells and their positions, the drag and the snap, the preview of the centred
// entry, the difficulty switch, the card tap, and the new chapter popup and window.
#include "menus/play/ChapterItemDisplay.h"
#include "menus/play/ChapterScrollView.h"
#include "menus/play/ChapterViewController.h"
#include "menus/play/NewChapterContext.h"
#include "menus/play/NewChapterWindowController.h"
#include "menus/play/StartRunButton.h"

#include "tests/menus/play/PlayScreenFixture.h"

#include "runs/levels/LevelFlowDefinition.h"
#include "runs/skills/SkillDefinition.h"
#include "runs/skills/SkillDisplayController.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldDefinitionsTranslator.h"
#include "runs/worlds/GameWorldProgressDataAdapter.h"

#include "view/game/TaskQueue.h"
#include "view/game/WaitForSecondsTask.h"
#include "view/game/WindowPopupTask.h"

#include "persistence/globaldata/GlobalData.h"

#include "engine/assets/Resources.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/CarouselScroller.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Sets up three worlds, a carousel, the preview's texts and bar, and a start button, all joined by
// the controller. Dragging the scroller changes the centred cell, and the controller then previews
// that entry and, if its world is unlocked, makes it the current one.
class ChapterCarouselTest : public PlayScreenFixture {
protected:
    ChapterCarouselTest() {
        // Has to come before the first template is loaded below, since paths are resolved against
        // this root.
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/menus/play");
        // Gives the worlds flows of 3, 4 and 5 rooms. The displayed level count is one less than
        // the rooms, so the tests expect 2, 3 and 4.
        modes = StartWorlds({3, 4, 5});
        for (const auto& world : worldsDefinition->normalWorlds) normal.push_back(world);
        // Only the first world starts unlocked. Tests unlock others as they need them.
        Progress(0)->SetUnlocked(true);
        hub->playViewOnShowTaskQueue = queue;
        engine::ConstructionBatch batch;
        engine::SceneObject* carouselObject = engine::SceneObject::CreateWith<engine::RectTransform>("Carousel");
        // The width of 1000 turns cell positions into pixels: a step of 0.25 is 250 pixels.
        static_cast<engine::RectTransform*>(carouselObject->GetTransform())->SetSizeDelta({1000.0f, 400.0f});
        // Stands for a card left in the layout by design. The carousel must remove it, or the
        // child counts in the tests would be one too high.
        engine::SceneObject::CreateWith<engine::RectTransform>("Designed")
            ->GetTransform()
            ->SetParent(carouselObject->GetTransform());
        scroller = carouselObject->AddComponent<engine::CarouselScroller>();
        // The distance of a drag that moves the carousel by one entry, so 150 pixels are 1.5
        // entries.
        scroller->cellSize = 100.0f;
        carousel = carouselObject->AddComponent<ChapterScrollView>();
        carousel->cellTemplate = engine::Resources::Load<engine::Template>("Templates/ChapterCard");
        carousel->scroller = scroller;
        // The share of the width between neighbouring cells. It also sets the pool: 1 / 0.25 + 2
        // gives 6 cells.
        carousel->cellInterval = 0.25f;
        engine::SceneObject* startObject = engine::SceneObject::Create("Start");
        startButton = startObject->AddComponent<engine::Button>();
        start = startObject->AddComponent<StartRunButton>();
        title = engine::SceneObject::Create("Title")->GetTransform();
        engine::SceneObject* view = engine::SceneObject::Create("Chapters");
        controller = view->AddComponent<ChapterViewController>();
        controller->scrollView = carousel;
        controller->startRunButton = start;
        controller->titleContentTransform = title;
        controller->chapterNameText = name = engine::SceneObject::Create("Name")->AddComponent<engine::Text>();
        controller->currentStageText = stage = engine::SceneObject::Create("Stage")->AddComponent<engine::Text>();
        controller->stageProgressBar = bar = engine::SceneObject::Create("Bar")->AddComponent<engine::Image>();
    }

    GameWorldProgressDataAdapter* Progress(std::size_t index) const { return normal.at(index)->ProgressData(); }
    // Settles the tweens of a preview.
    void Settle() { driver.Run(20); }
    // A whole drag within one frame. Negative pixels go left and raise the position. The release
    // only begins the snap, so the raw position can be read directly afterwards, and frames must
    // run before the carousel rests on a cell.
    void Drag(float pixels) {
        engine::PointerEventData data(nullptr);
        scroller->OnBeginDrag(data);
        data.SetDelta({pixels, 0.0f});
        scroller->OnDrag(data);
        scroller->OnEndDrag(data);
    }
    // Gives null for an entry that has no cell because it is out of view.
    ChapterItemDisplay* Cell(int index) const { return carousel->CellOf(index); }

    GameModeManager* modes = nullptr;
    std::vector<std::shared_ptr<GameWorld>> normal;
    std::shared_ptr<TaskQueue> queue = engine::Asset::CreateInstance<TaskQueue>();
    engine::CarouselScroller* scroller = nullptr;
    ChapterScrollView* carousel = nullptr;
    engine::Button* startButton = nullptr;
    StartRunButton* start = nullptr;
    engine::Transform* title = nullptr;
    ChapterViewController* controller = nullptr;
    engine::Text* name = nullptr;
    engine::Text* stage = nullptr;
    engine::Image* bar = nullptr;
};

TEST_F(ChapterCarouselTest, TheEntriesAreTheWorldsThenAPlaceholderPlacedByTheirDistanceFromTheCentre) {
    driver.Step();
    // Three worlds and the placeholder that closes the list.
    ASSERT_EQ(carousel->ItemCount(), 4);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(carousel->Items()[i].World, normal[i]);
    EXPECT_FALSE(carousel->Items()[3].HasWorld());
    EXPECT_EQ(carousel->GetTransform()->ChildCount(), 6u) << "the designed card is gone; 1 / 0.25 + 2 pooled";

    // At 0 the first world is centred, the next two to its right, the placeholder out of view.
    ASSERT_NE(Cell(0), nullptr);
    // A cell stands at 0.5 plus 0.25 for each entry it lies to the right of the centre. With entry
    // 0 centred, entry 1 is at 0.75 and entry 2 at 1.0, the right edge.
    EXPECT_FLOAT_EQ(Cell(0)->CurrentPosition(), 0.5f);
    EXPECT_FLOAT_EQ(Cell(1)->CurrentPosition(), 0.75f);
    EXPECT_FLOAT_EQ(Cell(2)->CurrentPosition(), 1.0f);
    EXPECT_EQ(Cell(3), nullptr);
    // The anchored position is measured from the middle: (0.75 - 0.5) * 1000 = 250.
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(Cell(1)->GetTransform())->AnchoredPosition().x, 250.0f);

    // A drag to the left by one and a half cells snaps on to the second one over and announces it.
    Drag(-150.0f);
    // Read before a frame has run: 150 / 100 = 1.5 entries, not yet snapped. Halfway between two
    // cells the snap goes on to 2.
    EXPECT_FLOAT_EQ(scroller->Position(), 1.5f);
    EXPECT_TRUE(scroller->IsSnapping());
    driver.Run(20);
    EXPECT_FALSE(scroller->IsSnapping());
    EXPECT_FLOAT_EQ(scroller->Position(), 2.0f);
    EXPECT_EQ(carousel->CurrentCell(), 2);
    ASSERT_NE(Cell(3), nullptr);
    EXPECT_FLOAT_EQ(Cell(3)->CurrentPosition(), 0.75f);
    // Two entries left of the centre: 0.5 - 2 * 0.25 = 0, the left edge.
    EXPECT_EQ(Cell(0)->CurrentPosition(), 0.0f);

    // Dragging past either end stops at it.
    Drag(-1000.0f);
    // From 2 the drag would lead to 12, and the last index is 3. The next drag would lead far
    // below 0 and is held there.
    EXPECT_FLOAT_EQ(scroller->Position(), 3.0f);
    Drag(5000.0f);
    EXPECT_FLOAT_EQ(scroller->Position(), 0.0f);
}

TEST_F(ChapterCarouselTest, AnUnlockedWorldBecomesCurrentALockedOneAndThePlaceholderHideTheButtonAndKeepIt) {
    Progress(1)->SetUnlocked(true);
    // A reach of 2 in a world with 4 rooms, so 3 levels, shows as "2/3" and fills two thirds of
    // the bar.
    Progress(1)->SetMaxRoomReached(2);
    driver.Step();
    EXPECT_EQ(modes->GetCurrentWorld(), normal[0]);

    Drag(-100.0f);
    // Both the snap and the preview's tweens must have ended, otherwise the texts and the scale
    // could still be on their way.
    Settle();
    EXPECT_EQ(modes->GetCurrentWorld(), normal[1]);
    EXPECT_EQ(stage->GetText(), "2/3");
    EXPECT_NEAR(bar->FillAmount(), 2.0f / 3.0f, 1e-6f);
    EXPECT_TRUE(start->CurrentState());
    EXPECT_FLOAT_EQ(title->LocalScale().x, 1.0f);

    Drag(-100.0f); // the locked third world
    Settle();
    EXPECT_EQ(controller->CurrentlyViewingWorld(), normal[2]);
    // Numbering starts at 0, so the third world carries a 2.
    EXPECT_EQ(name->GetText().substr(0, 3), "2. ");
    EXPECT_EQ(stage->GetText(), "0/4");
    EXPECT_FALSE(start->CurrentState());
    EXPECT_FALSE(startButton->Interactable());
    // A locked world is viewed without being chosen: the viewed world moves on, while the current
    // one stays at the last unlocked world.
    EXPECT_EQ(modes->GetCurrentWorld(), normal[1]);

    Drag(-100.0f); // the placeholder
    Settle();
    // The placeholder has no title to show, so the title is scaled away instead of being given a
    // text.
    EXPECT_FLOAT_EQ(title->LocalScale().x, 0.0f);
    EXPECT_FALSE(start->CurrentState());
    EXPECT_EQ(modes->GetCurrentWorld(), normal[1]);
    EXPECT_EQ(controller->CurrentlyViewingWorld(), normal[2]) << "the placeholder is not a world to view";
}

TEST_F(ChapterCarouselTest, AReachAboveTheLevelCountShowsTheCountTwiceAndAFullBarAndNoLevelsFillsNothing) {
    // Far more than the 2 levels of this world. The shown reach is held at the count, so the text
    // is "2/2" and not "9/2".
    Progress(0)->SetMaxRoomReached(9);
    driver.Step();
    controller->SetWorldForPreview({normal[0]});
    Settle();
    EXPECT_EQ(stage->GetText(), "2/2");
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);

    for (const std::size_t rooms : {1u, 0u}) { // a level count of 0, and a flow without rooms
        SCOPED_TRACE(rooms);
        Progress(1)->SetMaxRoomReached(2);
        // Shortens the second world's flow in place. One room gives 1 - 1 = 0 levels, and an empty
        // flow must not give -1. In both cases the bar must not divide by 0, and the reach of 2
        // must not show.
        static_cast<LevelFlowDefinition*>(normal[1]->levelFlowDefinition.get())->flow.resize(rooms);
        controller->SetWorldForPreview({normal[1]});
        Settle();
        EXPECT_EQ(stage->GetText(), "0/0");
        EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);
    }
}

TEST_F(ChapterCarouselTest, ASwitchOfDifficultyRebuildsTheCarouselAndCentresItsCurrentWorld) {
    auto hardFirst = engine::Asset::CreateInstance<GameWorldHard>();
    hardFirst->SetUniqueID("Hard0");
    auto hardSecond = engine::Asset::CreateInstance<GameWorldHard>();
    hardSecond->SetUniqueID("Hard1");
    hardSecond->worldIndex = 1;
    for (const auto& world : {hardFirst, hardSecond}) {
        // The hard worlds borrow the first world's flow, since the test only looks at their order
        // and not at their levels.
        world->levelFlowDefinition = normal[0]->levelFlowDefinition;
        worldsDefinition->hardWorlds.push_back(world);
        worldsDefinition->allWorlds.push_back(world);
    }
    // The translator keeps a list of its own, so the new worlds have to be put there as well as
    // into the definition.
    GlobalData::Get<GameWorldDefinitionsTranslator>()->Definitions() = worldsDefinition->allWorlds;
    modes->SetCurrentHardWorld(hardSecond);
    driver.Step();

    // The rebuild happens inside this call, with no frame between it and the checks: two hard
    // worlds and the placeholder make 3 entries.
    modes->SetCurrentWorldDifficultySetting(WorldDifficultySetting::Hard);
    ASSERT_EQ(carousel->ItemCount(), 3);
    EXPECT_EQ(carousel->Items()[0].World, hardFirst);
    EXPECT_EQ(carousel->CurrentCell(), 1);
    // Already exactly 1 without a frame having run, so the carousel jumps to the current world
    // rather than gliding there.
    EXPECT_FLOAT_EQ(scroller->Position(), 1.0f);
    EXPECT_EQ(controller->CurrentlyViewingWorld(), hardSecond);
}

TEST_F(ChapterCarouselTest, ACardTapClicksAndOpensTheStageRewards) {
    driver.Step();
    Cell(0)->button->OnClick().Invoke();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Click"});
    ASSERT_EQ(OpenedWindows(), std::vector<const WindowDefinition*>{stageRewardsWindow.get()});
    // The rewards window is opened without a context.
    EXPECT_TRUE(windows.opened[0].context.IsNull());
    // Empties the card of the second world, so the tap below meets a card with no world. The count
    // of opened windows must stay at 1.
    Cell(1)->UpdateContent({}); // a placeholder card takes no tap
    Cell(1)->button->OnClick().Invoke();
    EXPECT_EQ(windows.opened.size(), 1u);
}

// A current world that the carousel does not list (a save that left the tutorial's world current) is
// not previewed: the centred chapter is, and becomes the next run's world.
TEST_F(ChapterCarouselTest, ACurrentWorldTheCarouselDoesNotListGivesWayToTheCentredChapter) {
    auto tutorial = engine::Asset::CreateInstance<GameWorldNormal>();
    tutorial->SetUniqueID("Tutorial");
    tutorial->levelFlowDefinition = engine::Asset::CreateInstance<LevelFlowDefinition>();
    // One room means no levels. It differs from the first world's "0/2", so the stage text shows
    // which world was previewed.
    tutorial->levelFlowDefinition->flow.resize(1);
    // Only the translator learns of this world. It can therefore be made current, but the
    // carousel, which is built from the definition's lists, has no entry for it.
    GlobalData::Get<GameWorldDefinitionsTranslator>()->Definitions().push_back(tutorial);
    driver.Step();
    modes->SetCurrentNormalWorld(tutorial);
    ASSERT_EQ(modes->GetCurrentWorld(), tutorial);
    controller->OnShowView(nullptr);
    Settle();
    EXPECT_EQ(controller->CurrentlyViewingWorld(), normal[0]);
    EXPECT_EQ(stage->GetText(), "0/2");
    EXPECT_TRUE(start->CurrentState());
    // Showing the view also replaces the current world, so the world that is previewed and the
    // world that would be played agree again.
    EXPECT_EQ(modes->GetCurrentWorld(), normal[0]);
}

TEST_F(ChapterCarouselTest, TwoWorldsReachedBetweenVisitsGiveOnePopupForTheHigherAndHardProgressNone) {
    driver.Step();
    controller->OnShowView(nullptr);
    EXPECT_TRUE(queue->Tasks().empty()) << "nothing new since the controller was made";
    controller->OnHideView(nullptr);

    // Both worlds are unlocked while the view is hidden. The next showing compares with what was
    // known before and celebrates only the higher one.
    Progress(1)->SetUnlocked(true);
    Progress(2)->SetUnlocked(true);
    controller->OnShowView(nullptr);
    // One popup and the pause that goes with it, not a pair for each world.
    ASSERT_EQ(queue->Tasks().size(), 2u);
    auto* popup = dynamic_cast<WindowPopupTask*>(queue->Tasks()[0].get());
    auto* wait = dynamic_cast<WaitForSecondsTask*>(queue->Tasks()[1].get());
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(popup->Priority(), -9);
    // Both tasks carry the same priority, so the pause stays with its popup.
    EXPECT_EQ(wait->Priority(), -9);
    EXPECT_FLOAT_EQ(wait->Time(), 0.5f);
    EXPECT_EQ(controller->CurrentCelebratedWorld(), normal[2]);
    // The window opens only when the queue runs the task. Queueing alone opens nothing.
    ASSERT_TRUE(queue->TryStartExecution());
    ASSERT_EQ(OpenedWindows(), std::vector<const WindowDefinition*>{newChapterWindow.get()});
    const NewChapterContext* context = windows.opened[0].context.As<NewChapterContext>();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->NewChapter, normal[2]);

    controller->OnHideView(nullptr);
    auto hard = engine::Asset::CreateInstance<GameWorldHard>();
    hard->SetUniqueID("Hard0");
    hard->levelFlowDefinition = normal[0]->levelFlowDefinition;
    worldsDefinition->hardWorlds.push_back(hard);
    worldsDefinition->allWorlds.push_back(hard);
    GlobalData::Get<GameWorldDefinitionsTranslator>()->Definitions() = worldsDefinition->allWorlds;
    // Progress on a hard world must not be celebrated.
    hard->ProgressData()->SetUnlocked(true);
    controller->OnShowView(nullptr);
    // The two earlier tasks are still listed, so an unchanged count of 2 means that none was
    // added.
    EXPECT_EQ(queue->Tasks().size(), 2u) << "nothing more queued";
    EXPECT_EQ(windows.opened.size(), 1u);
}

TEST_F(ChapterCarouselTest, ACarouselFromDataTakesItsCellTemplateIntervalAndScroller) {
    // Takes the carousel from a template, so the cell template, the interval and the scroller must
    // all come from its data instead of being assigned as in the fixture.
    auto* loaded = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Carousel"))
                       ->GetComponent<ChapterScrollView>();
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->scroller.Get(), nullptr);
    EXPECT_FLOAT_EQ(loaded->scroller->cellSize, 200.0f);
    // Two worlds and an empty entry, which is the placeholder. The interval of the template is
    // 0.5, so the pool has 1 / 0.5 + 2 = 4 cells and entry 1 stands at 0.5 + 0.5 = 1.0.
    loaded->UpdateData({{normal[0]}, {normal[1]}, {}});
    EXPECT_EQ(loaded->GetTransform()->ChildCount(), 4u) << "1 / 0.5 + 2 pooled";
    ASSERT_NE(loaded->CellOf(1), nullptr);
    EXPECT_FLOAT_EQ(loaded->CellOf(1)->CurrentPosition(), 1.0f);
    EXPECT_EQ(loaded->scroller->TotalCount(), 3);
}

TEST_F(ChapterCarouselTest, WhileShownAChangeOfWorldDataRebuildsAndCentresTheCurrentWorld) {
    Progress(1)->SetUnlocked(true);
    driver.Step();
    controller->OnShowView(nullptr);
    // Setting the world alone does not move the carousel. Only the signal dispatched below makes
    // the controller rebuild and centre.
    modes->SetWorld(normal[1]);
    EXPECT_EQ(carousel->CurrentCell(), 0);
    modes->WorldDataChanged().Dispatch();
    EXPECT_EQ(carousel->CurrentCell(), 1);
    EXPECT_FLOAT_EQ(scroller->Position(), 1.0f);
    EXPECT_EQ(controller->CurrentlyViewingWorld(), normal[1]);

    controller->OnHideView(nullptr);
    modes->SetWorld(normal[0]);
    modes->WorldDataChanged().Dispatch();
    // The current world is the first one again, yet the carousel still rests on entry 1, because a
    // hidden view does not answer the signal.
    EXPECT_EQ(carousel->CurrentCell(), 1) << "not while hidden";
}

// Builds on the carousel's fixture for its worlds and game modes, and adds the window that
// presents a new chapter.
class NewChapterWindowTest : public ChapterCarouselTest {
protected:
    NewChapterWindowTest() {
        engine::SceneObject* object = engine::SceneObject::Create("NewChapter");
        window = object->AddComponent<NewChapterWindowController>();
        window->chapterName = windowName = engine::SceneObject::Create("Name")->AddComponent<engine::Text>();
        skillsRoot = engine::SceneObject::Create("Skills")->GetTransform();
        // A card from the layout that the first valid opening has to clear away.
        engine::SceneObject::Create("Designed")->GetTransform()->SetParent(skillsRoot);
        window->newSkillsRoot = skillsRoot;
        window->skillCardTemplate = engine::Resources::Load<engine::Template>("Templates/SkillCard");
        for (const char* id : {"Arrow", "Shield"}) {
            auto skill = engine::Asset::CreateInstance<SkillDefinition>();
            skill->SetName(id);
            // The skills belong to the third world only, the one that the test's context names.
            normal[2]->unlockedSkills.push_back(skill);
        }
    }
    void Prepare(const ObjectValue& context) {
        static_cast<BaseWindowController*>(window)->PrepareToOpenWindow(context);
    }

    NewChapterWindowController* window = nullptr;
    engine::Text* windowName = nullptr;
    engine::Transform* skillsRoot = nullptr;
};

TEST_F(NewChapterWindowTest, AWrongContextLeavesItAsItWasAndItsContextShowsTheWorldsSkillsInOrder) {
    windowName->SetText("Designed");
    // A context of another type is ignored completely: the name, the designed card and the current
    // world all stay as they were.
    Prepare(ObjectValue::Of(std::string("not a chapter")));
    EXPECT_EQ(windowName->GetText(), "Designed");
    EXPECT_EQ(skillsRoot->ChildCount(), 1u);
    EXPECT_EQ(modes->GetCurrentWorld(), normal[0]);

    Prepare(ObjectValue::Of(NewChapterContext(normal[2])));
    EXPECT_EQ(windowName->GetText().substr(0, 3), "2. ");
    // Preparing the window also makes the presented chapter the current world, although this world
    // was never unlocked here.
    EXPECT_EQ(modes->GetCurrentWorld(), normal[2]);
    // Two skills, two cards: the designed card is gone.
    ASSERT_EQ(skillsRoot->ChildCount(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        auto* card = skillsRoot->GetChild(i)->GetSceneObject()->GetComponent<SkillDisplayController>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->CurrentSkill(), normal[2]->unlockedSkills[i]) << i;
    }
    Prepare(ObjectValue::Of(NewChapterContext(normal[2])));
    // If the cards were added to the old ones instead, there would be 4.
    EXPECT_EQ(skillsRoot->ChildCount(), 2u) << "a second opening replaces the cards";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
