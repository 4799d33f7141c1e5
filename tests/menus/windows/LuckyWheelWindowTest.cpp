/*
 * Drives a lucky wheel window through opening, spinning and closing, and checks what is claimed,
 * counted, shown and played. The fixture builds the window by hand in MakeWindow, and Open passes
 * it the pack with the two wheels. No real animation runs: the tests dispatch the animator
 * handler's signals and the video button's signal themselves, in the order in which a spin goes
 * through them. Results are read from the recording claimer, the run data, the rotators' target
 * angles and the log of played sounds. MakeWindow has to come before Open, since the window
 * pointer is null until then.
 */
#include "menus/windows/LuckyWheelWindowController.h"

#include "menus/widgets/EnhancedRadialLayout.h"
#include "menus/widgets/RadialLayoutElement.h"
#include "menus/widgets/RadialLayoutRotator.h"

#include "meta/luckywheel/LuckyWheelDefinitionPack.h"
#include "meta/luckywheel/LuckyWheelWindowAnimatorHandler.h"

#include "tests/engine/ui/UiTest.h"
#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/runs/ui/HandingRewardClaimer.h"

#include "runs/ui/LuckyWheelSegment.h"

#include "services/ads/VideoButton.h"

#include "view/hub/WindowExtensions.h"
#include "view/states/ToggleSceneObject.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "persistence/savedata/RunDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;
using Ui = engine::test::UiTest;

// The window's closing steps, which the window service calls.
class ClosableWheel : public LuckyWheelWindowController {
public:
    using LuckyWheelWindowController::OnWindowClosed;
    using LuckyWheelWindowController::OnWindowClosing;
};

// A loaded save, a UI hub with its claim shine, sounds, and a wheel window of two segments per wheel
// (free: 5 and 10 gold, advert: 50 and 100 gold) on radial layouts with rotators.
class LuckyWheelWindowTest : public SaveDataTest {
protected:
    LuckyWheelWindowTest() {
        LoadAll();
        gold->SetUniqueID("Gold");
        // The service holds a plain pointer to a member of this fixture, which is why the
        // destructor takes it out again while the claimer still exists.
        RegisterService<IGlobalRewardClaimer>(&claimer);
        hub = SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
        hub->claimCurrencyShine = SceneObject::Create("Shine")->AddComponent<engine::ParticleSystem>();
        hub->StartRoutine(hub->LoadingRoutine());
        SoundModel* sounds = SceneObject::Create("Sounds")->AddComponent<SoundModel>();
        sounds->WindowPopup = "Popup";
        sounds->LuckyWheelSpin = "Spin";
        sounds->LuckyWheelSpinReward = "Win";
        remote = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
        GlobalData::RegisterData(remote);
        pack = engine::Asset::CreateInstance<LuckyWheelDefinitionPack>();
        pack->freeWheelDefinition = Wheel({5, 10});
        pack->adWheelDefinition = Wheel({50, 100});
        // A fixed seed makes the drawn targets repeatable. The tests still read the winning reward
        // from the window and do not assume which segment wins.
        engine::Random::InitState(7);
    }
    ~LuckyWheelWindowTest() override {
        UnregisterService<IGlobalRewardClaimer>(&claimer);
        // An open window holds the time scale at 0 and several tests never call OnWindowClosed, so
        // the scale is put back here for whatever runs next.
        engine::Time::SetTimeScale(1.0f);
    }

    // Makes one segment per amount, each with a single gold reward. Wheel({5, 10}) therefore has
    // two segments, and once a segment is drawn its reward is settled too.
    std::shared_ptr<LuckyWheelDefinition> Wheel(const std::vector<int>& amounts) const {
        auto wheel = engine::Asset::CreateInstance<LuckyWheelDefinition>();
        for (int amount : amounts)
            wheel->segmentDefinitions.push_back(
                {{WeightedReward{std::make_shared<CurrencyIntRewardDefinition>(gold, amount), 1}}, 1, false});
        return wheel;
    }

    // The window, made once the remote switch holds `firstAd` (none: no value).
    void MakeWindow(const char* firstAd = nullptr) {
        if (firstAd != nullptr) remote->DefaultValues = {{LuckyWheelWindowController::FirstAdRemoteID, firstAd}};
        // No value is fetched, so the default set above is all the switch can hold. It has to be
        // in place before the fetch counts as finished.
        RemoteConfigFetcher::FinishWithoutFetch();
        SceneObject* root = Ui::NewCanvas("Canvas")->GetSceneObject();
        SceneObject* object = Ui::NewUiObject("Wheel", root);
        // The object stays inactive while its fields are filled, so that the components find their
        // buttons, rotators and segments in place when SetActive(true) wakes them.
        object->SetActive(false);
        window = object->AddComponent<ClosableWheel>();
        auto controller = engine::Asset::CreateInstance<engine::AnimatorController>();
        // The controller gets these triggers but no states or clips, so no animation ever calls
        // back into the handler. That is left to the Dispatch calls in the tests.
        for (const char* trigger : {"Spin", "SetFree", "SetAd"})
            controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
        window->wheelAnimator = animator = object->AddComponent<engine::Animator>();
        animator->SetController(controller);
        window->animatorHandler = handler = object->AddComponent<LuckyWheelWindowAnimatorHandler>();
        window->freeSpinButton = freeButton = Ui::NewUiObject("Free", object)->AddComponent<engine::Button>();
        SceneObject* adObject = Ui::NewUiObject("Ad", object);
        // Both names lead to the same object: adButton is read to see whether it can be clicked,
        // while the video component gives the signal that an advert was watched.
        adButton = adObject->AddComponent<engine::Button>();
        window->adSpinButton = video = adObject->AddComponent<VideoButton>();
        video->_Button = adButton;
        window->skipButton = skip = Ui::NewUiObject("Skip", object)->AddComponent<engine::Button>();
        window->adButtonToggle = toggle = object->AddComponent<ToggleSceneObject>();
        window->freeWheelRotator = freeRotator = WheelOf("FreeWheel", object, window->freeWheelSegments);
        window->adWheelRotator = adRotator = WheelOf("AdWheel", object, window->adWheelSegments);
        object->SetActive(true);
        driver.Step();
    }
    // Appends the segments to the window's own list in child order, so segment i belongs to child
    // i and, with a wheel of two amounts, to definition i. The count is fixed at two, which the
    // mismatch test relies on.
    RadialLayoutRotator* WheelOf(const std::string& name, SceneObject* parent,
                                 std::vector<engine::Ref<LuckyWheelSegment>>& segments) {
        SceneObject* wheel = Ui::NewUiObject(name, parent);
        for (int i = 0; i < 2; ++i) {
            SceneObject* child = Ui::NewUiObject(name + std::to_string(i), wheel);
            child->AddComponent<RadialLayoutElement>();
            segments.push_back(child->AddComponent<LuckyWheelSegment>());
        }
        auto* layout = wheel->AddComponent<EnhancedRadialLayout>();
        layout->radius = 100;
        auto* rotator = wheel->AddComponent<RadialLayoutRotator>();
        rotator->radialLayout = layout;
        rotator->rotatingPart = Ui::RectOf(wheel);
        return rotator;
    }
    // The cast makes the context hold the pack as its interface pointer and not as the concrete
    // type. It may be called again without closing, as the mismatch test does.
    void Open() { window->PrepareToOpenWindow(ObjectValue(std::shared_ptr<IInGameLuckyWheelDefinitionPack>(pack))); }
    // Counts over the whole list of played sounds, so a later check sees the earlier plays too.
    static int Played(const std::string& group) {
        const auto& played = engine::SoundMiddleware::PlayedSounds();
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.group == group; }));
    }
    // Joins the rewards in segment order, with "-" for a segment that has none: "Gold 5, -" would
    // mean that only the first was filled.
    static std::string Shown(const std::vector<engine::Ref<LuckyWheelSegment>>& segments) {
        std::string text;
        for (const auto& segment : segments) {
            if (!text.empty()) text += ", ";
            text += segment.Get()->CurrentReward() ? Describe(segment.Get()->CurrentReward()) : "-";
        }
        return text;
    }
    RunDataSO& Run() const { return *SaveData::CurrentRunData(); }

    std::shared_ptr<CurrencyDefinitionInt> gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    HandingClaimer claimer;
    WindowExtensions* hub = nullptr;
    std::shared_ptr<RemoteConfigGlobalData> remote;
    std::shared_ptr<LuckyWheelDefinitionPack> pack;
    ClosableWheel* window = nullptr;
    engine::Animator* animator = nullptr;
    LuckyWheelWindowAnimatorHandler* handler = nullptr;
    engine::Button* freeButton = nullptr;
    engine::Button* adButton = nullptr;
    VideoButton* video = nullptr;
    engine::Button* skip = nullptr;
    ToggleSceneObject* toggle = nullptr;
    RadialLayoutRotator* freeRotator = nullptr;
    RadialLayoutRotator* adRotator = nullptr;
};

TEST_F(LuckyWheelWindowTest, TheFreeSpinThenTheAdvertSpinClaimTheirSegmentsAndTheGainsFlyOnce) {
    MakeWindow();
    EXPECT_FALSE(skip->GetSceneObject()->ActiveSelf());
    Open();
    // Game time stands still while the window is open; OnWindowClosed brings it back to 1 at the
    // end of the test.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(Played("Popup"), 1);
    EXPECT_EQ(Shown(window->freeWheelSegments), "Gold 5, Gold 10");
    ASSERT_NE(window->CurrentTargetSegment(), nullptr);
    // The winning segment is already chosen at opening, before any click; the spin only turns the
    // wheel to it.
    EXPECT_EQ(window->CurrentTargetSegment()->CurrentReward(), window->CurrentReward());
    EXPECT_TRUE(freeButton->IsInteractable());
    EXPECT_FALSE(adButton->IsInteractable());
    EXPECT_FALSE(toggle->State());
    // Noted before the click, so that the claim is compared with the target the window had when it
    // opened.
    const std::string freeWin = Describe(window->CurrentReward());

    freeButton->OnClick().Invoke();
    EXPECT_EQ(Played("Spin"), 1);
    EXPECT_EQ(Run().WheelSpin(), 1);
    EXPECT_EQ(Run().BonusWheelSpin(), 0);
    // The reward is claimed by the click itself, before the handler reports that the wheel has
    // stopped. Only the fly-in waits for the animation.
    ASSERT_EQ(claimer.claimed.size(), 1u);
    EXPECT_EQ(claimer.claimed[0], freeWin);
    EXPECT_NE(freeRotator->TargetAngle(), 0.0f) << "the wheel turns to the target";
    // Both buttons are off during the spin, so neither wheel can be started a second time.
    EXPECT_FALSE(freeButton->IsInteractable());
    EXPECT_FALSE(adButton->IsInteractable());

    handler->DispatchFinishedSpinning();
    EXPECT_EQ(Played("Win"), 1);
    handler->DispatchPerformRewardFlyIn();
    EXPECT_EQ(claimer.Flights(), 1);
    handler->DispatchPerformRewardFlyIn();
    EXPECT_EQ(claimer.Flights(), 1) << "the gains fly once";

    // This moves the window on to the advert wheel: its segments now show the 50 and 100 gold, a
    // new target is current and the usable button changes sides.
    handler->DispatchWheelChanged();
    EXPECT_EQ(Shown(window->adWheelSegments), "Gold 50, Gold 100");
    EXPECT_FALSE(freeButton->IsInteractable());
    EXPECT_TRUE(adButton->IsInteractable());
    EXPECT_TRUE(toggle->State());
    const std::string adWin = Describe(window->CurrentReward());
    video->SignalVideoWatched().Dispatch();
    // The two wheels are counted apart: the free count stays at 1 and the advert spin raises the
    // bonus count from 0 to 1.
    EXPECT_EQ(Run().WheelSpin(), 1);
    EXPECT_EQ(Run().BonusWheelSpin(), 1);
    ASSERT_EQ(claimer.claimed.size(), 2u);
    EXPECT_EQ(claimer.claimed[1], adWin);
    EXPECT_NE(adRotator->TargetAngle(), 0.0f);

    // Closed before the animation asked for the fly-in: the gains fly as the window closes.
    window->OnWindowClosing();
    // One flight came from the free spin, and closing adds the one still owed for the advert spin,
    // which makes two.
    EXPECT_EQ(claimer.Flights(), 2);
    window->OnWindowClosed(false);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(LuckyWheelWindowTest, WithTheFirstAdvertSwitchTheFirstSpinOfTheFreeWheelNeedsAVideo) {
    MakeWindow("true");
    EXPECT_TRUE(window->FirstSpinNeedsAVideo());
    Open();
    EXPECT_FALSE(freeButton->IsInteractable());
    EXPECT_TRUE(adButton->IsInteractable());
    EXPECT_TRUE(toggle->State());
    // The same signal spins the advert wheel in the test above. Here the free wheel is still
    // waiting for its first spin, so the video starts that one and is counted under WheelSpin.
    video->SignalVideoWatched().Dispatch();
    EXPECT_EQ(Run().WheelSpin(), 1) << "the video spun the free wheel";
    EXPECT_EQ(Run().BonusWheelSpin(), 0);
    EXPECT_NE(freeRotator->TargetAngle(), 0.0f);
    EXPECT_EQ(adRotator->TargetAngle(), 0.0f);
}

TEST_F(LuckyWheelWindowTest, AFirstAdvertSwitchThatIsNoBooleanIsKeptOffWithAWarning) {
    // The capture has to exist before the switch is read, or the warning would go by unseen.
    engine::LogCapture log;
    MakeWindow("maybe");
    EXPECT_FALSE(window->FirstSpinNeedsAVideo());
    EXPECT_TRUE(log.Contains("lucky_wheel_first_ad"));
    // With the switch off the free button works straight away, just as when no value is set at
    // all.
    Open();
    EXPECT_TRUE(freeButton->IsInteractable());
}

TEST_F(LuckyWheelWindowTest, AWheelThatDoesNotMatchItsSegmentsKeepsWhatItShowedAndARefusedSpinClaimsNothing) {
    MakeWindow();
    Open();
    const std::string shown = Shown(window->freeWheelSegments);
    const std::shared_ptr<IRewardInstance> target = window->CurrentReward();
    // Three definitions meet two segments. The second opening then changes neither the rewards
    // shown nor the target, which is compared as the same object and not merely an equal one.
    pack->freeWheelDefinition = Wheel({1, 2, 3});
    Open();
    EXPECT_EQ(Shown(window->freeWheelSegments), shown);
    EXPECT_EQ(window->CurrentReward(), target);

    // With the claimer refusing, the spin is still counted and the wheel still turns, but nothing
    // is claimed. Closing then has no gains to send flying, so the flights stay at 0.
    claimer.refuse = true;
    freeButton->OnClick().Invoke();
    EXPECT_TRUE(claimer.claimed.empty());
    EXPECT_EQ(Run().WheelSpin(), 1);
    EXPECT_NE(freeRotator->TargetAngle(), 0.0f) << "the wheel turns all the same";
    window->OnWindowClosing();
    EXPECT_EQ(claimer.Flights(), 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
