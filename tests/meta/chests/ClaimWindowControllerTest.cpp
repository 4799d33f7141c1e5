// The claim window: its context, the chest taken apart leaf by leaf, the summary and its reveal, the
// claim-again and double-reward offers, and the fly-in of everything gathered when it closes.
#include "meta/chests/ClaimWindowController.h"
#include "meta/chests/ChestAnimationEvents.h"
#include "meta/chests/ClaimWindowContext.h"
#include "meta/rewards/RewardSummaryRevealController.h"

#include "equipment/items/ItemDefinition.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemPocket.h"
#include "equipment/items/ItemRarityDefinition.h"
#include "equipment/items/ItemRewardInstance.h"

#include "runs/ui/PurchaseWithIngameCurrencyButton.h"

#include "services/ads/VideoButton.h"

#include "tests/economy/ui/CurrencyUiTest.h"

#include "economy/currencies/CurrencyPocketChangeEntry.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/ui/CurrencyDisplayWithTotalAmount.h"
#include "economy/ui/RewardInstanceDisplayController.h"

#include "view/hub/WindowExtensions.h"
#include "view/states/AToggleableBehaviour.h"
#include "view/states/MultiStatePresetBehaviour.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/IMultiRewardInstance.h"
#include "economy/records/MultiRewardInstance.h"
#include "persistence/audio/SoundModel.h"
#include "persistence/storage/DirtyFlag.h"

#include "base/signals/Promise.h"
#include "engine/assets/Asset.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;
using Currencies = IGlobalRewardClaimer::UpdatedCurrencyList;
using Items = IGlobalRewardClaimer::UpdatedItemList;
using RewardPtr = std::shared_ptr<IRewardInstance>;

// UpdateState is empty, so a toggle here is nothing but its stored state. Tests set it with
// SetState and read it back with State(), and nothing visual is involved.
class TestToggle : public AToggleableBehaviour {
public:
    void UpdateState() override {}
};

// "Gold 5", "Gold 5 claimed", "item", "multi[...]", "none".
std::string Describe(const IRewardInstance* reward) {
    // This check comes first because the multi branch below passes its children in unchecked, so a
    // null child prints as "none" instead of being dereferenced.
    if (reward == nullptr) return "none";
    const std::string claimed = reward->IsClaimed() ? " claimed" : "";
    if (const auto* currency = dynamic_cast<const CurrencyIntRewardInstance*>(reward))
        return currency->CurrencyDefinition()->UniqueID() + " " + std::to_string(currency->Value()) + claimed;
    // A multi returns from here without the claimed suffix, so "claimed" appears on the leaves and
    // not on the group. The call is recursive, so a nested group prints as brackets within
    // brackets. A null child list and an empty one both give "multi[]".
    if (const auto* multi = dynamic_cast<const IMultiRewardInstance*>(reward)) {
        std::string text = "multi[";
        // "multi[" is six characters long, so the separator is written once something follows the
        // bracket. With Gold 1 and Diamond 2 the first child sees size 6 and gets no comma, and
        // the second sees a longer text and gets ", ".
        if (multi->Rewards())
            for (const RewardPtr& child : *multi->Rewards())
                text += (text.size() > 6 ? ", " : "") + Describe(child.get());
        return text + "]";
    }
    if (dynamic_cast<const ItemRewardInstance*>(reward) != nullptr) return "item" + claimed;
    return "other";
}

// Writes down what it is asked to show, at the moment it is asked.
class RecordingDisplay : public RewardInstanceDisplayController {
public:
    // The description is kept as text, not as a pointer, so a reward that is claimed or changed
    // afterwards cannot alter what was recorded.
    void SetRewardInstance(const IRewardInstance* instance) override { shown.push_back(Describe(instance)); }
    void CleanDisplay() override { ++cleaned; }
    // "nothing" means no reward was ever handed over, while "none" from Describe means a null one
    // was. The empty-reward test relies on that difference.
    std::string Last() const { return shown.empty() ? "nothing" : shown.back(); }
    std::vector<std::string> shown;
    // Counts how often the display was cleared. The failed-double test compares it before and
    // after the video to prove that the window did not restart.
    int cleaned = 0;
};

// A currency change that records the fly-ins it is asked for.
class RecordingHandle : public IUpdateCurrencyDisplayValue {
public:
    // The Transform overload is the one that records. The other Animate overloads below do
    // nothing, so a fly-in asked for by position, component or object leaves this list empty and
    // fails the closing test.
    void Animate(const engine::Transform* from, float) override { flownFrom.push_back(from); }
    // No pocket stands behind this handle. The claim-again test expects two such handles to stay
    // separate entries in the gained list, unlike the real gold changes, which are merged.
    ACurrencyPocket* CurrencyPocket() const override { return nullptr; }
    bool IsValid() const override { return true; }
    void ApplyToDisplayValue() override {}
    void Animate(std::optional<engine::Vector3>, float) override {}
    void Animate(const engine::Component*, float) override {}
    void Animate(const engine::SceneObject*, float) override {}
    std::vector<const engine::Transform*> flownFrom;
};

// The definition and the rarity are built on the first call and shared by later calls, while each
// call wraps them in a new item and a new reward. Two results are therefore distinct objects of
// the same kind.
std::shared_ptr<ItemRewardInstance> ItemReward() {
    static const auto definition = [] {
        auto made = engine::Asset::CreateInstance<ItemDefinition>();
        made->SetSaveID("WindowSword");
        return made;
    }();
    static const auto rarity = [] {
        auto made = engine::Asset::CreateInstance<ItemRarityDefinition>();
        made->SetSaveID("WindowCommon");
        made->maxLevel = 5;
        return made;
    }();
    return std::make_shared<ItemRewardInstance>(
        std::make_shared<InventorySystem::ItemInstance>(definition, rarity, 1, 0));
}

// Builds a complete claim window by hand and keeps a pointer to each part. Tests open it with a
// context, drive it through its buttons, animation key frames and frame steps, and then read
// states, texts, triggers and recorded displays.
class ClaimWindowTest : public CurrencyUiTest {
protected:
    ClaimWindowTest() {
        RegisterCurrencies();
        // The batch is a local of the constructor, so it spans the creation and the wiring of all
        // the parts below and ends when the constructor does.
        engine::ConstructionBatch batch;
        sounds = SceneObject::Create("Sounds")->AddComponent<SoundModel>();
        // These three names are arbitrary labels. Played() looks them up again by exact match, so
        // a changed name has to be changed in the tests as well.
        sounds->OpenChest = "Open";
        sounds->ChestRewardSummary = "SummarySound";
        sounds->SummaryPop = "Pop";

        windowObject = SceneObject::CreateWith<engine::RectTransform>("ClaimWindow");
        window = windowObject->AddComponent<ClaimWindowController>();
        window->windowState = Part<MultiStatePresetBehaviour>("WindowState");
        window->tapTextState = Part<MultiStatePresetBehaviour>("TapState");
        animator = Part<engine::Animator>("Chest");
        auto controller = engine::Asset::CreateInstance<engine::AnimatorController>();
        // The same four names are listed in Fired(), which reads and resets them on this
        // controller. A trigger added to one list has to be added to the other, or the tests will
        // not see it.
        for (const char* trigger : {"OpenChest", "ShowSummary", "NextChestReward", "Skip"})
            controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
        animator->SetController(controller);
        window->chestAnimator = animator;
        // The event receiver sits on the animator's own object. No clips are set up here, so the
        // tests call its methods themselves to play the part of key frames.
        events = animator->GetSceneObject()->AddComponent<ChestAnimationEvents>();
        window->animatorEvents = events;
        continueButton = Part<engine::Button>("Continue");
        window->continueButton = continueButton;
        window->skipAllButtonToggle = skipAll = Part<TestToggle>("SkipAllToggle");
        skipAllButton = Part<engine::Button>("SkipAll");
        window->skipAllButton = skipAllButton;
        window->chestImageOpened = opened = Part<engine::Image>("Opened");
        window->chestImageClosed = closed = Part<engine::Image>("Closed");
        window->showRemainingRewardsToggle = remaining = Part<TestToggle>("RemainingToggle");
        window->remainingRewardsText = remainingText = Part<engine::RichTextLabel>("Remaining");
        window->chestSingleRewardDisplay = single = Part<RecordingDisplay>("Single");
        reveal = Part<RewardSummaryRevealController>("Reveal");
        reveal->startDelay = 100.0f; // the test ends the reveal
        window->rewardSummaryRevealController = reveal;
        window->summaryDisplay = summary = Part<RecordingDisplay>("Summary");
        window->claimAgainToggle = claimAgain = Part<TestToggle>("ClaimAgainToggle");
        purchase = NewView<PurchaseWithIngameCurrencyButton>("ClaimAgain");
        purchaseButton = purchase->GetSceneObject()->AddComponent<engine::Button>();
        purchase->_purchaseButton = purchaseButton;
        window->claimAgainButton = purchase;
        // Diamond is listed and gold is not. The price test depends on this: a diamond price shows
        // the total held, a gold price does not.
        window->currenciesToShowTotalAmount = {diamond};
        window->claimAgainPriceDisplay = price = Part<CurrencyDisplayWithTotalAmount>("Price");
        window->doubleRewardToggle = doubleToggle = Part<TestToggle>("DoubleToggle");
        window->doubleRewardPanelCanvasGroup = panel = Part<engine::CanvasGroup>("DoublePanel");
        window->doubleRewardVideoButton = video = Part<VideoButton>("Video");
        window->doubleRewardDisplay = doubleDisplay = Part<RecordingDisplay>("DoubleDisplay");
        window->CloseWindowOnBackPress = false;
        // Requests are counted rather than acted on, so a test can tell that an accepted context
        // asked for no close while the window stays in place for further checks.
        if (auto* requests = window->OnCloseRequestSignal())
            requests->AddListener(BaseWindowController::CloseRequestSignal::Callback::FromLambda(
                [this](bool, ObjectValue, WindowDetail::ClosedCallback) { ++closeRequests; }));
    }

    // Gives each part its own object with a RectTransform, parented under the window. The name is
    // a label for the object; the wiring goes through the returned pointer, not through a lookup
    // by name.
    template <class T>
    T* Part(const std::string& name) {
        SceneObject* object = SceneObject::CreateWith<engine::RectTransform>(name);
        object->GetTransform()->SetParent(windowObject->GetTransform());
        return object->AddComponent<T>();
    }

    // Makes a new definition on each call but always with the fixture's two sprites, so tests can
    // compare the images' sprites by pointer.
    std::shared_ptr<ChestVisualDefinition> Visual() {
        auto made = engine::Asset::CreateInstance<ChestVisualDefinition>();
        made->spriteClosed = closedSprite;
        made->spriteOpened = openedSprite;
        return made;
    }
    // A leaf is gold unless another currency is passed, and has no display handle unless one is
    // given. It is marked claimed, which is why expected texts read "Gold 1 claimed"; a leaf shown
    // without that suffix was presented as unclaimed.
    std::shared_ptr<CurrencyIntRewardInstance> Leaf(int amount,
                                                    std::shared_ptr<IUpdateCurrencyDisplayValue> handle = {},
                                                    const std::shared_ptr<CurrencyDefinitionInt>& currency = nullptr) {
        auto leaf = std::make_shared<CurrencyIntRewardInstance>(currency ? currency : gold, amount);
        leaf->SetUpdateCurrencyDisplayValue(std::move(handle));
        leaf->SetIsClaimed(true);
        return leaf;
    }
    static RewardPtr Multi(const std::vector<RewardPtr>& rewards) {
        auto multi = std::make_shared<MultiRewardInstance>();
        for (const RewardPtr& reward : rewards) multi->AddReward(reward);
        return multi;
    }
    // Gold 1, diamond 2 and an item in a chest.
    std::shared_ptr<ClaimWindowContext> ChestOfThree() {
        return std::make_shared<ClaimWindowContext>(Multi({Leaf(1), Leaf(2, nullptr, diamond), ItemReward()}),
                                                    Visual());
    }
    // The context is wrapped as exactly a shared_ptr to ClaimWindowContext. The type inside the
    // ObjectValue matters: the first test shows that a pointer to a derived reward type is refused
    // although the same object is accepted as a RewardPtr.
    void Open(const std::shared_ptr<ClaimWindowContext>& context) {
        window->PrepareToOpenWindow(ObjectValue::Of(context));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) driver.Step();
    }
    // The triggers set since the last call, in the window's fixed order; each is reset.
    std::vector<std::string> Fired() {
        std::vector<std::string> fired;
        // The triggers are read as flags, so one that was set twice since the last call is listed
        // once, and the order of the result says nothing about which was set first. {"Skip",
        // "NextChestReward"} means that both were set.
        for (const char* trigger : {"OpenChest", "Skip", "NextChestReward", "ShowSummary"}) {
            if (!animator->GetBool(trigger)) continue;
            fired.emplace_back(trigger);
            animator->ResetTrigger(trigger);
        }
        return fired;
    }
    // Counts over the whole list of played sounds, not since the last call. A test that expects 1
    // therefore also asserts that the sound was not played at another moment of the same test.
    static std::size_t Played(const std::string& group) {
        std::size_t count = 0;
        for (const auto& sound : engine::SoundMiddleware::PlayedSounds()) count += sound.group == group ? 1 : 0;
        return count;
    }
    std::string WindowState() const { return window->windowState->CurrentState(); }
    std::string TapState() const { return window->tapTextState->CurrentState(); }
    void Tap() { continueButton->OnClick().Invoke(); }
    // Opens the summary straight away and ends its reveal.
    void ToOffers() {
        // The order matters: the click brings up the summary and starts its reveal, and the second
        // call ends that reveal. The offers wait for that end, and with the start delay of 100 it
        // would not come by itself within these tests.
        skipAllButton->OnClick().Invoke();
        reveal->SkipRevealEffect();
    }
    // Goes through the real purchase button, so the price is taken from the wallet as part of the
    // click. With 50 diamonds held and a price of 50 the pocket reads 0 after a successful claim.
    void BuyAgain() {
        Show();
        purchaseButton->OnClick().Invoke();
    }
    // Provides the hub whose shine effect is the starting point of the fly-ins. The loading
    // routine is started by hand and given one frame to run before the hub is used.
    WindowExtensions* Hub() {
        WindowExtensions* hub = SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
        auto* shine = SceneObject::Create("Shine")->AddComponent<engine::ParticleSystem>();
        shine->Stop();
        hub->claimCurrencyShine = shine;
        hub->StartRoutine(hub->LoadingRoutine());
        Frames(1);
        return hub;
    }
    // Calls the closing step directly through the base type. The fly-ins are expected to have been
    // requested by the time it returns, since the tests step no frame afterwards.
    void Close() { static_cast<BaseWindowController*>(window)->OnWindowClosing(); }

    std::shared_ptr<engine::Sprite> closedSprite = engine::Asset::CreateInstance<engine::Sprite>();
    std::shared_ptr<engine::Sprite> openedSprite = engine::Asset::CreateInstance<engine::Sprite>();
    // The raw pointers from here on do not own their objects. A test that destroys one of them, as
    // the pooled-window test does with the window, must not use that pointer again.
    SoundModel* sounds = nullptr;
    SceneObject* windowObject = nullptr;
    ClaimWindowController* window = nullptr;
    engine::Animator* animator = nullptr;
    ChestAnimationEvents* events = nullptr;
    engine::Button* continueButton = nullptr;
    TestToggle* skipAll = nullptr;
    engine::Button* skipAllButton = nullptr;
    engine::Image* opened = nullptr;
    engine::Image* closed = nullptr;
    TestToggle* remaining = nullptr;
    engine::RichTextLabel* remainingText = nullptr;
    RecordingDisplay* single = nullptr;
    RewardSummaryRevealController* reveal = nullptr;
    RecordingDisplay* summary = nullptr;
    TestToggle* claimAgain = nullptr;
    PurchaseWithIngameCurrencyButton* purchase = nullptr;
    engine::Button* purchaseButton = nullptr;
    CurrencyDisplayWithTotalAmount* price = nullptr;
    TestToggle* doubleToggle = nullptr;
    engine::CanvasGroup* panel = nullptr;
    VideoButton* video = nullptr;
    RecordingDisplay* doubleDisplay = nullptr;
    int closeRequests = 0;
};

// Covers the two accepted forms of context, a reward or a ClaimWindowContext, from the side of the
// plain reward, and then runs through values that have to be refused.
TEST_F(ClaimWindowTest, ABareRewardOpensWithoutAChestAndAnyOtherContextClosesTheWindowAtOnce) {
    const RewardPtr reward = Leaf(5);
    // A plain reward gets wrapped in a context by the window itself. That context carries the same
    // reward pointer and no chest visual, so it asks for no opening animation.
    window->PrepareToOpenWindow(ObjectValue::Of(reward));
    EXPECT_EQ(closeRequests, 0);
    ASSERT_NE(window->CurrentContext(), nullptr);
    EXPECT_EQ(window->CurrentContext()->Reward(), reward);
    EXPECT_FALSE(window->CurrentContext()->ShowChestOpeningAnim());

    // In order: an empty value, a wrong type, a null reward, a null context, and a valid reward
    // held under its derived pointer type. The last is the very object accepted above, refused
    // because of the type it is wrapped in.
    const std::vector<ObjectValue> wrong = {
        ObjectValue(), ObjectValue::Of(5), ObjectValue::Of(RewardPtr()),
        ObjectValue::Of(std::shared_ptr<ClaimWindowContext>()),
        ObjectValue::Of(std::static_pointer_cast<CurrencyIntRewardInstance>(reward))};
    for (std::size_t i = 0; i < wrong.size(); ++i) {
        // Each case gets a new controller with none of its parts wired and a counter of its own. A
        // refused context must therefore be turned down before any part is needed, with exactly
        // one close request.
        ClaimWindowController* fresh = Part<ClaimWindowController>("Fresh");
        int requests = 0;
        fresh->OnCloseRequestSignal()->AddListener(BaseWindowController::CloseRequestSignal::Callback::FromLambda(
            [&requests](bool, ObjectValue, WindowDetail::ClosedCallback) { ++requests; }));
        fresh->PrepareToOpenWindow(wrong[i]);
        EXPECT_EQ(requests, 1) << "context " << i;
        EXPECT_EQ(fresh->CurrentContext(), nullptr) << "context " << i;
        // After a refusal the list is null rather than empty. An accepted opening has a list even
        // when nothing was gained, as the empty-reward test shows.
        EXPECT_EQ(fresh->GainedCurrencyDisplays(), nullptr) << "context " << i;
    }
}

// Currency handles are gathered from the whole reward tree and merged per currency, while item
// handles are taken over as they are.
TEST_F(ClaimWindowTest, TheHandlesComeFromTheLeavesWithSameCurrencyChangesMergedIntoOne) {
    auto five =
        std::make_shared<CurrencyPocketChangeEntry<int>>(wallet.AddCurrencySilent<int>(gold, 5, DirtyFlag::NoChange));
    auto seven =
        std::make_shared<CurrencyPocketChangeEntry<int>>(wallet.AddCurrencySilent<int>(gold, 7, DirtyFlag::NoChange));
    auto item = ItemReward();
    auto pocket = std::make_shared<ItemPocket>(item);
    item->SetUpdateItemDisplayValue(pocket);
    // Three leaves carry a handle: gold 5, the nested gold 7 and the nested item. The first item
    // and the diamond leaf have none and contribute nothing, which leaves one merged gold change
    // and one item pocket.
    const RewardPtr reward =
        Multi({Leaf(5, five), ItemReward(), Multi({Leaf(7, seven), item}), Leaf(3, nullptr, diamond)});
    Open(std::make_shared<ClaimWindowContext>(reward, nullptr));

    ASSERT_EQ(window->GainedCurrencyDisplays()->size(), 1u);
    const auto* merged =
        dynamic_cast<const CurrencyPocketChangeEntry<int>*>(window->GainedCurrencyDisplays()->front().get());
    ASSERT_NE(merged, nullptr);
    // 5 + 7 = 12. The sum has to live in a new entry, because adding 7 to the first handle would
    // also change the reward that the opener still holds; the last check of this test guards
    // against that.
    EXPECT_EQ(merged->CurrencyChange().ChangeDelta, 12);
    ASSERT_EQ(window->GainedItemDisplays()->size(), 1u);
    EXPECT_EQ(window->GainedItemDisplays()->front(), pocket);
    EXPECT_EQ(five->CurrencyChange().ChangeDelta, 5); // the opener's reward is not touched
}

// Follows the opening of a chest up to the first leaf, before any tap.
TEST_F(ClaimWindowTest, AChestShowsItsSpritesPlaysItsSoundAndTakesTheFirstLeafOut) {
    Open(ChestOfThree());
    EXPECT_EQ(opened->GetSprite(), openedSprite);
    EXPECT_EQ(closed->GetSprite(), closedSprite);
    EXPECT_EQ(Played("Open"), 1u);
    EXPECT_EQ(WindowState(), "ChestAnimation");
    EXPECT_EQ(TapState(), "Continue");
    EXPECT_EQ(Fired(), std::vector<std::string>{"OpenChest"});
    EXPECT_EQ(single->Last(), "Gold 1 claimed");
    EXPECT_TRUE(skipAll->State());
    EXPECT_TRUE(remaining->State());
    // Three leaves with the first already taken out leave 3 - 1 = 2 in the queue, so the text
    // counts what is still to come and not the leaf on show.
    EXPECT_EQ(remainingText->GetText(), "2");
    EXPECT_TRUE(window->AnimatingChest());
    // Taking a leaf out does not make it visible. That waits for a key frame or for a tap that
    // finishes the animation, and until then a tap will not move on.
    EXPECT_FALSE(window->RewardVisible());
    events->RewardPopup(); // the leaf's pop key frame
    EXPECT_EQ(Played("Pop"), 1u);
}

TEST_F(ClaimWindowTest, AChestOfOneLeafHidesSkipAllFromTheStartAndCountsZero) {
    // Switched on beforehand, so the check after opening proves that the window turns it off, not
    // merely that it was never turned on.
    skipAll->SetState(true);
    Open(std::make_shared<ClaimWindowContext>(Leaf(4), Visual()));
    EXPECT_FALSE(skipAll->State());
    EXPECT_FALSE(remaining->State());
    EXPECT_EQ(remainingText->GetText(), "0");
    events->RewardOpened(); // a key frame with nothing more queued does not bring skip-all back
    EXPECT_FALSE(skipAll->State());
}

// With a null chest visual no leaf is shown by itself. The window waits two frames and goes to the
// summary.
TEST_F(ClaimWindowTest, WithoutAChestThereIsNoChestSoundAndTheSummaryComesTwoFramesLater) {
    Open(std::make_shared<ClaimWindowContext>(Multi({Leaf(1), Leaf(2)}), nullptr));
    EXPECT_EQ(Played("Open"), 0u);
    Frames(1);
    EXPECT_NE(WindowState(), "Summary");
    // Tapped in the middle of the two-frame wait: the tap must set no trigger, and the summary
    // must still arrive on the next frame.
    Tap(); // no chest to move on
    EXPECT_TRUE(Fired().empty());
    Frames(1);
    EXPECT_EQ(WindowState(), "Summary");
    // The two gold leaves are joined for the summary, 1 + 2 = 3, and the joined leaf still counts
    // as claimed.
    EXPECT_EQ(summary->Last(), "multi[Gold 3 claimed]");
}

TEST_F(ClaimWindowTest, TapsFinishALeafMoveOnOnceItIsVisibleAndShowTheSummaryAfterTheLast) {
    Open(ChestOfThree());
    // Drops the OpenChest trigger of the opening, so the first row of the table sees only what its
    // own tap sets.
    Fired();
    // One action and everything expected right after it. Rows build on each other, so a row cannot
    // be moved or removed without reworking those that follow.
    struct Step {
        const char* action; // "tap", "visible", "opened" or "frame"
        std::vector<std::string> fired;
        std::string shown;
        bool animating, visible;
    };
    // A tap during the animation sets Skip; a tap on a leaf that is already visible also asks for
    // the next one. So a tap before the visible key gives Skip alone, one after it gives Skip and
    // NextChestReward together, and one after the opened key gives no Skip because the animation
    // is over.
    const std::vector<Step> steps = {
        {"tap", {"Skip"}, "Gold 1 claimed", false, true},            // before the visible key: only finished
        {"tap", {"NextChestReward"}, "Gold 1 claimed", true, false}, // finished already: on to the next
        {"frame", {}, "Diamond 2 claimed", true, false},             // the next leaf one frame later
        {"visible", {}, "Diamond 2 claimed", true, true},
        {"tap", {"Skip", "NextChestReward"}, "Diamond 2 claimed", true, false},
        {"frame", {}, "item", true, false},
        {"opened", {}, "item", false, true},
        {"tap", {"ShowSummary"}, "item", false, true}, // the tap after the last leaf
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string action = steps[i].action;
        if (action == "tap") Tap();
        if (action == "visible") events->RewardVisible();
        if (action == "opened") events->RewardOpened();
        if (action == "frame") Frames(1);
        // Fired() resets what it reports, so each row lists the triggers of its own action and
        // leftovers from an earlier row cannot hide a missing one.
        EXPECT_EQ(Fired(), steps[i].fired) << "step " << i;
        EXPECT_EQ(single->Last(), steps[i].shown) << "step " << i;
        EXPECT_EQ(window->AnimatingChest(), steps[i].animating) << "step " << i;
        EXPECT_EQ(window->RewardVisible(), steps[i].visible) << "step " << i;
    }
    EXPECT_EQ(remainingText->GetText(), "0");
    EXPECT_EQ(WindowState(), "Summary");
    Tap(); // the summary is not replayed by a tap
    EXPECT_TRUE(Fired().empty());
    // Counted after the extra tap, so a replayed summary would show up here as a second sound.
    EXPECT_EQ(Played("SummarySound"), 1u);
}

// Skip-all is pressed in the gap between the tap that asks for the next leaf and the frame that
// would show it.
TEST_F(ClaimWindowTest, SkipAllGoesStraightToTheSummaryAndDropsTheLeafDueNext) {
    Open(ChestOfThree());
    events->RewardVisible();
    Tap();
    skipAllButton->OnClick().Invoke();
    // Two frames are enough for a leaf that was still due to appear. The display staying on the
    // first one shows that the pending step was cancelled.
    Frames(2);
    EXPECT_EQ(WindowState(), "Summary");
    EXPECT_EQ(single->Last(), "Gold 1 claimed");
    // Diamond and item are still queued, 3 - 1 = 2: skipping abandons the queue instead of running
    // through it.
    EXPECT_EQ(window->RewardsQueue().size(), 2u);
}

TEST_F(ClaimWindowTest, TheSummaryShowsEveryLeafPlaysTheRevealAndAfterItFadesTheDoublePanelIn) {
    // Fixes the frame length so that the fade can be checked by counting frames: 20 frames of
    // 0.025 s make the 0.5 s it takes.
    driver.SetFrameTime(0.025f);
    // Starts from a value that is neither 0 nor 1, so the check after opening proves that the
    // window resets the panel.
    panel->SetAlpha(0.7f);
    Open(ChestOfThree());
    EXPECT_EQ(panel->Alpha(), 0.0f);
    Fired();
    skipAllButton->OnClick().Invoke();
    EXPECT_EQ(WindowState(), "Summary");
    EXPECT_EQ(summary->Last(), "multi[Gold 1 claimed, Diamond 2 claimed, item]");
    EXPECT_EQ(Played("SummarySound"), 1u);
    EXPECT_TRUE(reveal->IsRevealing());
    EXPECT_EQ(Fired(), std::vector<std::string>{"ShowSummary"});
    EXPECT_EQ(TapState(), "Continue");

    reveal->SkipRevealEffect();
    EXPECT_EQ(TapState(), "CloseWindow");
    // 5 × 0.025 = 0.125 s, or t = 0.25 of the fade, and the first half of the curve is 2t², giving
    // 2 × 0.0625 = 0.125. The tolerance allows for a small difference in timing.
    Frames(5); // a quarter of the fade: in-out-quad is at an eighth
    EXPECT_NEAR(panel->Alpha(), 0.125f, 0.02f);
    Frames(15);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
    // The context has no function for either offer, so both toggles stay off although the panel
    // itself has faded in.
    EXPECT_FALSE(claimAgain->State());
    EXPECT_FALSE(doubleToggle->State());
}

// Claim again for a price in `currency`, the state function answering `canClaim`.
std::shared_ptr<ClaimWindowContext> ClaimAgainContext(RewardPtr reward, bool canClaim,
                                                      std::shared_ptr<ICurrencyAmount> cost,
                                                      ClaimWindowContext::GetRewardResult claim) {
    // The state function hands out the same cost object it was built with, which lets a test
    // compare prices by pointer. The trailing nullptr is the chest visual; a test that needs a
    // chest sets one afterwards.
    return std::make_shared<ClaimWindowContext>(
        std::move(reward),
        ClaimWindowContext::GetClaimAgainState([canClaim, cost](std::shared_ptr<ICurrencyAmount>& out) {
            out = cost;
            return canClaim;
        }),
        std::move(claim), nullptr);
}

// An offer needs both the permission of the context and enough currency in the wallet. Whether the
// total is shown depends on the window's currency list and not on the offer.
TEST_F(ClaimWindowTest, ClaimAgainIsOfferedWhenAllowedAndAffordableAndItsPriceShowsTheTotalForListedCurrencies) {
    struct Case {
        const char* name;
        bool diamonds;
        int held;
        bool canClaim;
        bool offered;
    };
    // The price is 50 in each case. Holding exactly 50 is enough and 49 is not, while 500 does not
    // help when the context says no.
    const std::vector<Case> cases = {
        {"exactly the price", true, 50, true, true},
        {"one gem short", true, 49, true, false},
        {"not allowed", true, 500, false, false},
        {"gold is not listed", false, 50, true, true},
    };
    for (const Case& c : cases) {
        const auto currency = c.diamonds ? diamond : gold;
        wallet.GetCurrencyPocket<int>(currency)->Set(c.held);
        const std::shared_ptr<ICurrencyAmount> cost(CurrencyAmount<int>::CreateNew(currency, 50));
        // Preset to the opposite of what is expected, so a window that never touches the toggle
        // fails in each case.
        claimAgain->SetState(!c.offered);
        Open(ClaimAgainContext(Leaf(1), c.canClaim, cost, {}));
        ToOffers();
        EXPECT_EQ(claimAgain->State(), c.offered) << c.name;
        // The window and its price display are shared by the cases, so without an offer they may
        // still hold an earlier price and are not checked.
        if (!c.offered) continue;
        EXPECT_EQ(purchase->PurchaseCost(), cost) << c.name;
        EXPECT_EQ(price->CurrentAmount(), cost) << c.name;
        EXPECT_EQ(price->ShowTotalAmount(), c.diamonds) << c.name;
    }
}

// Runs a complete second claim: pay, receive a new reward, play the chest again, then close and
// collect from both rounds.
TEST_F(ClaimWindowTest, APaidSuccessfulClaimAgainRestartsTheChestWithTheNewRewardAndClosingFliesBothClaims) {
    WindowExtensions* hub = Hub();
    auto first = std::make_shared<RecordingHandle>();
    auto again = std::make_shared<RecordingHandle>();
    // Given a handle of its own, which the claim function also returns in the currency list. The
    // gained list must hold it once, after the handle of the first reward.
    const std::shared_ptr<CurrencyIntRewardInstance> repeated = Leaf(20, again);
    int claims = 0;
    auto context = ClaimAgainContext(
        Leaf(10, first), true, std::shared_ptr<ICurrencyAmount>(CurrencyAmount<int>::CreateNew(diamond, 50)),
        [&](RewardPtr& reward, std::shared_ptr<Currencies>& currencies, std::shared_ptr<Items>& items) {
            ++claims;
            reward = repeated;
            currencies = std::make_shared<Currencies>(Currencies{again});
            items = std::make_shared<Items>();
            return true;
        });
    // The visual makes the restart play the chest animation. Without it the window would go to the
    // summary after two frames.
    context->SetChestVisual(Visual());
    wallet.GetCurrencyPocket<int>(diamond)->Set(50);
    Open(context);
    ToOffers();
    ASSERT_TRUE(claimAgain->State());
    // Clears the triggers of the first round, so the OpenChest seen below can only come from the
    // restart.
    Fired();

    BuyAgain();
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(wallet.GetCurrencyPocket<int>(diamond)->Value(), 0);
    EXPECT_EQ(WindowState(), "ChestAnimation");
    EXPECT_EQ(Fired(), std::vector<std::string>{"OpenChest"});
    EXPECT_EQ(single->Last(), "Gold 20"); // shown unclaimed
    EXPECT_TRUE(repeated->IsClaimed());   // while the claimed reward stays claimed
    EXPECT_FALSE(claimAgain->State());    // hidden until the next reveal ends
    EXPECT_EQ(TapState(), "Continue");
    // The new handle is appended and the old one kept. Replacing the list on a restart would lose
    // the fly-in of the first claim.
    EXPECT_EQ(*window->GainedCurrencyDisplays(), (Currencies{first, again}));

    Close();
    const engine::Transform* shine = hub->claimCurrencyShine->GetTransform();
    // Comparing with a list of one checks both the starting point and that each handle flies once.
    EXPECT_EQ(first->flownFrom, std::vector<const engine::Transform*>{shine});
    EXPECT_EQ(again->flownFrom, std::vector<const engine::Transform*>{shine});
}

// The price is taken before the claim function is asked, so a refusal has to be undone: 80 - 50 =
// 30, and back to 80.
TEST_F(ClaimWindowTest, AFailedClaimAgainGivesThePriceBackAndLeavesTheWindowAsItWas) {
    wallet.GetCurrencyPocket<int>(diamond)->Set(80);
    Open(ClaimAgainContext(Leaf(10), true,
                           std::shared_ptr<ICurrencyAmount>(CurrencyAmount<int>::CreateNew(diamond, 50)),
                           [](RewardPtr&, std::shared_ptr<Currencies>&, std::shared_ptr<Items>&) { return false; }));
    ToOffers();
    Fired();
    engine::LogCapture log;
    BuyAgain();
    EXPECT_EQ(wallet.GetCurrencyPocket<int>(diamond)->Value(), 80);
    EXPECT_TRUE(log.Contains("price was given back"));
    EXPECT_EQ(WindowState(), "Summary");
    EXPECT_TRUE(claimAgain->State());
    // The triggers were cleared before the purchase, so an empty result means that the failed
    // claim did not restart anything.
    EXPECT_TRUE(Fired().empty());
    EXPECT_TRUE(window->GainedCurrencyDisplays()->empty());
}

// Double reward: the state function answers `canDouble` with a gold 10 leaf to show; the double claim
// answers `succeed`, with one handle of its own.
struct Doubling {
    // The context's functions refer to this object instead of copying it, so it must outlive the
    // context, and a test can change the answers or read the call count at any time.
    bool canDouble = true;
    bool succeed = true;
    int calls = 0;
    std::shared_ptr<RecordingHandle> handle = std::make_shared<RecordingHandle>();
};

// The state function and the claim function return the same `doubled` reward, so what is offered
// is what is paid. A refused claim returns before writing any output, and the item list is left
// untouched in both cases.
std::shared_ptr<ClaimWindowContext> DoubleContext(RewardPtr reward, Doubling& doubling, const RewardPtr& doubled) {
    return std::make_shared<ClaimWindowContext>(
        std::move(reward), ClaimWindowContext::GetDoubleRewardState([&doubling, doubled](RewardPtr& out) {
            out = doubled;
            return doubling.canDouble;
        }),
        ClaimWindowContext::GetRewardResult(
            [&doubling, doubled](RewardPtr& reward, std::shared_ptr<Currencies>& currencies, std::shared_ptr<Items>&) {
                ++doubling.calls;
                if (!doubling.succeed) return false;
                reward = doubled;
                currencies = std::make_shared<Currencies>(Currencies{doubling.handle});
                return true;
            }),
        nullptr);
}

// Having doubled is remembered per opening. It survives the restart that the doubling causes and
// is cleared when the window is opened again, even with the same context.
TEST_F(ClaimWindowTest, DoubleRewardIsOfferedOncePerOpeningAndAgainWhenTheSameWindowOpensAgain) {
    Doubling doubling;
    const auto context = DoubleContext(Leaf(10), doubling, Leaf(10));
    Open(context);
    ToOffers();
    EXPECT_TRUE(doubleToggle->State());
    // The single leaf given by the context is shown inside a multi, as rewards are in the summary.
    EXPECT_EQ(doubleDisplay->Last(), "multi[Gold 10 claimed]");
    EXPECT_EQ(Describe(window->CurrentDoubleReward().get()), "multi[Gold 10 claimed]");

    video->SignalVideoWatched().Dispatch();
    EXPECT_EQ(doubling.calls, 1);
    EXPECT_TRUE(window->AlreadyDoubled());
    EXPECT_EQ(window->GainedCurrencyDisplays()->back(), doubling.handle);
    // There is no chest visual, so the restarted window needs two frames to reach its summary
    // before the reveal can be ended a second time.
    Frames(2);
    EXPECT_EQ(WindowState(), "Summary");
    reveal->SkipRevealEffect();
    EXPECT_FALSE(doubleToggle->State());

    Open(context);
    EXPECT_FALSE(window->AlreadyDoubled());
    ToOffers();
    EXPECT_TRUE(doubleToggle->State());
}

// The opener's reward brings one handle and the refused double must not add another, so the size
// stays 1. The offer also stays up, because a failure does not count as having doubled.
TEST_F(ClaimWindowTest, ADoubleThatFailsAfterTheVideoAddsNoHandlesAndStaysOnTheSummary) {
    Doubling doubling;
    doubling.succeed = false;
    Open(DoubleContext(Leaf(10, std::make_shared<RecordingHandle>()), doubling, Leaf(10)));
    ToOffers();
    const int cleaned = summary->cleaned;
    video->SignalVideoWatched().Dispatch();
    EXPECT_EQ(doubling.calls, 1);
    EXPECT_EQ(window->GainedCurrencyDisplays()->size(), 1u);
    EXPECT_FALSE(window->AlreadyDoubled());
    EXPECT_EQ(WindowState(), "Summary");
    EXPECT_EQ(summary->cleaned, cleaned); // not restarted
    EXPECT_TRUE(doubleToggle->State());
}

TEST_F(ClaimWindowTest, APooledWindowHandlesEachSignalOnceAndADestroyedOneNone) {
    Doubling doubling;
    const auto context = DoubleContext(Leaf(10), doubling, Leaf(10));
    // Opened twice without closing in between. If opening added its listeners anew, the single
    // dispatch below would reach the claim function twice.
    Open(context);
    Open(context);
    Frames(2);
    reveal->SkipRevealEffect();
    video->SignalVideoWatched().Dispatch();
    EXPECT_EQ(doubling.calls, 1);

    // The video button lives on its own object and outlives the window component, so its signal
    // can still be dispatched. The count must stay where it was.
    engine::Object::DestroyImmediate(window);
    video->SignalVideoWatched().Dispatch();
    EXPECT_EQ(doubling.calls, 1);
}

// Uses a state function that returns a promise, so the answer arrives when the test chooses and
// not during the reveal's end.
TEST_F(ClaimWindowTest, AnOfferAnsweredLaterShowsThenButAnAnswerForAnOpeningThatWasRestartedIsDropped) {
    wallet.GetCurrencyPocket<int>(gold)->Set(100);
    std::vector<std::shared_ptr<base::signals::Promise<ClaimWindowContext::ClaimAgainState>>> asked;
    const auto context = std::make_shared<ClaimWindowContext>(
        Leaf(1), ClaimWindowContext::ClaimAgainStateFunc([&asked] {
            // A new promise per question keeps the openings apart: asked[0] belongs to the first
            // opening and asked[1] to the second.
            asked.push_back(std::make_shared<base::signals::Promise<ClaimWindowContext::ClaimAgainState>>());
            return asked.back();
        }),
        ClaimWindowContext::RewardResultFunc(), nullptr);
    const ClaimWindowContext::ClaimAgainState yes{
        true, std::shared_ptr<ICurrencyAmount>(CurrencyAmount<int>::CreateNew(gold, 10))};
    Open(context);
    ToOffers();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(claimAgain->State());
    asked[0]->Dispatch(yes);
    EXPECT_TRUE(claimAgain->State());

    Open(context);
    ToOffers();
    // This third opening has not reached its offers, so it has asked nothing yet. An answer to
    // asked[1] now belongs to an abandoned opening and must not switch the toggle on.
    Open(context); // restarted before the second answer came
    asked[1]->Dispatch(yes);
    EXPECT_FALSE(claimAgain->State());
}

// With no leaves there is nothing to take out of the chest, yet the opening still has to be
// finished by one tap and left by a second one.
TEST_F(ClaimWindowTest, AnEmptyRewardShowsAnEmptySummaryAndFliesNothing) {
    Hub();
    Open(std::make_shared<ClaimWindowContext>(std::make_shared<MultiRewardInstance>(), Visual()));
    EXPECT_EQ(single->Last(), "nothing");
    Tap(); // finishes the opening
    Tap();
    EXPECT_EQ(WindowState(), "Summary");
    EXPECT_EQ(summary->Last(), "multi[]");
    Close();
    // Both lists exist and are empty after closing, in contrast to the null list of a refused
    // context.
    EXPECT_TRUE(window->GainedCurrencyDisplays()->empty());
    EXPECT_TRUE(window->GainedItemDisplays()->empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
