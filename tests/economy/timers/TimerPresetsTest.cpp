/*
 * Starting a timer from a preset and copying a preset's id to a controller are exercised here on a
 * local timer service. The fixture's one preset goes both through PresetTimerController and
 * through the free functions of TimerPresetExtensions; the resulting timer is then read back from
 * the service, so both routes are held to the same outcome. A start needs a service, a preset and
 * a non-empty timer id, and reports false when one of them is lacking.
 */
#include "economy/timers/BaseTimerController.h"
#include "economy/timers/PresetTimerController.h"
#include "economy/timers/TimerControllerIDPreset.h"
#include "economy/timers/TimerPreset.h"
#include "economy/timers/TimerPresetExtensions.h"

#include "tests/economy/timers/TimerTest.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class TimerPresetsTest : public TimerTest {
protected:
    TimerPresetsTest() {
        preset = engine::Asset::CreateInstance<TimerPreset>();
        preset->TimerID = "chest";
        preset->Duration = 30.0f;
        preset->Param = "gold";
    }
    // Exact tick equality works because the manual clock stands still between the start and the
    // check. A failed ASSERT_NE leaves just this helper, so the calling test carries on.
    void ExpectTimer(float seconds, const std::string& param) {
        TimerPtr timer = service->GetActiveTimerInfo("chest");
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(Remaining("chest"), Ticks(TimeSpan::FromSeconds(seconds)));
        EXPECT_EQ(*timer->Param(), param);
    }
    std::shared_ptr<TimerPreset> preset;
};

TEST_F(TimerPresetsTest, StartingFromAPresetTakesItsOrTheGivenDurationAndParam) {
    EXPECT_FALSE(TimerPresetExtensions::StartTimerFromPreset(preset)); // no service
    NewService();
    auto* controller = engine::SceneObject::Create("c")->AddComponent<PresetTimerController>();
    EXPECT_FALSE(controller->StartTimerFromPreset()); // no preset
    controller->SetTimerPreset(preset);
    EXPECT_EQ(controller->TimerID(), "chest");
    EXPECT_EQ(controller->State(), TimerState::NotRunning);

    ASSERT_TRUE(controller->StartTimerFromPreset());
    ExpectTimer(30.0f, "gold");
    EXPECT_EQ(controller->State(), TimerState::Running);
    // Starting over a running timer replaces it: 12 s now stand in place of 30 s, while the param
    // still comes from the preset.
    ASSERT_TRUE(controller->StartTimerFromPreset(12.0f));
    ExpectTimer(12.0f, "gold");
    // A param alone keeps the preset's duration, so the remaining time goes back from 12 s to 30
    // s.
    ASSERT_TRUE(controller->StartTimerFromPreset(std::string("gems")));
    ExpectTimer(30.0f, "gems");
    ASSERT_TRUE(TimerPresetExtensions::StartTimerFromPreset(preset, 7.0f, "keys"));
    ExpectTimer(7.0f, "keys");
    ASSERT_TRUE(TimerPresetExtensions::StartTimerFromPreset(preset));
    ExpectTimer(30.0f, "gold");

    // The controller was given this same preset object, so clearing the id here reaches it without
    // another SetTimerPreset.
    preset->TimerID.clear();
    EXPECT_FALSE(controller->StartTimerFromPreset());
    EXPECT_FALSE(TimerPresetExtensions::StartTimerFromPreset(preset, 5.0f));
    EXPECT_FALSE(service->IsTimerDefined(""));
}

TEST_F(TimerPresetsTest, TheIdPresetSetsTheIdOfAControllerAndIgnoresOtherTargets) {
    NewService();
    service->CreateTimer("a", 10.0f);
    auto* controller = engine::SceneObject::Create("c")->AddComponent<BaseTimerController>();
    TimerControllerIDPreset idPreset("a");
    idPreset.ApplyTo(static_cast<engine::Object*>(controller));
    EXPECT_EQ(controller->TimerID(), "a");
    EXPECT_EQ(controller->State(), TimerState::Running);
    EXPECT_TRUE(idPreset.IsValidFor(controller));

    engine::SceneObject* other = engine::SceneObject::Create("other");
    TimerControllerIDPreset("b").ApplyTo(other);
    TimerControllerIDPreset("b").ApplyTo(static_cast<engine::Object*>(nullptr));
    EXPECT_EQ(controller->TimerID(), "a");

    // No "chest" timer was created in this test, so the controller leaves the running "a" and
    // reports NotRunning: taking an id from a preset starts nothing.
    TimerPresetExtensions::SetTimerIDFromPreset(*controller, *preset);
    EXPECT_EQ(controller->TimerID(), "chest");
    EXPECT_EQ(controller->State(), TimerState::NotRunning);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
