/*
 * Checks how a daily task's display, its tab and its info window follow the task they show, with
 * overlays, toggles and buttons worked by hand. The fixture loads the service so that task "C" is
 * current, and Display() then builds a wired display whose widgets the tests read back. Clicks,
 * payments and clock moves go in; states, prices, start counts and sibling positions come out.
 * Some effects need a frame to show, so those checks sit between steps of the driver.
 */
#include "meta/dailytasks/DailyTaskDisplay.h"
#include "meta/dailytasks/DailyTaskInfoWindowController.h"
#include "meta/dailytasks/DailyTasksTabController.h"
#include "meta/dailytasks/SceneButtonPack.h"
#include "meta/offers/UniversalPriceButton.h"
#include "meta/offers/UniversalPriceDisplay.h"

#include "tests/meta/dailytasks/DailyTasksFixture.h"
#include "tests/view/hub/FakeCurrencyOverlay.h"
#include "tests/view/hub/HubLoading.h"

#include "runs/run/GameLevelManager.h"

#include "view/behaviours/ObjectValue.h"
#include "view/hub/ALevelLoadingOverlay.h"
#include "view/states/AMultiStateBehaviour.h"
#include "view/states/AToggleableBehaviour.h"

#include "core/services/Services.h"

#include "base/runtime/TimeSpan.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

// Adds nothing to its base; the tests read the state's name through CurrentState().
class RecordedStates : public AMultiStateBehaviour {};

class ShownToggle : public AToggleableBehaviour {
public:
    // The test reads State() itself, so a change needs no visible effect here.
    void UpdateState() override {}
};

// Fades while the test says so.
class HeldOverlay : public ALevelLoadingOverlay {
public:
    void ShowInstantly() override {}
    void ShowInvisible() override {}
    void HideInstantly() override {}
    // Raises the flag and leaves it up: IsFading() stays true until the test clears it, so the
    // wait for the fade can last as many frames as a test needs.
    void FadeIn() override {
        ++fadesIn;
        fading = true;
    }
    void FadeOut() override {}
    bool IsFading() const override { return fading; }
    int fadesIn = 0;
    bool fading = false;
};

// The loaded service (task "C" current) and a display of one task: its own open-confirm button and a
// second own button, a button elsewhere in the scene, a scene button pack over all three.
class DailyTaskDisplayTest : public DailyTasksFixture {
protected:
    // Load() comes first so that a task is current before a display asks for its state. The price
    // button and price label are made once and shared by all displays of a test.
    DailyTaskDisplayTest() {
        Load();
        outside = SceneObject::Create("Elsewhere")->AddComponent<engine::Button>();
        price = SceneObject::Create("Pay")->AddComponent<UniversalPriceButton>();
        shownPrice = SceneObject::Create("Price")->AddComponent<UniversalPriceDisplay>();
    }
    // Clears the scene before the base fixture's destructor, which resets the world once more and
    // then the clock.
    ~DailyTaskDisplayTest() override { engine::World::Reset(); }

    // Builds a display for the task, under parent if one is given. Each call overwrites
    // openConfirm, ownOther and states, so after a second call they belong to the newer display;
    // use the returned pointer to reach an older one.
    DailyTaskDisplay* Display(const std::shared_ptr<DailyTaskDefinition>& task, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create("Display " + task->UniqueID());
        if (parent != nullptr) object->GetTransform()->SetParent(parent->GetTransform());
        // Inactive until the fields below are set, so that activation finds the task, buttons,
        // prices and states already wired.
        object->SetActive(false);
        SceneObject* confirm = SceneObject::Create("Confirm");
        confirm->GetTransform()->SetParent(object->GetTransform());
        openConfirm = confirm->AddComponent<engine::Button>();
        SceneObject* other = SceneObject::Create("Info");
        other->GetTransform()->SetParent(object->GetTransform());
        // Left inactive to cover the gathering of the display's own buttons: one that is hidden at
        // that moment must still count as its own.
        other->SetActive(false);
        ownOther = other->AddComponent<engine::Button>();
        states = object->AddComponent<RecordedStates>();
        auto* display = object->AddComponent<DailyTaskDisplay>();
        display->taskDefinition = task;
        display->openConfirmButton = openConfirm;
        display->priceButton = price;
        display->priceDisplay = shownPrice;
        display->displayState = states;
        // Made on first use, then shared by later displays of the same test. The outside button
        // already exists by then, as the constructor made it.
        if (pack == nullptr) pack = SceneObject::Create("Buttons")->AddComponent<SceneButtonPack>();
        display->screenButtonsPack = pack;
        object->SetActive(true);
        return display;
    }

    engine::Button* outside = nullptr;
    engine::Button* openConfirm = nullptr;
    engine::Button* ownOther = nullptr;
    RecordedStates* states = nullptr;
    SceneButtonPack* pack = nullptr;
    UniversalPriceButton* price = nullptr;
    UniversalPriceDisplay* shownPrice = nullptr;
};

TEST_F(DailyTaskDisplayTest, TheDisplayShowsTheNextStartsPriceAndTheTasksState) {
    DailyTaskDisplay* display = Display(tasks[2]);
    // With two prices, a start count of 0 shows prices[0], 1 shows prices[1], and 2 completes the
    // task while prices[1] remains. Both are of the same type, so the checks compare pointers.
    const auto& prices = tasks[2]->startPricing;
    EXPECT_EQ(states->CurrentState(), "Ready");
    EXPECT_EQ(price->CurrentPrice(), prices[0]);
    EXPECT_EQ(shownPrice->CurrentPrice(), prices[0]);
    // No new display is built here: the existing one must follow the task's change by itself.
    tasks[2]->OnRunStarted();
    EXPECT_EQ(price->CurrentPrice(), prices[1]);
    tasks[2]->OnRunStarted();
    EXPECT_EQ(states->CurrentState(), "Completed");
    EXPECT_EQ(shownPrice->CurrentPrice(), prices[1]) << "the last price stays shown";

    // From here states belongs to the new display. "A" is not the current task, hence Locked
    // although none of its starts is used.
    Display(tasks[0]);
    EXPECT_EQ(states->CurrentState(), "Locked");
    // Emptied before the display is built, so the shared label must drop the price it still shows
    // from an earlier display.
    tasks[1]->startPricing.clear();
    Display(tasks[1]);
    EXPECT_EQ(shownPrice->CurrentPrice(), nullptr) << "no prices, no price";
    (void)display;
}

TEST_F(DailyTaskDisplayTest, TheConfirmationClosesOnAButtonElsewhereOrOnHidingButNotOnItsOwnButtons) {
    DailyTaskDisplay* display = Display(tasks[2]);
    openConfirm->OnClick().Invoke();
    EXPECT_TRUE(display->ConfirmOpened());
    EXPECT_EQ(states->CurrentState(), "ConfirmStart");
    ownOther->OnClick().Invoke();
    EXPECT_TRUE(display->ConfirmOpened()) << "an own button, inactive when gathered, keeps it open";
    outside->OnClick().Invoke();
    EXPECT_FALSE(display->ConfirmOpened());
    EXPECT_EQ(states->CurrentState(), "Ready");
    outside->OnClick().Invoke();
    EXPECT_FALSE(display->ConfirmOpened()) << "a closed confirmation stays closed";

    // The confirmation is closed at this point, so the first click opens it and the second closes
    // it.
    openConfirm->OnClick().Invoke();
    openConfirm->OnClick().Invoke();
    EXPECT_FALSE(display->ConfirmOpened()) << "the open button toggles";
    // Opened directly so that hiding has something to close; the two clicks above left it closed.
    display->SetConfirmState(true);
    display->OnShowView(nullptr);
    display->OnHideView(nullptr);
    EXPECT_FALSE(display->ConfirmOpened());
}

TEST_F(DailyTaskDisplayTest, APaymentFadesTheOverlayInHidesTheBarAndStartsTheTaskOnceTheFadeEnds) {
    // Registered by hand because the run that starts the task goes through this service; the last
    // line of the test takes it out again.
    auto* levels = SceneObject::Create("Run")->AddComponent<GameLevelManager>();
    RegisterService<GameLevelManager>(levels);
    const HubWithBar made = CreateHubWithBar();
    auto* overlay = SceneObject::Create("Overlay")->AddComponent<HeldOverlay>();
    made.hub->levelLoadingOverlay = overlay;
    auto* currencies = SceneObject::Create("Currencies")->AddComponent<FakeCurrencyOverlay>();
    made.hub->currencyOverlay = currencies;
    LoadHub(*made.hub, driver);
    // Default-made, yet setting it gives WindowCurrencies() a value, so the later checks can tell
    // a set list from a cleared one.
    const ACurrencyOverlay::Currencies shown;
    currencies->SetWindowCurrencies(&shown);
    Display(tasks[2]);

    engine::LogCapture log;
    // Dispatching the signal skips the purchase itself. The fade begins inside this call, whereas
    // the currencies are cleared one step later.
    price->PaymentSuccessful.Dispatch(SuccessfulPaymentType::CurrencyPaid);
    EXPECT_EQ(overlay->fadesIn, 1);
    EXPECT_TRUE(currencies->WindowCurrencies().has_value()) << "the bar and currencies wait a frame";
    driver.Step();
    EXPECT_FALSE(currencies->WindowCurrencies().has_value());

    // The overlay still reports a fade, so a further frame must not start the run.
    driver.Step();
    EXPECT_EQ(tasks[2]->CurrentStartCount(), 0) << "the run waits for the fade";
    // Ends the fade; the next step may start the run, which raises the start count from 0 to 1.
    overlay->fading = false;
    driver.Step();
    EXPECT_EQ(tasks[2]->CurrentStartCount(), 1) << "the run service started the task";
    driver.Run(120);
    EXPECT_FALSE(made.bar->GetSceneObject()->ActiveSelf()) << "the bar slid out";
    UnregisterService<GameLevelManager>(levels);
}

TEST_F(DailyTaskDisplayTest, TheTabPutsTheCurrentTasksDisplayFirstAndKeepsTheOthersInOrder) {
    SceneObject* tab = SceneObject::Create("Tab");
    // A braced list is evaluated left to right, so the children begin in the order A, B, C at 0, 1
    // and 2.
    std::vector<DailyTaskDisplay*> made{Display(tasks[0], tab), Display(tasks[1], tab), Display(tasks[2], tab)};
    auto* controller = tab->AddComponent<DailyTasksTabController>();
    for (DailyTaskDisplay* display : made) controller->displays.emplace_back(display);
    // Gives the position of each task, not the task at each position: {1, 2, 0} means A at 1, B at
    // 2 and C at 0.
    auto order = [&made] {
        std::vector<int> places;
        for (DailyTaskDisplay* display : made) places.push_back(display->GetTransform()->GetSiblingIndex());
        return places;
    };
    driver.Step();
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 0})) << "C first, then A and B";
    // 10:00 plus 14 hours is the next local midnight, where C gives way to A; 24 hours more lead
    // to B.
    Pass(base::runtime::TimeSpan::FromHours(14));
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2})) << "A became current";
    Pass(base::runtime::TimeSpan::FromHours(24));
    // B moves to 0, while A and C follow at 1 and 2 in their listed order.
    EXPECT_EQ(order(), (std::vector<int>{1, 0, 2}));
}

TEST_F(DailyTaskDisplayTest, AnotherChildBetweenTheDisplaysKeepsItsPlaceWhenTheTabSorts) {
    SceneObject* tab = SceneObject::Create("Tab");
    DailyTaskDisplay* a = Display(tasks[0], tab);
    SceneObject* header = SceneObject::Create("Header");
    header->GetTransform()->SetParent(tab->GetTransform());
    DailyTaskDisplay* b = Display(tasks[1], tab);
    DailyTaskDisplay* c = Display(tasks[2], tab);
    // The children are now A 0, header 1, B 2, C 3, so the displays hold positions 0, 2 and 3.
    // Sorting deals C, A, B into those three and leaves position 1 alone.
    auto* controller = tab->AddComponent<DailyTasksTabController>();
    for (DailyTaskDisplay* display : {a, b, c}) controller->displays.emplace_back(display);
    driver.Step();
    std::vector<int> places;
    for (engine::Transform* child : {c->GetTransform(), a->GetTransform(), header->GetTransform(), b->GetTransform()})
        places.push_back(child->GetSiblingIndex());
    EXPECT_EQ(places, (std::vector<int>{0, 2, 1, 3})) << "C takes A's place, the header stays second";
}

TEST_F(DailyTaskDisplayTest, TheInfoWindowsToggleShowsWhetherItsTaskIsCurrent) {
    SceneObject* object = SceneObject::Create("Info");
    auto* toggle = object->AddComponent<ShownToggle>();
    auto* window = object->AddComponent<DailyTaskInfoWindowController>();
    window->taskActiveToggle = toggle;
    // The current task goes first, so the second pass also shows that the reused window turns the
    // toggle off again.
    for (const auto& [task, current] : {std::pair{tasks[2], true}, std::pair{tasks[0], false}}) {
        window->taskDefinition = task;
        window->PrepareToOpenWindow(ObjectValue{});
        EXPECT_EQ(toggle->State(), current) << task->UniqueID();
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
