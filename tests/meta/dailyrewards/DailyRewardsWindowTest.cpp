/*
 * Drives the daily rewards window through a real manager and a manual clock, and checks what three
 * day displays, their claim buttons and the claimable toggle show. A test moves time or claims
 * through the inherited world, and a shown window follows the manager's claim state. A click
 * claims at once, but the gains fly only on the day's animation signal, and the end of that
 * animation refreshes the days again. Looks() condenses the three days into one string, so a
 * single comparison covers state and button together.
 */
#include "meta/dailyrewards/DailyRewardsDayDisplay.h"
#include "meta/dailyrewards/DailyRewardsWindowController.h"

#include "tests/meta/dailyrewards/DailyRewardsWorld.h"
#include "tests/runs/ui/HandingRewardClaimer.h"

#include "view/hub/WindowExtensions.h"
#include "view/states/MultiStatePresetBehaviour.h"
#include "view/states/ToggleSceneObject.h"

#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using namespace dailyrewards;

// The manager's world with a window of three days (each with an animator of the four parameters), a
// claimable toggle, and a UI hub with its claim shine.
class DailyRewardsWindowTest : public DailyRewardsWorld {
protected:
    DailyRewardsWindowTest() {
        // The base constructor has already registered its recording claimer under this interface,
        // so that one has to go before the handing claimer, which also counts flights, can take
        // its place.
        UnregisterService<IGlobalRewardClaimer>(&claimer);
        RegisterService<IGlobalRewardClaimer>(&handing);
        hub = engine::SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
        hub->claimCurrencyShine = engine::SceneObject::Create("Shine")->AddComponent<engine::ParticleSystem>();
        hub->StartRoutine(hub->LoadingRoutine());

        engine::SceneObject* object = engine::SceneObject::Create("Window");
        // The object stays inactive until the day displays and the toggle are assigned, so
        // activation and the first frame after it meet a fully wired window.
        object->SetActive(false);
        window = object->AddComponent<DailyRewardsWindowController>();
        // One controller serves all three animators. Parameter values still belong to each
        // animator, which lets the tests read and set them day by day.
        auto controller = engine::Asset::CreateInstance<engine::AnimatorController>();
        controller->AddParameter("Claimed", engine::AnimatorControllerParameterType::Bool);
        controller->AddParameter("ReadyToClaim", engine::AnimatorControllerParameterType::Bool);
        controller->AddParameter("Claim", engine::AnimatorControllerParameterType::Trigger);
        controller->AddParameter("Restart", engine::AnimatorControllerParameterType::Trigger);
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* dayObject = engine::SceneObject::Create("Day" + std::to_string(i));
            dayObject->GetTransform()->SetParent(object->GetTransform());
            auto* day = dayObject->AddComponent<DailyRewardsDayDisplay>();
            day->claimButton = dayObject->AddComponent<engine::Button>();
            day->multiState = dayObject->AddComponent<MultiStatePresetBehaviour>();
            day->dayIndexText = dayObject->AddComponent<engine::RichTextLabel>();
            day->animator = dayObject->AddComponent<engine::Animator>();
            day->animator.Get()->SetController(controller);
            window->dayDisplays.push_back(day);
            days.push_back(day);
        }
        toggle = object->AddComponent<ToggleSceneObject>();
        window->claimableToggle = toggle;
        object->SetActive(true);
        driver.Step();
    }
    // Members of this class are destroyed before the base destructor body runs, so the claimer
    // must leave the service registry here; otherwise the registry would hold a dangling pointer
    // while the world is reset.
    ~DailyRewardsWindowTest() override { UnregisterService<IGlobalRewardClaimer>(&handing); }

    // "NotClaimed/ReadyToClaim/..." of the days' looks, with "+" for a day whose button claims.
    std::string Looks() const {
        // The separator is added only once the text is non-empty. A ready first day gives
        // "ReadyToClaim+ NotClaimed NotClaimed", while three days that were never set give an
        // empty string without spaces.
        std::string text;
        for (DailyRewardsDayDisplay* day : days) {
            if (!text.empty()) text += " ";
            text += day->multiState.Get()->CurrentState();
            if (day->claimButton.Get()->OnClick().ListenerCount() > 0) text += "+";
        }
        return text;
    }
    void Show() { window->OnShowView(nullptr); }

    HandingClaimer handing;
    WindowExtensions* hub = nullptr;
    DailyRewardsWindowController* window = nullptr;
    std::vector<DailyRewardsDayDisplay*> days;
    ToggleSceneObject* toggle = nullptr;
};

TEST_F(DailyRewardsWindowTest, TheDaysShowWhatIsClaimedAndOnlyTheCurrentDayClaimsWhileItCan) {
    Show();
    EXPECT_EQ(Looks(), "NotClaimed NotClaimed NotClaimed");
    EXPECT_FALSE(toggle->State());
    EXPECT_EQ(days[0]->dayIndexText.Get()->GetText(), "1");
    EXPECT_EQ(days[2]->dayIndexText.Get()->GetText(), "3");

    FirstDayReady(); // the timer's state change refreshes the shown window
    EXPECT_EQ(Looks(), "ReadyToClaim+ NotClaimed NotClaimed");
    EXPECT_TRUE(toggle->State());
    EXPECT_TRUE(days[0]->animator.Get()->GetBool("ReadyToClaim"));
    EXPECT_FALSE(days[0]->animator.Get()->GetBool("Claimed"));

    // This claims through the manager and not through the button, so the new look must come from
    // the window's reaction to the claim state.
    ASSERT_TRUE(Claim());
    EXPECT_EQ(Looks(), "Claimed NotClaimed NotClaimed");
    EXPECT_TRUE(days[0]->animator.Get()->GetBool("Claimed"));
    EXPECT_FALSE(toggle->State());

    // Hidden, the window no longer follows the claim state.
    window->OnHideView(nullptr);
    // The wait for the second day runs out while the window is hidden. The manager can claim
    // again, yet the days keep their old look until the next Show().
    Pass(TimeSpan::FromDays(1));
    EXPECT_TRUE(manager->CanClaimReward());
    EXPECT_EQ(Looks(), "Claimed NotClaimed NotClaimed");
    Show();
    EXPECT_EQ(Looks(), "Claimed ReadyToClaim+ NotClaimed");
}

TEST_F(DailyRewardsWindowTest, AClaimClickFliesTheGainsInOnTheDaysSignalAndRefreshesWhenItsAnimationEnds) {
    FirstDayReady();
    Show();
    days[0]->claimButton.Get()->OnClick().Invoke();
    ASSERT_EQ(handing.claimed.size(), 1u);
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(days[0]->multiState.Get()->CurrentState(), "Claimed");
    EXPECT_TRUE(days[0]->animator.Get()->GetBool("Claimed"));
    EXPECT_FALSE(days[0]->animator.Get()->GetBool("ReadyToClaim")) << "the claim animation ends the ready look";
    EXPECT_TRUE(days[0]->animator.Get()->GetBool("Claim"));
    EXPECT_FALSE(days[0]->animator.Get()->GetBool("Restart")) << "the refresh's Restart would end the claim at once";
    // Both resets happen while the gains are still pending. The flight expected further down shows
    // that resetting a day's animator does not drop them.
    days[0]->ResetState();
    // Day 2 is made ready by hand so that its reset has something to clear.
    days[2]->animator.Get()->SetBool("ReadyToClaim", true);
    days[2]->ResetState();
    EXPECT_FALSE(days[2]->animator.Get()->GetBool("ReadyToClaim"));
    EXPECT_FALSE(days[0]->animator.Get()->GetBool("Claimed"));
    EXPECT_FALSE(days[0]->animator.Get()->GetBool("Claim")) << "the animator is back to its defaults";
    EXPECT_TRUE(days[0]->animator.Get()->GetBool("Restart"));
    EXPECT_EQ(handing.Flights(), 0) << "nothing flies before the animation says so";

    days[0]->OnAnimationReadyToInvokeClaim();
    EXPECT_EQ(handing.Flights(), 1);
    days[0]->OnAnimationReadyToInvokeClaim();
    EXPECT_EQ(handing.Flights(), 1) << "the gains fly once";

    // Removing the listeners first means that any listener found afterwards was added by the
    // refresh; a claimed day must get none.
    days[0]->claimButton.Get()->OnClick().RemoveAllListeners();
    days[0]->OnClaimAnimEnd();
    EXPECT_EQ(Looks(), "Claimed NotClaimed NotClaimed");
    EXPECT_EQ(days[0]->claimButton.Get()->OnClick().ListenerCount(), 0u);
}

TEST_F(DailyRewardsWindowTest, AClaimClickWithoutTheDailyRewardsServiceDoesNothing) {
    FirstDayReady();
    Show();
    // Destruction has to be immediate, because no frame runs before the click and the service must
    // already be gone by then. The manager pointer is dangling from here on.
    engine::Object::DestroyImmediate(manager->GetSceneObject());
    days[0]->claimButton.Get()->OnClick().Invoke();
    EXPECT_TRUE(handing.claimed.empty());
    EXPECT_EQ(days[0]->multiState.Get()->CurrentState(), "ReadyToClaim");
}

TEST_F(DailyRewardsWindowTest, ARefusedClaimPlaysTheAnimationButFliesNothing) {
    FirstDayReady();
    Show();
    // A refusal leaves the saved index at 0, so the refresh at the end of the animation offers the
    // same day again with its button connected.
    handing.refuse = true;
    days[0]->claimButton.Get()->OnClick().Invoke();
    EXPECT_EQ(Index(), 0);
    days[0]->OnAnimationReadyToInvokeClaim();
    EXPECT_EQ(handing.Flights(), 0);
    days[0]->OnClaimAnimEnd();
    EXPECT_EQ(Looks(), "ReadyToClaim+ NotClaimed NotClaimed");
}

TEST_F(DailyRewardsWindowTest, ADayListOfAnotherLengthSetsOnlyTheClaimableToggle) {
    // The manager shares this definition, so it now has four rewards against three displays. The
    // toggle depends on the claim state alone and still turns on.
    definition->dailyRewards.push_back(Day(DayLeaf("day4")));
    FirstDayReady();
    Show();
    EXPECT_TRUE(toggle->State());
    for (DailyRewardsDayDisplay* day : days) {
        EXPECT_EQ(day->multiState.Get()->CurrentState(), "") << "never set";
        EXPECT_EQ(day->claimButton.Get()->OnClick().ListenerCount(), 0u);
        EXPECT_EQ(day->dayIndexText.Get()->GetText(), "");
    }
}

TEST_F(DailyRewardsWindowTest, TheWindowReadsItsBaseFieldsFromItsTemplate) {
    std::vector<std::string> names;
    // Fields() hands the visitor a name followed by further arguments; the trailing pack accepts
    // those of every field type, as only the names matter here.
    auto collect = [&](const char* name, auto&&...) { names.emplace_back(name); };
    window->Fields(collect);
    for (const char* name : {"OpeningSound", "dayDisplays", "claimableToggle"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
