#include "menus/play/StartRunButton.h"

#include "runs/run/ITimedChests.h"
#include "runs/ui/LoadingOverlay.h"
#include "tests/runs/run/RunServiceFixture.h"

#include "view/hub/WindowExtensions.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Tells a fresh classic run (it drops a chest) from a resumed one (it does not).
class RecordingChests : public ITimedChests {
public:
    std::string GetChestIDByCondition() override { return "Novice"; }
    bool GiveChestToSlot(const std::string& offerID) override {
        given.push_back(offerID);
        return true;
    }
    std::vector<std::string> given;
};

class StartRunButtonTest : public RunServiceFixture {
protected:
    StartRunButtonTest() {
        StartWorlds({3});
        StartView();
        RegisterService<ITimedChests>(&chests);
        hub = engine::SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
        RegisterService<WindowExtensions>(hub);
        engine::SceneObject* overlayObject = engine::SceneObject::Create("Overlay");
        image = overlayObject->AddComponent<engine::Image>();
        image->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
        overlay = overlayObject->AddComponent<LoadingOverlay>();
        overlay->background = image;
        hub->levelLoadingOverlay = overlay;
        engine::SceneObject* object = engine::SceneObject::Create("Start");
        button = object->AddComponent<engine::Button>();
        start = object->AddComponent<StartRunButton>();
        runStarts = Count(levels->RunStarted());
        driver.Step();
    }
    ~StartRunButtonTest() override {
        UnregisterService<WindowExtensions>(hub);
        UnregisterService<ITimedChests>(&chests);
    }

    int Started() const { return *counters[static_cast<std::size_t>(runStarts)]; }

    RecordingChests chests;
    WindowExtensions* hub = nullptr;
    engine::Image* image = nullptr;
    LoadingOverlay* overlay = nullptr;
    engine::Button* button = nullptr;
    StartRunButton* start = nullptr;
    int runStarts = 0;
};

TEST_F(StartRunButtonTest, AClickFadesTheOverlayInFromTransparentAndThenStartsAFreshClassicRun) {
    button->OnClick().Invoke();
    // Shown, fully transparent, in its own colour; nothing started yet and no second click taken.
    EXPECT_TRUE(image->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f);
    EXPECT_TRUE(start->IsStarting());
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(Started(), 0);

    // The fade runs over the frames that follow; the run waits for its end.
    bool sawFading = false;
    for (int frame = 0; frame < 120 && Started() == 0; ++frame) {
        driver.Step();
        if (Started() == 0 && overlay->IsFading()) sawFading = true;
        if (Started() == 0) {
            EXPECT_EQ(runData->RunStartCount(), 0) << frame;
        }
    }
    EXPECT_TRUE(sawFading);
    ASSERT_EQ(Started(), 1);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
    EXPECT_EQ(runData->CurrentGameModeType(), GameModeType::Classic);
    EXPECT_EQ(runData->RunStartCount(), 1);
    EXPECT_EQ(chests.given, std::vector<std::string>{"Novice"});
    EXPECT_FALSE(start->IsStarting());
    EXPECT_TRUE(button->Interactable());
}

TEST_F(StartRunButtonTest, ClicksDuringTheSequenceStartOneRun) {
    button->OnClick().Invoke();
    start->StartTheRun();
    for (int frame = 0; frame < 120; ++frame) {
        driver.Step();
        if (frame == 2) button->OnClick().Invoke();
    }
    EXPECT_EQ(Started(), 1);
    EXPECT_EQ(runData->RunStartCount(), 1);
}

TEST_F(StartRunButtonTest, WithoutTheHubsOverlayTheRunStillStarts) {
    hub->levelLoadingOverlay = nullptr;
    button->OnClick().Invoke();
    EXPECT_EQ(Started(), 0);
    driver.Run(2);
    EXPECT_EQ(Started(), 1);
    EXPECT_TRUE(button->Interactable());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
