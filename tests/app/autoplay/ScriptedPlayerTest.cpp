/*
 * Runs the scripted player against a fake room and hand-built windows, and checks where it steers
 * and which button it taps. The steering tests place enemies, exits and triggers around the
 * character, play some frames and read both the direction the player chose and the one the
 * joystick received. The window cases build one window each and ask WindowAnswers directly which
 * button it would tap, without playing a frame of the player. The last test joins the two halves:
 * a window interrupts a walk, is tapped at intervals, and the walk resumes once it is closed.
 */
#include "app/autoplay/ScriptedPlayer.h"
#include "app/autoplay/WindowAnswers.h"
#include "meta/rewards/RewardSummaryRevealController.h"

#include "runs/levels/LevelExit.h"
#include "runs/levels/LocationExit.h"
#include "runs/skills/SkillDisplayController.h"
#include "runs/ui/AfterLevelWindowController.h"
#include "runs/ui/InGameWindowTrigger.h"
#include "runs/ui/LevelUpWindowController.h"
#include "runs/ui/ReinforcementWindowController.h"

#include "menus/windows/LuckyWheelWindowController.h"
#include "menus/windows/SpecialOfferWindowController.h"
#include "meta/battlepass/BattlePassUnlockWindowController.h"
#include "meta/dailyrewards/DailyRewardsDayDisplay.h"
#include "meta/dailyrewards/DailyRewardsWindowController.h"
#include "meta/offers/timed/TimedPacksWindowController.h"
#include "meta/offline/OfflineEarningsWindowController.h"
#include "runs/ui/ReviveWindowController.h"
#include "view/states/MultiStatePresetBehaviour.h"
#include "view/states/ToggleSceneObject.h"
#include "view/windows/utilities/CloseWindowButton.h"

#include "services/ads/VideoButton.h"

#include "combat/units/DynamicJoystick.h"
#include "combat/units/Enemy.h"
#include "combat/units/Player.h"

#include "tests/combat/support/PlayerFixture.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PersistentEvent.h"
#include "tests/engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace quarnis::autoplay {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector2;
using engine::test::UiTest;

// The player character at the origin of a room of the fake run service, steered by a joystick on the
// lower half of an overlay canvas; windows are built on the upper half, in the state the window
// service would have put them in.
class ScriptedPlayerTest : public quarnis::test::PlayerFixture {
public:
    // The order matters: the joystick gets its rects inside the batch, and the room knows both
    // joystick and character before the first frame is stepped. The character is made after the
    // joystick is stored in the room.
    ScriptedPlayerTest() {
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = UiTest::NewCanvas("Canvas");
        {
            engine::ConstructionBatch batch;
            engine::SceneObject* area =
                UiTest::NewImage("Joystick", canvas->GetSceneObject(), {0, 0, 1080, 960})->GetSceneObject();
            engine::SceneObject* base = UiTest::Place(UiTest::NewUiObject("Background", area), {440, 380, 200, 200});
            joystick = area->AddComponent<DynamicJoystick>();
            joystick->background = UiTest::RectOf(base);
            joystick->handle = UiTest::RectOf(UiTest::NewUiObject("Handle", base));
        }
        level.joystick = joystick;
        hero = MakePlayer();
        level.player = hero;
        driver.Step();
    }

    // `frames` frames of the scripted player.
    void Play(ScriptedPlayer& player, int frames) {
        // The player acts before the world steps, so a touch it makes is handled in the same
        // iteration. A deflection takes two iterations, one to press and one to move, which is why
        // the tests play at least three frames before they read a deflected joystick.
        for (int i = 0; i < frames; ++i) {
            player.Update();
            driver.Step();
        }
    }
    // The enemy is placed in the world and also listed in the room, since the room's list is where
    // the player's view of its enemies comes from.
    Enemy* EnemyAt(Vector2 at) {
        Enemy* enemy = Make<Enemy>();
        enemy->GetTransform()->SetPosition({at.x, at.y, 0});
        level.currentEnemies.push_back(enemy);
        return enemy;
    }
    Vector2 HeroAt() const {
        const engine::Vector3 at = hero->GetTransform()->Position();
        return {at.x, at.y};
    }

    // A window of type T, opened and focused, built by `build` (which sets its designer references).
    template <class T>
    T* Window(const std::function<void(T&, engine::SceneObject&)>& build) {
        T* window = nullptr;
        {
            // The references that `build` sets are in place before the batch ends and before the
            // first frame is stepped.
            engine::ConstructionBatch batch;
            engine::SceneObject* root =
                UiTest::Place(UiTest::NewUiObject("Window", canvas->GetSceneObject()), {0, 960, 1080, 960});
            window = root->AddComponent<T>();
            build(*window, *root);
        }
        driver.Step();
        // State and focus are set by hand, after the step. Both count: a window that is closing,
        // closed or without focus gets no answer.
        window->SetState(WindowState::Opened);
        window->SetHasFocus(true);
        return window;
    }
    engine::Button* ButtonOn(engine::SceneObject& parent, const std::string& name, float x) {
        // Buttons are 200 wide, so the offsets 0, 300 and 600 used by the callers keep them apart.
        // The name serves twice: the answer cases compare it with the expected one, and a click
        // adds it to `clicked`.
        engine::Button* button = UiTest::NewButton(name, &parent, {x, 400, 200, 100});
        button->OnClick().AddListener(
            engine::PersistentEvent::Listener::FromLambda([this, name] { clicked += name + " "; }));
        return button;
    }
    // Button and skill display share one scene object, so an answer that picks the card is
    // recognised by the card's name.
    SkillDisplayController* Card(engine::SceneObject& parent, const std::string& name, float x) {
        engine::Button* button = ButtonOn(parent, name, x);
        auto* card = button->GetSceneObject()->AddComponent<SkillDisplayController>();
        card->button = button;
        return card;
    }

    engine::Canvas* canvas = nullptr;
    DynamicJoystick* joystick = nullptr;
    Player* hero = nullptr;
    // The names of the clicked buttons in order, each followed by a space, so two clicks on Close
    // would read "Close Close ".
    std::string clicked;
};

TEST_F(ScriptedPlayerTest, ItStandsToShootWhileEnemiesLiveAndStepsAwayFromAnyWithinTwoUnits) {
    ScriptedPlayer player;
    Enemy* enemy = EnemyAt({5, 0});
    Play(player, 3);
    // Direction is what the player wants and the joystick's direction is what its finger brought
    // about; the tests read both, to tell a wrong decision from a touch that did not arrive.
    EXPECT_EQ(player.Direction(), Vector2::Zero());
    EXPECT_FALSE(player.Fingers().OnJoystick()) << "the joystick is released, so the character shoots";
    EXPECT_EQ(joystick->Direction(), Vector2::Zero());

    // 1.5 is inside the two units it keeps clear, and the enemy is on the right, so the way out is
    // to the left.
    enemy->GetTransform()->SetPosition({1.5f, 0, 0});
    Play(player, 3);
    EXPECT_TRUE(player.Fingers().OnJoystick());
    EXPECT_LT(joystick->Direction().x, -0.8f) << "the finger holds the joystick away from the enemy";
    EXPECT_LT(HeroAt().x, 0.0f) << "the character walked away";
    // Plays single frames until the player itself decides to stand, with 120 as the limit so that
    // a player that never stops fails the checks below and does not hang the test.
    for (int i = 0; i < 120 && player.Direction() != Vector2::Zero(); ++i) Play(player, 1);
    // The character starts 1.5 away and has to end at 1.8 or more; the 0.2 leaves room for where
    // exactly it stops.
    EXPECT_GE((HeroAt() - Vector2(1.5f, 0)).Magnitude(), 2.0f - 0.2f);
    Play(player, 2);
    EXPECT_FALSE(player.Fingers().OnJoystick()) << "out of reach it stands again";
}

TEST_F(ScriptedPlayerTest, OnceTheRoomIsCompletedItWalksToTheActiveTriggerThenToTheOpenExit) {
    engine::SceneObject* door = engine::SceneObject::Create("Exit");
    door->GetTransform()->SetPosition({0, 6, 0});
    auto* exit = door->AddComponent<LevelExit>();
    // With the door shut and the trigger not yet activated there is no goal at all, which must
    // leave the joystick released.
    exit->closed = true;
    level.levelExit = door->GetTransform();
    engine::SceneObject* offer = engine::SceneObject::Create("Trigger");
    offer->GetTransform()->SetPosition({4, 0, 0});
    auto* trigger = offer->AddComponent<InGameWindowTrigger>();
    ScriptedPlayer player;
    Play(player, 3);
    EXPECT_FALSE(player.Fingers().OnJoystick()) << "nothing to walk to: the trigger is not active, the door shut";

    // The trigger lies straight along x from the origin, so the direction is almost exactly (1,
    // 0).
    trigger->ActivateBlocker();
    Play(player, 3);
    EXPECT_GT(player.Direction().x, 0.99f);
    EXPECT_GT(joystick->Direction().x, 0.8f);

    trigger->RemoveBlocker();
    exit->closed = false;
    Play(player, 3);
    // The bound is looser than for the trigger: the character has already walked some way to the
    // right, so the exit at (0, 6) is no longer straight above it.
    EXPECT_GT(player.Direction().y, 0.9f) << "then to the exit";
    EXPECT_GT(joystick->Direction().y, 0.7f);

    // Five units is well outside the distance it steps away from, so the player has to stand still
    // and not flee, although the exit is still open.
    EnemyAt({-5, 0});
    Play(player, 2);
    EXPECT_FALSE(player.Fingers().OnJoystick()) << "an enemy that comes back stops the walk";
}

TEST_F(ScriptedPlayerTest, TheRoomIsLeftThroughTheExitsContactAreaWhereItHasOne) {
    engine::SceneObject* door = engine::SceneObject::Create("Exit");
    door->GetTransform()->SetPosition({0, 6, 0});
    auto* exit = door->AddComponent<LevelExit>();
    level.levelExit = door->GetTransform();
    engine::SceneObject* other = engine::SceneObject::Create("OtherRoomsArea");
    other->GetTransform()->SetPosition({4, 0, 0});
    // This area names no exit, so it must not be taken for the way out of this room. It is as far
    // away as the right one, on the opposite side, so distance cannot decide between them.
    other->AddComponent<LocationExit>();
    engine::SceneObject* beyond = engine::SceneObject::Create("Beyond");
    beyond->GetTransform()->SetPosition({-4, 0, 0});
    // Only the link to the room's own exit marks this area as the goal. The three candidates lie
    // in different directions, so the sign of x tells which one was chosen.
    beyond->AddComponent<LocationExit>()->_levelExit = exit;
    ScriptedPlayer player;
    Play(player, 3);
    EXPECT_LT(player.Direction().x, -0.99f) << "to the area of this room's exit, not to its door";
}

TEST_F(ScriptedPlayerTest, NoRoomBeingPlayedLeavesTheJoystickAlone) {
    // The enemy at half a unit would make the player step away in a room being played. Here it is
    // not even reported by Look, though it is in the room's list.
    level.levelPlaying = false;
    EnemyAt({0.5f, 0});
    ScriptedPlayer player;
    Play(player, 3);
    EXPECT_FALSE(player.Fingers().OnJoystick());
    EXPECT_EQ(ScriptedPlayer::Look(level).enemies.size(), 0u);
}

// Which window waits for which tap; "" is none.
struct AnswerCase {
    std::string name;
    // Takes the fixture as an argument because the builders are free functions and lambdas outside
    // it; they can use its helpers since those are public.
    std::function<void(ScriptedPlayerTest&)> build;
    // The first option lets the revive window be answered and the second lets the after-level
    // video be watched: {false} leaves a revive alone, {true, false} skips the video. An empty {}
    // keeps the defaults, under which both are done.
    WindowAnswers::Options options;
    std::string expected;
};

// GoogleTest finds this by argument lookup and prints the case by name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AnswerCases : public ScriptedPlayerTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerCases, EachRunWindowGetsItsOneAnswer) {
    GetParam().build(*this);
    engine::Button* answer = WindowAnswers::Find(GetParam().options);
    // No answer is a null button and becomes "", so the cases that must wait are compared in the
    // same way as the others.
    EXPECT_EQ(answer != nullptr ? answer->GetSceneObject()->Name() : std::string(), GetParam().expected);
}

// The cards may lie on top of each other at x 0, because the answer is only looked up and not
// tapped.
void LevelUp(ScriptedPlayerTest& t, bool firstShown, bool clickable) {
    t.Window<LevelUpWindowController>([&](LevelUpWindowController& w, engine::SceneObject& root) {
        for (const char* name : {"First", "Second", "Third"}) w.skillDisplays.emplace_back(t.Card(root, name, 0));
    });
    auto* window = engine::SceneObject::FindObjectOfType<LevelUpWindowController>();
    // Done after the window has been opened, so these values are the ones the lookup meets. A
    // hidden first card must pass the answer on to the second, while unclickable cards must give
    // none.
    for (const auto& card : window->skillDisplays) card.Get()->Button()->SetInteractable(clickable);
    if (!firstShown) window->skillDisplays.front().Get()->GetSceneObject()->SetActive(false);
}

// An after-level window whose reveal plays or has ended (a window whose reveal has not begun waits too).
void AfterLevelRevealing(ScriptedPlayerTest& t, bool revealing) {
    RewardSummaryRevealController* reveal = nullptr;
    t.Window<AfterLevelWindowController>([&](AfterLevelWindowController& w, engine::SceneObject& root) {
        w.closeButton = t.ButtonOn(root, "Close", 300);
        // While the reveal plays this button is usable, and still the expected answer is none: the
        // player waits for the reveal to end and does not skip it.
        engine::Button* skip = t.ButtonOn(root, "Skip", 0);
        reveal = root.AddComponent<RewardSummaryRevealController>();
        reveal->skipEffectWholeScreenButton = skip;
        reveal->effectRoot = root.GetTransform();
        w.revealController = reveal;
    });
    // Created with its skip button off; the reveal turns it on. An ended reveal was played and skipped.
    reveal->PlayRevealEffect();
    if (!revealing) reveal->SkipRevealEffect();
}

// An after-level window with its video, close and continue buttons; a watched video has swapped the
// close for the continue button and hidden itself.
AfterLevelWindowController* AfterLevel(ScriptedPlayerTest& t, bool videoShown) {
    return t.Window<AfterLevelWindowController>([&](AfterLevelWindowController& w, engine::SceneObject& root) {
        engine::Button* video = t.ButtonOn(root, "Video", 0);
        w.videoButton = video->GetSceneObject()->AddComponent<VideoButton>();
        w.closeButton = t.ButtonOn(root, "Close", 300);
        // Continue stays active in both forms. With the video shown, the case that skips it
        // therefore also proves that Close is preferred to Continue; with it hidden, Continue is
        // the only button left.
        w.continueButton = t.ButtonOn(root, "Continue", 600);
        video->GetSceneObject()->SetActive(videoShown);
        w.closeButton.Get()->GetSceneObject()->SetActive(videoShown);
    });
}

// A lucky wheel with its free and video spins, usable or not, and its close.
void Wheel(ScriptedPlayerTest& t, bool freeUsable, bool videoUsable) {
    t.Window<LuckyWheelWindowController>([&](LuckyWheelWindowController& w, engine::SceneObject& root) {
        w.freeSpinButton = t.ButtonOn(root, "Spin", 0);
        engine::Button* video = t.ButtonOn(root, "SpinAgain", 300);
        w.adSpinButton = video->GetSceneObject()->AddComponent<VideoButton>();
        // Close is stored in no field of the window, so it has to be found among its buttons. It
        // is present in all three wheel cases: a usable free spin goes before it, and with neither
        // spin usable the player waits and does not close.
        t.ButtonOn(root, "Close", 600);
    });
    auto* window = engine::SceneObject::FindObjectOfType<LuckyWheelWindowController>();
    window->freeSpinButton.Get()->SetInteractable(freeUsable);
    window->adSpinButton.Get()->Button()->SetInteractable(videoUsable);
}

// A daily rewards window whose first day stands in the given state, its button usable, then a close.
void Daily(ScriptedPlayerTest& t, const std::string& firstDay) {
    t.Window<DailyRewardsWindowController>([&](DailyRewardsWindowController& w, engine::SceneObject& root) {
        engine::Button* claim = t.ButtonOn(root, "Day1", 0);
        auto* day = claim->GetSceneObject()->AddComponent<DailyRewardsDayDisplay>();
        day->claimButton = claim;
        day->multiState = claim->GetSceneObject()->AddComponent<MultiStatePresetBehaviour>();
        // Only the state separates the two daily cases. The claim button is usable in both, so an
        // answer that looked at the button alone would tap a day already claimed.
        day->multiState.Get()->SetCurrentState(firstDay);
        w.dayDisplays.emplace_back(day);
        t.ButtonOn(root, "Close", 300);
    });
}

// A button that closes its window.
engine::Button* CloseOn(ScriptedPlayerTest& t, engine::SceneObject& root, float x) {
    engine::Button* close = t.ButtonOn(root, "Close", x);
    // This component is what marks the button as a close where the controller holds no reference
    // to it.
    close->GetSceneObject()->AddComponent<CloseWindowButton>();
    return close;
}

// The offline earnings window with its claim (claimable or not), the prize's video first and a close.
void Offline(ScriptedPlayerTest& t, bool claimable) {
    t.Window<OfflineEarningsWindowController>([&](OfflineEarningsWindowController& w, engine::SceneObject& root) {
        engine::Button* video = t.ButtonOn(root, "Prize", 0);
        w.prizeClaimButton = video->GetSceneObject()->AddComponent<VideoButton>();
        w.claimButton = t.ButtonOn(root, "Claim", 300);
        auto* toggle = w.claimButton.Get()->GetSceneObject()->AddComponent<ToggleSceneObject>();
        // The toggle carries whether there is something to claim; the claim button itself is made
        // the same way in both cases. The prize's video comes first in the window and must not be
        // chosen in either.
        toggle->SetState(claimable);
        w.claimButtonToggle = toggle;
        CloseOn(t, root, 600);
    });
}

// A popup that sells something: its buy button comes first, then its close.
template <class Window>
void Offer(ScriptedPlayerTest& t) {
    // The controller is left unnamed because no reference is set on it. Buy is the first button,
    // so taking the first usable one would start a purchase; the close has to be recognised by its
    // component.
    t.Window<Window>([&](Window&, engine::SceneObject& root) {
        t.ButtonOn(root, "Buy", 0);
        CloseOn(t, root, 300);
    });
}

// The case names become part of the test names, so each must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ScriptedPlayer, AnswerCases,
    ::testing::Values(
        AnswerCase{"LevelUpFirstCard", [](ScriptedPlayerTest& t) { LevelUp(t, true, true); }, {}, "First"},
        AnswerCase{"LevelUpFirstShownCard", [](ScriptedPlayerTest& t) { LevelUp(t, false, true); }, {}, "Second"},
        AnswerCase{"LevelUpCardsNotYetClickable", [](ScriptedPlayerTest& t) { LevelUp(t, true, false); }, {}, ""},
        AnswerCase{"ReinforcementDeclines",
                   [](ScriptedPlayerTest& t) {
                       t.Window<ReinforcementWindowController>(
                           [&](ReinforcementWindowController& w, engine::SceneObject& root) {
                               w.skillDisplay = t.Card(root, "Skill", 0);
                               engine::Button* claim = t.ButtonOn(root, "Claim", 300);
                               w.claimButton = claim->GetSceneObject()->AddComponent<VideoButton>();
                               // Neither the card nor the claim button may be the answer. This
                               // button is in no field of the window, so it is recognised as the
                               // one left over.
                               t.ButtonOn(root, "NoThanks", 600);
                           });
                   },
                   {},
                   "NoThanks"},
        AnswerCase{"ReviveDeclines",
                   [](ScriptedPlayerTest& t) {
                       t.Window<ReviveWindowController>([&](ReviveWindowController& w, engine::SceneObject& root) {
                           t.ButtonOn(root, "Video", 0);
                           // The video button before it has no reference, so the answer must come
                           // from this field and not from the order of the buttons.
                           w._closeButton = t.ButtonOn(root, "Close", 300);
                       });
                   },
                   {},
                   "Close"},
        AnswerCase{"ReviveLeftAlone",
                   [](ScriptedPlayerTest& t) {
                       t.Window<ReviveWindowController>([&](ReviveWindowController& w, engine::SceneObject& root) {
                           w._closeButton = t.ButtonOn(root, "Close", 300);
                       });
                   },
                   {false},
                   ""},
        AnswerCase{"AfterLevelCloses",
                   [](ScriptedPlayerTest& t) {
                       t.Window<AfterLevelWindowController>(
                           [&](AfterLevelWindowController& w, engine::SceneObject& root) {
                               // A first button that must be passed over. No reveal controller is
                               // set here, and such a window is answered without waiting.
                               t.ButtonOn(root, "Double", 0);
                               w.closeButton = t.ButtonOn(root, "Close", 300);
                           });
                   },
                   {},
                   "Close"},
        AnswerCase{"AfterLevelWaitsForItsReveal", [](ScriptedPlayerTest& t) { AfterLevelRevealing(t, true); }, {}, ""},
        AnswerCase{
            "AfterLevelClosesOnceRevealed", [](ScriptedPlayerTest& t) { AfterLevelRevealing(t, false); }, {}, "Close"},
        AnswerCase{"AfterLevelWatchesItsVideoFirst", [](ScriptedPlayerTest& t) { AfterLevel(t, true); }, {}, "Video"},
        AnswerCase{
            "AfterLevelVideoSkipped", [](ScriptedPlayerTest& t) { AfterLevel(t, true); }, {true, false}, "Close"},
        AnswerCase{"AfterLevelContinuesOnceTheVideoIsWatched",
                   [](ScriptedPlayerTest& t) { AfterLevel(t, false); },
                   {},
                   "Continue"},
        AnswerCase{"LuckyWheelFreeSpin", [](ScriptedPlayerTest& t) { Wheel(t, true, false); }, {}, "Spin"},
        AnswerCase{"LuckyWheelWaitsWhileItTurns", [](ScriptedPlayerTest& t) { Wheel(t, false, false); }, {}, ""},
        AnswerCase{"LuckyWheelClosesTheAdvertWheel", [](ScriptedPlayerTest& t) { Wheel(t, false, true); }, {}, "Close"},
        AnswerCase{"DailyRewardClaimed", [](ScriptedPlayerTest& t) { Daily(t, "ReadyToClaim"); }, {}, "Day1"},
        // A day's own button is never the close, even where it takes a tap.
        AnswerCase{
            "DailyRewardsClosedOnceNothingWaits", [](ScriptedPlayerTest& t) { Daily(t, "Claimed"); }, {}, "Close"},
        AnswerCase{"OfflineEarningsClaimed", [](ScriptedPlayerTest& t) { Offline(t, true); }, {}, "Claim"},
        AnswerCase{
            "OfflineEarningsClosedWithNothingToClaim", [](ScriptedPlayerTest& t) { Offline(t, false); }, {}, "Close"},
        AnswerCase{"BattlePassUnlockClosedUnbought",
                   [](ScriptedPlayerTest& t) { Offer<BattlePassUnlockWindowController>(t); },
                   {},
                   "Close"},
        AnswerCase{"LimitedOfferClosedUnbought",
                   [](ScriptedPlayerTest& t) {
                       Offer<Entities::UI::Menu::SpecialOfferWindow::SpecialOfferWindowController>(t);
                   },
                   {},
                   "Close"},
        AnswerCase{"TimedPacksClosedUnbought",
                   [](ScriptedPlayerTest& t) { Offer<TimedPacksWindowController>(t); },
                   {},
                   "Close"},
        AnswerCase{"AWindowWithoutFocusWaits",
                   [](ScriptedPlayerTest& t) {
                       t.Window<AfterLevelWindowController>([&](AfterLevelWindowController& w,
                                                                engine::SceneObject& root) {
                            // The helper gives every window the focus, so it is taken away again
                            // afterwards; the window stays opened and its close stays usable.
                            w.closeButton = t.ButtonOn(root, "Close", 300);
                        })->SetHasFocus(false);
                   },
                   {},
                   ""}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

TEST_F(ScriptedPlayerTest, TheAfterLevelVideoIsTappedOncePerOpeningEvenWhenItsShowFailed) {
    AfterLevelWindowController* window = AfterLevel(*this, true);
    // One memory lasts through all four lookups, as the lookup needs it to know that this
    // opening's video has had its tap. Nothing is really clicked, so the video stays on offer,
    // just as after a failed show.
    WindowAnswers::Memory memory;
    const auto answer = [&] {
        engine::Button* button = WindowAnswers::Find({}, memory);
        return button != nullptr ? button->GetSceneObject()->Name() : std::string();
    };
    EXPECT_EQ(answer(), "Video");
    EXPECT_EQ(answer(), "Close") << "the video still offered after a failed show is left";
    window->SetState(WindowState::Closed);
    EXPECT_EQ(answer(), "");
    // The same window object is opened again, so the tap must be remembered per opening and not
    // per window.
    window->SetState(WindowState::Opened);
    EXPECT_EQ(answer(), "Video") << "the next opening offers it again";
}

TEST_F(ScriptedPlayerTest, ItLetsGoOfTheJoystickForAShowingWindowAndTapsItsAnswerAtAFingersPace) {
    engine::SceneObject* door = engine::SceneObject::Create("Exit");
    door->GetTransform()->SetPosition({0, 6, 0});
    // The exit is left as created, and the walk that follows depends on it being open.
    door->AddComponent<LevelExit>();
    level.levelExit = door->GetTransform();
    ScriptedPlayer player;
    Play(player, 3);
    ASSERT_TRUE(player.Fingers().OnJoystick()) << "walking to the exit";

    auto* window = Window<AfterLevelWindowController>([&](AfterLevelWindowController& w, engine::SceneObject& root) {
        w.closeButton = ButtonOn(root, "Close", 300);
    });
    // Enough frames for the finger to leave the joystick, press the button and lift again, but too
    // few for a second tap.
    Play(player, 6);
    EXPECT_FALSE(player.Fingers().OnJoystick());
    EXPECT_EQ(clicked, "Close ") << "one tap, the release of which clicks";
    EXPECT_EQ(player.Taps(), 1);
    // Seconds are turned into frames at 60 a second. The cast drops a fraction of a frame, which
    // the six frames already played make up for.
    const int framesPerInterval = static_cast<int>(ScriptedPlayer::TapInterval * 60.0f);
    Play(player, framesPerInterval);
    EXPECT_EQ(player.Taps(), 2) << "a window still open after the interval is tapped again";

    window->SetState(WindowState::Closing);
    // Two whole intervals pass, so a tap that was due would have been counted by now.
    Play(player, 2 * framesPerInterval);
    EXPECT_EQ(player.Taps(), 2) << "a closing window is not tapped";
    EXPECT_FALSE(player.Fingers().OnJoystick()) << "nor is the character steered while it closes";
    // Only the closed state gives control back: the exit is still open, so the player presses the
    // joystick again and walks on.
    window->SetState(WindowState::Closed);
    Play(player, 3);
    EXPECT_TRUE(player.Fingers().OnJoystick());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::autoplay
