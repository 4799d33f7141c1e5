// A daily task's stars and the bar of its starts: the stars follow the task's difficulty, the bar holds
// one marker per allowed start and fills up to the starts used, each start lighting its marker; a new
// period, with no start used, unlights them; a hidden display waits for its next show.
#include "menus/widgets/DailyTaskProgressDisplay.h"
#include "menus/widgets/DifficultyDisplay.h"
#include "menus/widgets/RewardIconMarker.h"
#include "menus/widgets/RewardsFillTween.h"

#include "tests/meta/dailytasks/DailyTasksFixture.h"

#include "meta/events/EventDifficulty.h"
#include "meta/offers/AdPrice.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

// Task "C" is the day's task of the loaded service.
class DailyTaskProgressDisplayTest : public DailyTasksFixture {
protected:
    DailyTaskProgressDisplayTest() {
        Load();
        task = tasks[2];
        task->difficulty = EventDifficulty::Hard;
        task->startPricing.push_back(std::make_shared<AdPrice>());

        auto* starsObject = SceneObject::Create("Stars");
        stars = starsObject->AddComponent<DifficultyDisplay>();
        // Five stars are enough for the highest difficulty, so the number lit depends on the
        // difficulty and not on a shortage of stars.
        for (int i = 0; i < 5; ++i) stars->stars.emplace_back(SceneObject::Create("Star"));

        SceneObject* barObject = SceneObject::CreateWith<engine::RectTransform>("Bar");
        SceneObject* fill = SceneObject::CreateWith<engine::RectTransform>("Fill");
        fill->GetTransform()->SetParent(barObject->GetTransform(), false);
        SceneObject* markers = SceneObject::CreateWith<engine::RectTransform>("Markers");
        markers->GetTransform()->SetParent(barObject->GetTransform(), false);
        SceneObject* marker = SceneObject::CreateWith<engine::RectTransform>("Marker");
        // This object serves only as the bar's item template. It is kept inactive so that it does
        // not count as a marker on show.
        marker->SetActive(false);
        auto* icon = marker->AddComponent<RewardIconMarker>();
        icon->icon = marker->AddComponent<engine::Image>();
        // The bar is inactive while its parts are assigned, so that activation finds the fill, the
        // container and the template already set. The display below is built in the same way.
        barObject->SetActive(false);
        bar = barObject->AddComponent<RewardsFillTween>();
        bar->progressFill = fill->AddComponent<engine::Image>();
        bar->foregroundContainer = static_cast<engine::RectTransform*>(markers->GetTransform());
        bar->itemTemplate = icon;
        bar->startDelay = 0.0f;
        // With no delay and a tween this short, the runs of 60 in the tests leave time for the
        // fill to settle before it is read.
        bar->tweenTime = 0.5f;
        barObject->SetActive(true);

        object = SceneObject::Create("Progress");
        object->SetActive(false);
        display = object->AddComponent<DailyTaskProgressDisplay>();
        display->taskDefinition = task;
        display->difficultyDisplay = stars;
        display->startsBar = bar;
        object->SetActive(true);
    }

    // Counts the lit stars without regard to which ones they are.
    int StarsLit() const {
        int lit = 0;
        for (const auto& star : stars->stars) lit += star.Get()->ActiveSelf() ? 1 : 0;
        return lit;
    }
    // One entry per marker in the bar's order, so a comparison checks which markers are lit as
    // well as how many.
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& marker : bar->Markers()) lit.push_back(marker.Get()->WasUpdated());
        return lit;
    }

    std::shared_ptr<DailyTaskDefinition> task;
    DifficultyDisplay* stars = nullptr;
    RewardsFillTween* bar = nullptr;
    SceneObject* object = nullptr;
    DailyTaskProgressDisplay* display = nullptr;
};

TEST_F(DailyTaskProgressDisplayTest, EachStartLightsItsMarkerAndANewPeriodUnlightsThem) {
    display->OnShowView(nullptr);
    driver.Run(60);
    // Hard is the fourth of five levels, so four stars are lit.
    EXPECT_EQ(StarsLit(), 4);
    ASSERT_EQ(bar->Markers().size(), 3u);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    EXPECT_FLOAT_EQ(bar->ProgressFillAmount(), 0.0f);

    task->OnRunStarted();
    driver.Run(60);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
    // One start used out of three allowed fills a third of the bar.
    EXPECT_NEAR(bar->ProgressFillAmount(), 1.0f / 3.0f, 1e-6f);
    // Two starts come without a frame between them, so the bar has to light both remaining markers
    // in one go and still end exactly full.
    task->OnRunStarted();
    task->OnRunStarted();
    driver.Run(60);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true}));
    EXPECT_FLOAT_EQ(bar->ProgressFillAmount(), 1.0f);

    // Clearing the data takes the used starts from three to none while the display is shown. The
    // bar must therefore run backwards and unlight its markers without a new show.
    task->ClearData();
    driver.Run(60);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false})) << "a new period's bar is empty again";
    EXPECT_FLOAT_EQ(bar->ProgressFillAmount(), 0.0f);
}

TEST_F(DailyTaskProgressDisplayTest, AHiddenDisplayCatchesUpWhenShownAgain) {
    display->OnShowView(nullptr);
    driver.Run(60);
    display->OnHideView(nullptr);
    // One start is used and the difficulty drops while the display is hidden. The old markers and
    // stars must stay as they were, even after frames have passed.
    task->OnRunStarted();
    task->difficulty = EventDifficulty::VeryEasy;
    driver.Run(60);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(StarsLit(), 4);

    // The difficulty is set as a plain field, so the display has to read it again on show, just as
    // it does the starts: one marker and, for VeryEasy, one star.
    display->OnShowView(nullptr);
    driver.Run(60);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(StarsLit(), 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
