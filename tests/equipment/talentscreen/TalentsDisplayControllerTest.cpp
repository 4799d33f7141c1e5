/*
 * Exercises the whole talent screen: what the grid and the upgrade button show, how a purchase
 * leads through the window to the icon's flight, and how the popups open and close. A purchase
 * raises a talent straight away but marks a fly-in as pending, and until that mark is cleared the
 * grid keeps its old contents. The flight's end clears it, and so does a window that returns no
 * result or never opens. The popup tests rely on the difference between a popup's state, which
 * changes at once, and its root object, which stays active until the hide tween ends.
 */
#include "tests/equipment/talentscreen/TalentScreenWorld.h"

#include "equipment/talentscreen/UpgradeTalentReturnContext.h"

#include "view/behaviours/ObjectValue.h"

#include "engine/core/Log.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class TalentsDisplayControllerTest : public TalentScreenWorld {
protected:
    // Levels of edge, reach, vigour and swift.
    void SetLevels(int e, int r, int v, int s) {
        // Sets the levels directly, without a purchase. Their sum is what the price and the cap
        // are worked out from.
        edge->SetCurrentLevel(e);
        reach->SetCurrentLevel(r);
        vigour->SetCurrentLevel(v);
        swift->SetCurrentLevel(s);
    }
    // Buys through the button's success signal (the button has taken the price by then).
    void Buy() { purchase->SignalOnPurchaseSuccess().Dispatch(); }
};

TEST_F(TalentsDisplayControllerTest, TheGridShowsLevelsAndTheButtonOnlyWhenTheCapAndTheTalentsAllowAnotherLevel) {
    BuildScreen({edge, reach, vigour, swift});
    struct Case {
        int e, r, v, s;
        int maxLevel;
        bool button, cannot, maxed;
        int price;
    };
    // The account level is 1: a total of 2 is allowed, the next cap row is at account level 5.
    const Case cases[] = {
        {0, 0, 0, 0, 5, true, false, false, 100},
        {1, 0, 0, 0, 5, true, false, false, 110},
        {1, 1, 0, 0, 5, false, true, false, 0},
        {1, 1, 1, 1, 1, false, false, true, 0},
    };
    // Totals of 0 and 1 cost 100 and 110, and a total of 2 meets the cap. The last row's total of
    // 4 is above the cap as well, but with every talent at its maximum only the maxed-out notice
    // appears.
    for (const Case& c : cases) {
        for (const auto& talent : talents->allTalents) talent->maxLevel = c.maxLevel;
        SetLevels(c.e, c.r, c.v, c.s);
        // The grid is filled on showing, so each case sets its levels first and hides the screen
        // at the end to make the next show a new one.
        Show();
        const std::string where = "levels " + std::to_string(c.e) + std::to_string(c.r) + std::to_string(c.v) +
                                  std::to_string(c.s) + " max " + std::to_string(c.maxLevel);
        EXPECT_EQ(Acquired(0), c.e >= 1) << where;
        EXPECT_EQ(Acquired(1), c.r >= 1) << where;
        EXPECT_EQ(cells[0]->levelText.Get()->GetText(), std::to_string(c.e)) << where;
        EXPECT_EQ(screen->acquiredUpgradeCountText.Get()->GetText(), std::to_string(c.e + c.r + c.v + c.s)) << where;
        // The account level at which the cap next rises, taken from the row (5 -> 6); it does not
        // depend on the talent levels.
        EXPECT_EQ(nextText->GetText(), "5") << where;
        EXPECT_EQ(ButtonShown(), c.button) << where;
        EXPECT_EQ(ButtonInteractable(), c.button) << where;
        // The zeros in the table are fillers: no price is compared when the button is hidden.
        if (c.button) {
            EXPECT_EQ(Price(), c.price) << where;
        }
        EXPECT_EQ(Active(screen->cannotUpgradeNotice), c.cannot) << where;
        EXPECT_EQ(Active(screen->allTalentsMaxedOutNotice), c.maxed) << where;
        Hide();
    }
}

TEST_F(TalentsDisplayControllerTest, ASetWithoutATalentShowsNotAcquiredAndOneWithoutAPopupIsSkipped) {
    SetLevels(2, 0, 0, 0);
    // The empty set comes first, so edge is found in cell 1 and not at the position it has in the
    // service.
    BuildScreen({nullptr, edge}, false);
    Show();
    EXPECT_FALSE(Acquired(0));
    EXPECT_EQ(cells[0]->levelText.Get()->GetText(), "");
    EXPECT_TRUE(Acquired(1));
    EXPECT_EQ(cells[1]->levelText.Get()->GetText(), "2");
    // No expectation belongs to this tap: hiding all popups has to get past sets whose popup is
    // null.
    Tap(screen->wholeScreenButton.Get());
    EXPECT_EQ(screen->GetDisplayForTalent(edge), cells[1]);
    // A talent that the service knows but the screen does not show has no cell.
    EXPECT_EQ(screen->GetDisplayForTalent(swift), nullptr);
}

TEST_F(TalentsDisplayControllerTest, APurchaseRaisesTheServicesTalentOpensTheWindowAndFliesTheIconIntoItsCell) {
    // Fixes which talent the first purchase raises, as the rest of the test looks at cell 2, where
    // vigour is shown.
    talents->fixedInitialTalentOrder = {vigour};
    BuildScreen({edge, reach, vigour, swift});
    Show();
    // Opens a popup so that its immediate closing by the purchase can be seen.
    Tap(cells[0]->button.Get());
    ASSERT_TRUE(popups[0]->CurrentState());

    Buy();
    EXPECT_FALSE(popups[0]->CurrentState()) << "the popups are hidden at once";
    EXPECT_FALSE(popups[0]->targetRoot.Get()->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(vigour->CurrentLevel(), 1);
    EXPECT_NE(SavedJson().find(R"("Vigour":{"level":1})"), std::string::npos) << SavedJson();
    // The mark is set before the window has had any frames to open.
    EXPECT_TRUE(screen->AnimatingTalentFlyIn());
    driver.Run(3);
    TalentUpgradeWindowController* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->TargetTalent(), vigour);

    // While the window is up, a show of the screen leaves the grid as it was.
    Hide();
    Show();
    // Vigour is already at level 1, but its cell must not give the result away before the icon
    // lands.
    EXPECT_FALSE(Acquired(2));

    Run(1.0f);
    ASSERT_TRUE(window->Rolled());
    ParentViewBehaviour* icon = window->talentIconView.Get();
    // Kept from before the flight, to find out at the end whether the icon object was destroyed.
    const engine::Ref<ParentViewBehaviour> iconRef = icon;
    Tap(window->confirmButton.Get());
    driver.Run(3);
    EXPECT_EQ(Played("Flyin"), 1);
    ASSERT_NE(icon, nullptr);
    // The icon has been taken from the window into the screen's own layer, so it can go on flying
    // after the window is gone.
    EXPECT_EQ(icon->GetTransform()->Parent(), screen->animationRoot.Get());
    EXPECT_FALSE(ButtonInteractable()) << "not while the icon flies";
    Run(0.3f);
    EXPECT_GT(icon->GetTransform()->LocalScale().x, 1.5f) << "it grows first";

    // With the frames before it, this brings the time since the confirmation to 0.06 + 0.3 + 0.4 =
    // 0.76 s, by which the flight is over.
    Run(0.4f);
    EXPECT_FALSE(screen->AnimatingTalentFlyIn());
    EXPECT_TRUE(ButtonInteractable());
    EXPECT_TRUE(Acquired(2)) << "the grid is refreshed at the end";
    EXPECT_EQ(cells[2]->levelText.Get()->GetText(), "1");
    EXPECT_EQ(Price(), 110);
    // The reveal starts from a scale of zero, so it takes some frames before the glow is
    // measurable.
    driver.Run(2);
    EXPECT_GT(cells[2]->revealEffect.Get()->glowImage.Get()->GetTransform()->LocalScale().x, 0.0f)
        << "the cell's reveal plays";
    EXPECT_EQ(iconRef.Get(), nullptr) << "the icon is destroyed";
}

// Without the window's result nothing flies: the flag is cleared and the grid refreshed, so that later
// shows refresh it again.
TEST_F(TalentsDisplayControllerTest, AWindowClosedWithoutItsResultOrNotOpenedLeavesNoFlyInWaiting) {
    talents->fixedInitialTalentOrder = {edge, reach};
    BuildScreen({edge, reach, vigour, swift});
    Show();
    Buy();
    driver.Run(3);
    ASSERT_NE(Window(), nullptr);
    // An empty value stands in for the return context, so there is no icon to fly even though the
    // window closed normally.
    service->CloseWindow(service->OpenedWindows().back(), ObjectValue());
    driver.Run(5);
    EXPECT_FALSE(screen->AnimatingTalentFlyIn());
    EXPECT_TRUE(Acquired(0));

    // With no window definition the opening fails, but the purchase still counts: reach is raised
    // and the grid shows it without waiting.
    screen->upgradeTalentWindow.reset();
    // Started only now, so that the single expected entry comes from the second purchase.
    const engine::LogCapture log;
    Buy();
    EXPECT_EQ(reach->CurrentLevel(), 1);
    EXPECT_FALSE(screen->AnimatingTalentFlyIn());
    EXPECT_TRUE(Acquired(1));
    EXPECT_TRUE(Active(screen->cannotUpgradeNotice)) << "the cap of 2 is reached";
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].message.find("did not open"), std::string::npos);
}

class TalentPopupsTest : public TalentsDisplayControllerTest {
protected:
    // The screen is built and shown before each popup test, with only three of the four talents,
    // and no popup is open yet.
    void SetUp() override {
        BuildScreen({edge, reach, vigour});
        Show();
    }
    bool Shown(std::size_t i) const { return popups[i]->CurrentState(); }
    // Differs from Shown() while a popup is closing: the state is already false, but the root is
    // active until the tween ends.
    bool RootActive(std::size_t i) const { return popups[i]->targetRoot.Get()->GetSceneObject()->ActiveSelf(); }
};

TEST_F(TalentPopupsTest, ATapShowsItsPopupAndHidesTheOthersAndTheWholeScreenHidesAll) {
    Tap(cells[0]->button.Get());
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(Played("Click"), 1) << "the cell plays the click while shown";
    Run(0.1f);
    Tap(cells[1]->button.Get());
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    Run(0.3f);
    EXPECT_FALSE(RootActive(0)) << "deactivated once its hide tween ends";
    EXPECT_TRUE(RootActive(1));
    EXPECT_FLOAT_EQ(popups[1]->targetRoot.Get()->LocalScale().x, 1.0f);
    Tap(screen->wholeScreenButton.Get());
    EXPECT_FALSE(Shown(1));
    Hide();
    Tap(cells[0]->button.Get());
    // The click is still invoked, but the hidden cell does not answer it, so the count stays at 2.
    EXPECT_EQ(Played("Click"), 2) << "no click sound while hidden";
    // Shown again, a cell still answers a tap once.
    Show();
    // The count must rise by exactly one: a cell that began listening a second time on this show
    // would bring it to 4.
    Tap(cells[0]->button.Get());
    EXPECT_EQ(Played("Click"), 3);
}

TEST_F(TalentPopupsTest, AShownPopupHidesItselfAfterItsTweenAndDelayAndAQuickSecondTapIsIgnored) {
    Tap(cells[0]->button.Get());
    Run(0.4f);
    // At 0.4 s the tap falls within 0.2 + 0.3 = 0.5 s of the opening, so it does not close the
    // popup.
    Tap(cells[0]->button.Get());
    EXPECT_TRUE(Shown(0)) << "within tweenDuration + 0.3 s of the opening";
    // This reaches 1.0 s, short of the 1.2 s at which the popup hides itself; the next step
    // reaches 1.3 s.
    Run(0.6f);
    EXPECT_TRUE(Shown(0));
    Run(0.3f);
    EXPECT_FALSE(Shown(0)) << "hidden after 0.2 + 1 s";
    Run(0.6f);
    EXPECT_FALSE(RootActive(0));
    Tap(cells[0]->button.Get());
    // Now 0.6 s have passed since the opening, beyond the 0.5 s in which a tap is ignored but well
    // before the popup would hide itself.
    Run(0.6f);
    Tap(cells[0]->button.Get());
    EXPECT_FALSE(Shown(0)) << "a later tap hides it by hand";
}

TEST_F(TalentPopupsTest, WithoutManualHideATapShowsItForcedAndRestartsTheTimer) {
    popups[0]->allowManualHide = false;
    Tap(cells[0]->button.Get());
    Run(1.0f);
    Tap(cells[0]->button.Get());
    EXPECT_TRUE(Shown(0));
    // At 2.0 s the first timer, due at 1.2 s, would have closed the popup. The restarted one is
    // due at 2.2 s, which the last step passes.
    Run(1.0f);
    EXPECT_TRUE(Shown(0)) << "the timer began again at the second tap";
    Run(0.4f);
    EXPECT_FALSE(Shown(0));
}

TEST_F(TalentPopupsTest, HidingTheScreenHidesEveryPopupAtOnce) {
    Tap(cells[2]->button.Get());
    // No frame runs between this and the checks, so the root must be deactivated without waiting
    // for a hide tween.
    Hide();
    EXPECT_FALSE(Shown(2));
    EXPECT_FALSE(RootActive(2));
}

TEST_F(TalentPopupsTest, ThePopupsStartClosedEveryTimeTheScreenShows) {
    Hide();
    // Opens the popup directly while the screen is hidden, so that only the next show can be what
    // closes it.
    popups[1]->UpdateState(true, true, true);
    ASSERT_TRUE(Shown(1));
    Show();
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(RootActive(1)) << "closed at once, without its hide tween";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
