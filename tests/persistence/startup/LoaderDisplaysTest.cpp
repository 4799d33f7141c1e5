/*
 * Feeds progress values and load reports to the loading displays and checks the texts, bar fills
 * and spark positions they produce. A fake loader stands in for a real one: tests dispatch its
 * progress signal directly and fill its report list by hand, so no scene is loaded. Displays find
 * the loader themselves when they start, so their fields are set before the first step.
 */
#include "persistence/startup/ABaseLoaderDisplay.h"
#include "persistence/startup/AGameLoader.h"
#include "persistence/startup/LoadReportsDisplay.h"
#include "persistence/startup/SparkedLoaderDisplay.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

class FakeLoader : public AGameLoader {
public:
    const std::deque<LoadReportItem>& CurrentLoadReports() const override { return reports; }
    // Public so that a test can add reports directly. The display under test reads them through
    // the override above.
    std::deque<LoadReportItem> reports;
};

class RecordingDisplay : public ABaseLoaderDisplay {
public:
    std::vector<float> fills;

protected:
    // Keeps each fill exactly as it arrives, so a test sees values above 1 and notices when no
    // fill is sent at all.
    void SetFillAmount(float fill) override { fills.push_back(fill); }
};

class LoaderDisplaysTest : public engine::test::EngineTest {
protected:
    engine::RichTextLabel* Label(const std::string& name) {
        return SceneObject::Create(name)->AddComponent<engine::RichTextLabel>();
    }
};

TEST_F(LoaderDisplaysTest, TheDisplayNeverGoesBackAndClampsOnlyItsText) {
    auto* loader = SceneObject::Create("Loader")->AddComponent<FakeLoader>();
    auto* display = SceneObject::Create("Display")->AddComponent<RecordingDisplay>();
    // Set before the first step because the display writes its starting "0%" when it starts.
    display->_LoadPercentageText = Label("Percent");
    driver.Step(); // both start; the display finds the loader by itself
    EXPECT_EQ(display->_LoadPercentageText->GetText(), "0%");
    // 0.2 comes after 0.25 and is ignored, 0.999 is cut to 99% rather than rounded up, and 1.2 is
    // limited to 100% in the text.
    const std::vector<std::pair<float, std::string>> cases{
        {0.25f, "25%"}, {0.2f, "25%"}, {0.3f, "30%"}, {0.999f, "99%"}, {1.2f, "100%"}};
    for (const auto& [progress, shown] : cases) {
        loader->SignalOnProgressChanged.Dispatch(progress);
        EXPECT_EQ(display->_LoadPercentageText->GetText(), shown) << progress;
    }
    // Five values were dispatched, but the step back to 0.2 leaves no fill. The leading 0 comes
    // from the start, and 1.2 passes through unclamped.
    EXPECT_EQ(display->fills, (std::vector<float>{0.0f, 0.25f, 0.3f, 0.999f, 1.2f}));
}

TEST_F(LoaderDisplaysTest, ADisplayWithoutALoaderShowsZero) {
    auto* display = SceneObject::Create("Display")->AddComponent<RecordingDisplay>();
    display->_LoadPercentageText = Label("Percent");
    driver.Run(2);
    EXPECT_EQ(display->_LoadPercentageText->GetText(), "0%");
    // One entry after two frames: zero is shown once at the start and not repeated each frame.
    EXPECT_EQ(display->fills, std::vector<float>{0.0f});
}

TEST_F(LoaderDisplaysTest, ADestroyedDisplayStopsListening) {
    auto* loader = SceneObject::Create("Loader")->AddComponent<FakeLoader>();
    auto* display = SceneObject::Create("Display")->AddComponent<RecordingDisplay>();
    driver.Step();
    // Destroys the object within the call, so the dispatch that follows needs no frame in between
    // to find the listener gone.
    engine::Object::DestroyImmediate(display->GetSceneObject());
    loader->SignalOnProgressChanged.Dispatch(0.5f); // must not reach the destroyed display
    SUCCEED();
}

TEST_F(LoaderDisplaysTest, TheSparkStopsAtTheBarsRightEdgeAndTheImageClampsItsFill) {
    SceneObject::Create("Loader")->AddComponent<FakeLoader>();
    auto* display = SceneObject::Create("Display")->AddComponent<SparkedLoaderDisplay>();
    // Created with a RectTransform in place of the plain transform, which makes the static_cast
    // below valid.
    SceneObject* barObject = SceneObject::CreateWith<engine::RectTransform>("Bar");
    auto* bar = static_cast<engine::RectTransform*>(barObject->GetTransform());
    bar->SetSizeDelta({200.0f, 20.0f});
    auto* spark =
        static_cast<engine::RectTransform*>(SceneObject::CreateWith<engine::RectTransform>("Spark")->GetTransform());
    spark->SetLocalPosition({5.0f, 7.0f, 0.0f});
    auto* image = barObject->AddComponent<engine::Image>();
    display->_RectTransformLoadingBar = bar;
    display->_RectTransformSpark = spark;
    display->_ImageLoading = image;
    driver.Step();
    display->ShowProgress(0.25f);
    // The bar is 200 wide, so a quarter puts the spark 50 from the left edge.
    EXPECT_FLOAT_EQ(spark->LocalPosition().x, bar->GetRect().XMin() + 50.0f);
    display->ShowProgress(1.2f);
    // Unclamped, 1.2 would put the spark at 240, beyond the bar's 200. Only x follows the
    // progress, and y keeps the 7 it was given.
    EXPECT_FLOAT_EQ(spark->LocalPosition().x, bar->GetRect().XMax());
    EXPECT_FLOAT_EQ(spark->LocalPosition().y, 7.0f);
    EXPECT_EQ(image->FillAmount(), 1.0f);
}

TEST_F(LoaderDisplaysTest, TheReportPanelListsTheNewestReportFirstAndStartsHidden) {
    auto* loader = SceneObject::Create("Loader")->AddComponent<FakeLoader>();
    SceneObject* root = SceneObject::Create("Panel");
    SceneObject* panel = SceneObject::Create("Reports");
    panel->SetActive(false); // wakes once its fields are set, as an object read from data does
    auto* reports = panel->AddComponent<LoadReportsDisplay>();
    // A separate object from the one that carries the component, so hiding it leaves the component
    // active and able to react to progress.
    reports->_Root = root;
    reports->_TextArea = Label("Text");
    panel->SetActive(true);
    EXPECT_FALSE(root->ActiveSelf()) << "deactivated when created";
    driver.Step();
    loader->reports.emplace_back(nullptr, nullptr);
    loader->reports.back().SetLoaded(true);
    loader->reports.emplace_back(nullptr, nullptr);
    loader->SignalOnProgressChanged.Dispatch(0.5f);
    // The report added last is not loaded and comes first as "00%". The earlier, loaded one
    // follows with its "100%" in green. Both were made from null arguments, so the places for
    // names stay blank.
    EXPECT_EQ(reports->_TextArea->GetText(), "00% -  \n<color=#00ff00ff>100%</color> - <color=#ffff00ff></color> \n");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
