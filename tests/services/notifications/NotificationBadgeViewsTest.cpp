// The badge views over the holder tree: the marker and its number, a window's own holder joining its
// global parent, and the setter lit by enabled components.
#include "services/notifications/DynamicNotificationHolder.h"
#include "services/notifications/EnabledSignalDispatcher.h"
#include "services/notifications/GlobalNotificationHolder.h"
#include "services/notifications/NotificationEnabledSetter.h"
#include "services/notifications/NotificationIconDisplay.h"
#include "services/notifications/NotificationIconsManager.h"

#include "tests/engine/EngineTest.h"

#include "persistence/startup/Game.h"

#include "core/services/DestroyProtectionType.h"
#include "core/services/Services.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Asset;
using engine::SceneObject;
using Holder = std::shared_ptr<GlobalNotificationHolder>;

// Checks that badges and their numbers follow the totals of a tree of notification holders. A test
// builds the holders, wires a display, a setter or a manager to them inside a construction batch,
// then changes an own count and reads the marker, text or total back. Display leaves the marker
// and text it made in the two fields of the fixture, so the checks read the latest badge. Counts
// travel from a child or a window's own holder up to the parent, and from there to the display.
class NotificationBadgeViewsTest : public engine::test::EngineTest {
protected:
    // A display with a marker and, when asked, a number text; the holder is set before it wakes.
    NotificationIconDisplay* Display(const Holder& holder, bool withNumber = true,
                                     DynamicNotificationHolder* dynamic = nullptr) {
        // The batch lives until the return, so the components wake only after every field below is
        // assigned. Without it the display would wake without its marker and number.
        const engine::ConstructionBatch batch;
        SceneObject* object = SceneObject::CreateWith<engine::RectTransform>("Badge");
        marker = SceneObject::CreateWith<engine::RectTransform>("Marker");
        marker->GetTransform()->SetParent(object->GetTransform(), false);
        auto* display = object->AddComponent<NotificationIconDisplay>();
        display->globalHolder = holder;
        display->dynamicHolder = dynamic;
        display->content = marker;
        if (withNumber) {
            // With withNumber false this is skipped and text keeps its earlier value, null in a
            // fresh fixture, so such a test must not read it.
            text = marker->AddComponent<engine::RichTextLabel>();
            display->number = text;
        }
        return display;
    }

    SceneObject* marker = nullptr;
    engine::RichTextLabel* text = nullptr;
};

TEST_F(NotificationBadgeViewsTest, TheMarkerShowsExactlyWhileTheTotalIsAboveZeroWithTheTotalAsNumber) {
    const Holder child = Asset::CreateInstance<GlobalNotificationHolder>();
    const Holder root = Asset::CreateInstance<GlobalNotificationHolder>();
    root->globalChildHolders = {child};
    // Initialize runs after the child list is filled; this is what lets a count set on the child
    // reach the root and its display.
    root->Initialize();
    NotificationIconDisplay* display = Display(root);
    ASSERT_TRUE(display->Valid());
    struct Case {
        int count;
        bool shown;
        const char* number;
    };
    // The order crosses the limit both ways: shown at 12, hidden at 0, shown again at 1. The text
    // is written even while the marker is hidden, hence "0".
    for (const Case& c : std::vector<Case>{{12, true, "12"}, {0, false, "0"}, {1, true, "1"}}) {
        child->SetOwnNotificationsCount(c.count);
        EXPECT_EQ(marker->ActiveSelf(), c.shown) << c.count;
        EXPECT_EQ(text->GetText(), c.number);
    }
}

TEST_F(NotificationBadgeViewsTest, ADisplayMadeOverALitHolderShowsItsCountWithoutBeingShown) {
    const Holder holder = Asset::CreateInstance<GlobalNotificationHolder>();
    // The count is set before any display exists, so no later change announces it. The display has
    // to read the 3 by itself when it wakes.
    holder->SetOwnNotificationsCount(3);
    // A screen's slot badge, which no view tree shows; its marker starts hidden, as templates leave it.
    SceneObject* dot = nullptr;
    engine::RichTextLabel* number = nullptr;
    {
        const engine::ConstructionBatch batch;
        SceneObject* object = SceneObject::CreateWith<engine::RectTransform>("Badge");
        dot = SceneObject::CreateWith<engine::RectTransform>("Dot");
        dot->GetTransform()->SetParent(object->GetTransform(), false);
        dot->SetActive(false);
        number = dot->AddComponent<engine::RichTextLabel>();
        // The display sits on the parent object, not on the hidden dot, so it can wake and switch
        // the dot on.
        auto* display = object->AddComponent<NotificationIconDisplay>();
        display->globalHolder = holder;
        display->content = dot;
        display->number = number;
    }
    EXPECT_TRUE(dot->ActiveSelf());
    EXPECT_EQ(number->GetText(), "3");
}

TEST_F(NotificationBadgeViewsTest, WithoutAHolderTheMarkerIsHiddenAndStaysHidden) {
    NotificationIconDisplay* display = Display(nullptr);
    EXPECT_FALSE(display->Valid());
    EXPECT_FALSE(marker->ActiveSelf());
    // Marker and text are changed by hand first, so that a write by UpdateDisplay would show.
    // Without a holder it leaves the text alone.
    marker->SetActive(true);
    text->SetText("keep");
    display->UpdateDisplay();
    EXPECT_EQ(text->GetText(), "keep");
}

TEST_F(NotificationBadgeViewsTest, TheGlobalHolderWinsAndAMissingNumberIsNoFault) {
    const Holder global = Asset::CreateInstance<GlobalNotificationHolder>();
    auto* own = SceneObject::Create("Window")->AddComponent<DynamicNotificationHolder>();
    Display(global, false, own);
    // The two holders disagree on purpose: 3 here would light the marker, 0 on the global one
    // hides it. The hidden marker shows which of them is read.
    own->SetOwnNotificationsCount(3);
    global->SetOwnNotificationsCount(0);
    EXPECT_FALSE(marker->ActiveSelf());
    global->SetOwnNotificationsCount(2);
    EXPECT_TRUE(marker->ActiveSelf());
}

TEST_F(NotificationBadgeViewsTest, AWindowsOwnHolderCountsInItsParentUntilItIsDestroyed) {
    const Holder parent = Asset::CreateInstance<GlobalNotificationHolder>();
    parent->SetOwnNotificationsCount(1);
    NotificationIconDisplay* display = Display(parent);
    DynamicNotificationHolder* own = nullptr;
    SceneObject* window = nullptr;
    {
        const engine::ConstructionBatch batch;
        window = SceneObject::Create("Window");
        own = window->AddComponent<DynamicNotificationHolder>();
        // The parent is set inside the batch because the window's holder joins it on waking. From
        // then on the parent's total is its own 1 plus the window's 4.
        own->globalParentHolder = parent;
    }
    own->SetOwnNotificationsCount(4);
    EXPECT_EQ(parent->TotalNotificationsCount(), 5);
    EXPECT_EQ(text->GetText(), "5");
    SceneObject::DestroyImmediate(window);
    EXPECT_EQ(parent->TotalNotificationsCount(), 1);
    // The parent is not told at removal; the display follows at the next update.
    EXPECT_EQ(text->GetText(), "5");
    // The own count is 1 already, yet setting it again still refreshes the display, which moves
    // from the stale "5" to "1".
    parent->SetOwnNotificationsCount(1);
    EXPECT_EQ(text->GetText(), "1");
    SceneObject::DestroyImmediate(display->GetSceneObject());
    // No expectation follows: the change only has to pass without reaching the destroyed display.
    parent->SetOwnNotificationsCount(2);
}

TEST_F(NotificationBadgeViewsTest, TheEnabledSetterLightsWhileAnyDispatcherIsEnabledAndNotAtCreation) {
    const Holder holder = Asset::CreateInstance<GlobalNotificationHolder>();
    // The 7 is a marker value the setter does not write, so any other count read later must have
    // come from the setter.
    holder->SetOwnNotificationsCount(7);
    std::vector<EnabledSignalDispatcher*> dispatchers;
    {
        const engine::ConstructionBatch batch;
        auto* setter = SceneObject::Create("Setter")->AddComponent<NotificationEnabledSetter>();
        setter->globalHolder = holder;
        for (int i = 0; i < 3; ++i) {
            auto* dispatcher = SceneObject::Create("Dispatcher")->AddComponent<EnabledSignalDispatcher>();
            dispatcher->SetEnabled(i == 1);
            dispatchers.push_back(dispatcher);
            setter->enableDispatchers.emplace_back(dispatcher);
        }
    }
    // Waking the one enabled dispatcher is not the setter's creation; the setter heard it.
    EXPECT_EQ(holder->OwnNotificationsCount(), 1);
    holder->SetOwnNotificationsCount(7);
    dispatchers[0]->SetEnabled(true);
    // Two dispatchers are enabled now and the count is still 1: the setter writes lit or unlit,
    // not how many are on.
    EXPECT_EQ(holder->OwnNotificationsCount(), 1);
    dispatchers[0]->SetEnabled(false);
    EXPECT_EQ(holder->OwnNotificationsCount(), 1);
    // This was the last enabled dispatcher. Turning off the first one kept the count at 1 because
    // this one was still on.
    dispatchers[1]->SetEnabled(false);
    EXPECT_EQ(holder->OwnNotificationsCount(), 0);
}

TEST_F(NotificationBadgeViewsTest, TheIconsManagerRegistersAndInitialisesItsHolders) {
    const Holder child = Asset::CreateInstance<GlobalNotificationHolder>();
    const Holder root = Asset::CreateInstance<GlobalNotificationHolder>();
    root->globalChildHolders = {child};
    SceneObject::Create("Game")->AddComponent<Game>();
    driver.Step();
    NotificationIconsManager* manager = nullptr;
    {
        const engine::ConstructionBatch batch;
        manager = SceneObject::Create("Badges")->AddComponent<NotificationIconsManager>();
        manager->_DestroyProtectionType = DestroyProtectionType::None;
        // Only the root is listed and the test does not call Initialize. The child's 2 can reach
        // the root's display below only because the manager set up the tree when it woke.
        manager->globalNotificationHolders = {root};
    }
    EXPECT_EQ(Service<NotificationIconsManager>(), manager);
    NotificationIconDisplay* display = Display(root);
    ASSERT_TRUE(display->Valid());
    child->SetOwnNotificationsCount(2);
    EXPECT_EQ(text->GetText(), "2");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
