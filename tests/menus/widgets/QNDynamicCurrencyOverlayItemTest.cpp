// The game's HUD slot: the countdown's form, the ticking that only a regenerating currency has, the
// taps, the hidden display before the tutorial and the in-run look.
#include "menus/widgets/QNDynamicCurrencyOverlayItem.h"

#include "tests/menus/play/PlayScreenFixture.h"

#include "view/states/AToggleableBehaviour.h"

#include "economy/ui/GlobalCurrencyController.h"

#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::TimeSpan;

// The cases sit on both sides of the switch at one hour: 3599 s still shows as 59:59 and 3600 s
// gains the hours. Hours are not folded into days, so 26 hours stay 26.
TEST(Countdown, ShowsMinutesAndSecondsBelowAnHourAndTheHoursFromOneHourOn) {
    struct Case {
        TimeSpan left;
        const char* shown;
    };
    for (const Case c :
         {Case{TimeSpan::FromSeconds(0), "00:00"}, Case{TimeSpan::FromSeconds(5 * 60 + 3), "05:03"},
          Case{TimeSpan::FromSeconds(59 * 60 + 59), "59:59"}, Case{TimeSpan::FromHours(1), "01:00:00"},
          Case{TimeSpan::FromSeconds(3600 + 5 * 60 + 3), "01:05:03"}, Case{TimeSpan::FromHours(26), "26:00:00"}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(QNDynamicCurrencyOverlayItem::FormatCountdown(c.left), c.shown);
    }
}

class StateToggle : public AToggleableBehaviour {
public:
    // The base requires this override. The tests read the stored state, so there is nothing to
    // show here.
    void UpdateState() override {}
};

// Builds a slot with its label, look and display wired by hand on top of the play screen's worlds
// and services.
class HudSlotTest : public PlayScreenFixture {
protected:
    HudSlotTest() {
        modes = StartWorlds({3});
        hub->shopWindowDefinition = shopWindow;
        engine::SceneObject* object = engine::SceneObject::Create("Slot");
        // The slot becomes active after its references are set, so its activation already finds
        // them.
        object->SetActive(false);
        slot = object->AddComponent<QNDynamicCurrencyOverlayItem>();
        slot->_timeToNextRegenTick = countdown =
            engine::SceneObject::Create("Countdown")->AddComponent<engine::RichTextLabel>();
        slot->inGameState = look = engine::SceneObject::Create("Look")->AddComponent<StateToggle>();
        slot->CurrencyController = display =
            engine::SceneObject::Create("Display")->AddComponent<GlobalCurrencyController>();
        object->SetActive(true);
    }

    GameModeManager* modes = nullptr;
    QNDynamicCurrencyOverlayItem* slot = nullptr;
    engine::RichTextLabel* countdown = nullptr;
    StateToggle* look = nullptr;
    GlobalCurrencyController* display = nullptr;
};

TEST_F(HudSlotTest, ATapOnEnergyOpensTheEnergyWindowAndOnAnotherCurrencyNot) {
    slot->SetCurrencyDefinition(energy);
    slot->OnClick();
    // An ASSERT, because the next line reads the first entry and must not run on an empty list.
    ASSERT_EQ(OpenedWindows(), std::vector<const WindowDefinition*>{energyWindow.get()});
    EXPECT_TRUE(windows.opened[0].context.IsNull());
    // Gems go to the hub's shop, which opens through the game's own window service only.
    slot->SetCurrencyDefinition(gems);
    slot->OnClick();
    // The count stays at the one window from the energy tap.
    EXPECT_EQ(windows.opened.size(), 1u);
}

TEST_F(HudSlotTest, ACurrencyThatDoesNotRegenerateHasNoTickingAndAnEmptyCountdown) {
    // Seeds a text, so that the empty label below proves it was cleared and not merely left unset.
    countdown->SetText("04:00");
    slot->SetCurrencyDefinition(gems);
    EXPECT_FALSE(slot->IsTicking());
    EXPECT_EQ(countdown->GetText(), "");
}

TEST_F(HudSlotTest, TheDisplayStaysHiddenBeforeTheTutorialAndTheLookFollowsTheRun) {
    // Asking for the visible state is not enough while the tutorial is unfinished.
    slot->SetState(DynamicCurrencyOverlayItem::State::Visible);
    EXPECT_FALSE(display->GetSceneObject()->ActiveSelf());
    modes->SetTutorialCompleted();
    // The same request is repeated because the tutorial condition has changed since the first one.
    slot->SetState(DynamicCurrencyOverlayItem::State::Visible);
    EXPECT_TRUE(display->GetSceneObject()->ActiveSelf());

    // The look is driven by the run signal alone here, with no further call on the slot.
    levels->RunPlayingChanged().Dispatch(true);
    EXPECT_TRUE(look->State());
    levels->RunPlayingChanged().Dispatch(false);
    EXPECT_FALSE(look->State());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
