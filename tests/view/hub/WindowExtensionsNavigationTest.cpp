// The UI hub's navigation bar: hidden at loading, sliding in and out, and the locks on its Events and
// Talents buttons.

#include "view/hub/WindowExtensions.h"

#include "tests/engine/EngineTest.h"
#include "tests/view/hub/HubLoading.h"

#include "persistence/conditions/ConditionServices.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

// One SystemUnlocked override answers for both interfaces from the same flag, so a test that wants
// Events and Talents to differ registers two instances.
struct UnlockFlags : ITalentService, IGameEventsService {
    bool SystemUnlocked() override { return unlocked; }
    int TotalLevel() override { return 0; }
    bool unlocked = false;
};

class WindowExtensionsNavigationTest : public engine::test::EngineTest {
protected:
    static constexpr float kDefaultY = 50.0f;

    // The pair is made but not loaded, so a test can still add buttons or take the bar away before
    // LoadHub. The bar's x and z are non-zero so that a slide that disturbed them would show in
    // the position checks.
    WindowExtensionsNavigationTest() {
        SceneObject::Create("Game")->AddComponent<DefaultGame>();
        Use(CreateHubWithBar());
        bar->GetTransform()->SetLocalPosition({10.0f, kDefaultY, 2.0f});
    }

    // Points the fixture at another pair; the pair used before is not destroyed here.
    void Use(const HubWithBar& made) {
        hub = made.hub;
        bar = made.bar;
    }
    // The call is qualified because this member hides the free function of the same name. A failed
    // ASSERT leaves just this helper, and the calling test goes on.
    void LoadHub() {
        test::LoadHub(*hub, driver);
        ASSERT_EQ(Service<WindowExtensions>(), hub);
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) driver.Step();
    }
    engine::Vector3 BarPosition() const { return bar->GetTransform()->LocalPosition(); }
    bool BarActive() const { return bar->GetSceneObject()->ActiveSelf(); }

    WindowExtensions* hub = nullptr;
    FakeNavigationBar* bar = nullptr;
};

TEST_F(WindowExtensionsNavigationTest, TheLoadingHidesTheBarAtOnceAtItsDefaultPosition) {
    LoadHub();
    EXPECT_FALSE(BarActive());
    EXPECT_FALSE(bar->IsViewVisible());
    EXPECT_EQ(BarPosition(), (engine::Vector3{10.0f, kDefaultY, 2.0f}));
    EXPECT_FALSE(platform::tween::Tweens::IsTweening(bar->GetTransform())) << "no slide at loading";
}

// The half second is 25 frames of 0.02 s. Frame 5 is t = 0.2, eased 4 * 0.2^3 = 0.032, so y = -800
// + 27.2 = -772.8. Frame 13 is past the middle, t = 0.52, eased 1 - 4 * 0.48^3 = 0.557632, so y is
// about -326.
TEST_F(WindowExtensionsNavigationTest, ShowingSlidesTheBarUpFromBelowInOutCubicOverHalfASecond) {
    LoadHub();
    hub->SetNavigationVisibility(true);
    EXPECT_TRUE(BarActive());
    EXPECT_TRUE(bar->IsVisible()) << "its view tree is shown";
    // Read before a frame is stepped: the request itself puts the bar at the start of the slide.
    EXPECT_EQ(BarPosition(), (engine::Vector3{10.0f, -800.0f, 2.0f}));

    // In-out cubic over the 850 units from -800 to 50, at 0.02 s frames.
    struct Sample {
        int frame;
        float eased;
    };
    int stepped = 0;
    for (const Sample& s : {Sample{5, 0.032f}, Sample{13, 0.557632f}, Sample{20, 0.968f}, Sample{25, 1.0f}}) {
        // The samples hold frame numbers counted from the request, so each round steps the
        // difference (5, 8, 7, 5) and the list must stay in ascending order.
        Steps(s.frame - stepped);
        stepped = s.frame;
        SCOPED_TRACE(s.frame);
        EXPECT_NEAR(BarPosition().y, -800.0f + 850.0f * s.eased, 0.6f);
        EXPECT_EQ(BarPosition().x, 10.0f);
    }
    EXPECT_FALSE(platform::tween::Tweens::IsTweening(bar->GetTransform()));
    EXPECT_EQ(BarPosition().y, kDefaultY);
}

TEST_F(WindowExtensionsNavigationTest, HidingSlidesDownThenRestoresTheBarHiddenAndInactive) {
    LoadHub();
    hub->SetNavigationVisibility(true);
    // Ends the slide in, because the position expected below assumes a slide out that starts from
    // kDefaultY.
    Steps(25);
    hub->SetNavigationVisibility(false);
    Steps(13);
    EXPECT_TRUE(BarActive()) << "still sliding out";
    // After 13 of 25 frames y is 50 - 1250 * 0.557632, about -647.
    EXPECT_NEAR(BarPosition().y, kDefaultY + (-1200.0f - kDefaultY) * 0.557632f, 0.8f) << "in-out cubic";
    Steps(12);
    EXPECT_FALSE(BarActive());
    EXPECT_FALSE(bar->IsViewVisible());
    EXPECT_EQ(BarPosition(), (engine::Vector3{10.0f, kDefaultY, 2.0f})) << "back at its default position";
}

TEST_F(WindowExtensionsNavigationTest, AShowRequestWhileSlidingOutIsIgnoredAndTheBarEndsHidden) {
    LoadHub();
    hub->SetNavigationVisibility(true);
    Steps(25);
    hub->SetNavigationVisibility(false);
    Steps(5);
    // No frame is stepped between this reading and the comparison, so the two must match exactly;
    // a restarted slide in would have put the bar at -800.
    const float sliding = BarPosition().y;
    hub->SetNavigationVisibility(true);
    EXPECT_EQ(BarPosition().y, sliding) << "the bar is still active, so the request changes nothing";
    // The slide out has 20 frames left, so 25 are enough to end it. Had the show request been
    // queued, the bar would be active again here.
    Steps(25);
    EXPECT_FALSE(BarActive());
}

TEST_F(WindowExtensionsNavigationTest, AHideRequestWhileSlidingInSlidesOutFromWhereTheBarIs) {
    LoadHub();
    hub->SetNavigationVisibility(true);
    // Ten frames in is t = 0.4, eased 0.256, so the bar is at about -582 when the hide request
    // comes, with 15 frames of the slide in still to run.
    Steps(10);
    hub->SetNavigationVisibility(false);
    Steps(25);
    EXPECT_FALSE(BarActive());
    EXPECT_EQ(BarPosition().y, kDefaultY) << "the slide in was stopped and does not move it after";
    hub->SetNavigationVisibility(false);
    EXPECT_FALSE(platform::tween::Tweens::IsTweening(bar->GetTransform())) << "already hidden: nothing";
}

// After the destruction the matching fixture pointer dangles, so the bar is looked at just in the
// round that destroyed the hub. In the other round the test is that the remaining frames run
// through.
TEST_F(WindowExtensionsNavigationTest, TheSlideOutEndsSafelyWhenTheHubOrTheBarIsDestroyedMeanwhile) {
    for (const bool destroyBar : {false, true}) {
        SCOPED_TRACE(destroyBar);
        Use(CreateHubWithBar());
        test::LoadHub(*hub, driver);
        hub->SetNavigationVisibility(true);
        Steps(25);
        hub->SetNavigationVisibility(false);
        Steps(5);
        // Five frames into the slide out, so its 20 remaining frames run without the destroyed
        // object.
        engine::Object::DestroyImmediate(destroyBar ? bar->GetSceneObject() : hub->GetSceneObject());
        Steps(25);
        if (!destroyBar) {
            EXPECT_FALSE(BarActive()) << "the bar still ends hidden";
        }
    }
}

TEST_F(WindowExtensionsNavigationTest, WithoutABarTheNavigationCallsDoNothing) {
    // Cleared before the loading, since the loading itself would hide an assigned bar. The
    // fixture's bar stays in the world as a witness: still active, no selection updates.
    hub->navigation = nullptr;
    LoadHub();
    hub->SetNavigationVisibility(true);
    hub->SetNavigationVisibility(false);
    hub->UpdateNavigationButtons();
    hub->TryUnlockViews();
    EXPECT_TRUE(BarActive()) << "the hub never touched the unassigned bar";
    EXPECT_EQ(bar->selectionUpdates, 0);
}

TEST_F(WindowExtensionsNavigationTest, LocksFollowTheEventsAndTalentsSystemsAndSkipMissingButtons) {
    // The two lists hold the exact SetLocked history expected of each button: an unlocked system
    // gives one false, a locked one gives one true, and an empty list means the button was never
    // asked, as when the service is absent.
    struct Case {
        std::optional<bool> eventsUnlocked; // none: no events service registered
        std::optional<bool> talentsUnlocked;
        bool talentsButton;
        std::vector<bool> eventsLocks;
        std::vector<bool> talentsLocks;
    };
    const Case cases[] = {
        {false, false, true, {true}, {true}},    {true, false, true, {false}, {true}},
        {false, true, true, {true}, {false}},    {true, true, false, {false}, {}},
        {std::nullopt, false, true, {}, {true}}, {true, std::nullopt, true, {false}, {}},
    };
    // Declared outside the loop because they are registered by address and must outlive the hub's
    // use of them in each case.
    UnlockFlags events;
    UnlockFlags talents;
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index++);
        // Each case starts from an empty world, with its own game object and hub. The case without
        // an events service depends on the registration from the case before being gone. The
        // fixture's hub and bar are stale from here until Use.
        engine::World::Reset();
        scene = engine::Scenes::CreateScene("Test");
        SceneObject::Create("Game")->AddComponent<DefaultGame>();
        if (c.eventsUnlocked) {
            events.unlocked = *c.eventsUnlocked;
            RegisterService<IGameEventsService>(&events);
        }
        if (c.talentsUnlocked) {
            talents.unlocked = *c.talentsUnlocked;
            RegisterService<ITalentService>(&talents);
        }
        Use(CreateHubWithBar());
        // The buttons must be on the bar before LoadHub, because the locks are checked during the
        // loading.
        RecordingNavigationButton* eventsButton = bar->AddButton(ScreenID::EventsScreen);
        RecordingNavigationButton* talentsButton = c.talentsButton ? bar->AddButton(ScreenID::TalentsScreen) : nullptr;
        RecordingNavigationButton* playButton = bar->AddButton(ScreenID::PlayScreen);
        LoadHub();
        EXPECT_EQ(eventsButton->locks, c.eventsLocks) << "checked once at loading";
        if (talentsButton != nullptr) {
            EXPECT_EQ(talentsButton->locks, c.talentsLocks);
        }
        EXPECT_TRUE(playButton->locks.empty());
    }
}

TEST_F(WindowExtensionsNavigationTest, AScreensButtonIsLockedAndUnlockedByItsScreenAloneAndAMissingOneIsSkipped) {
    RecordingNavigationButton* shop = bar->AddButton(ScreenID::ShopScreen);
    RecordingNavigationButton* play = bar->AddButton(ScreenID::PlayScreen);
    LoadHub();
    hub->SetScreenButtonLocked(ScreenID::ShopScreen, true);
    hub->SetScreenButtonLocked(ScreenID::ShopScreen, false);
    // The bar has no Events button, so this request must pass without touching the other two.
    hub->SetScreenButtonLocked(ScreenID::EventsScreen, true);
    EXPECT_EQ(shop->locks, (std::vector<bool>{true, false}));
    EXPECT_TRUE(play->locks.empty());
}

// The flag starts false, so the loading records the first true; the two later checks add false and
// then true. Each check reads the service again and reports to the button.
TEST_F(WindowExtensionsNavigationTest, ASecondCheckFollowsAChangedSystem) {
    UnlockFlags talents;
    RegisterService<ITalentService>(&talents);
    RecordingNavigationButton* button = bar->AddButton(ScreenID::TalentsScreen);
    LoadHub();
    talents.unlocked = true;
    hub->TryUnlockViews();
    talents.unlocked = false;
    hub->TryUnlockViews();
    EXPECT_EQ(button->locks, (std::vector<bool>{true, false, true}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
