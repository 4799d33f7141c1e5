/*
 * Runs a notification manager through the lifetimes of its items and checks what is active, what
 * waits and what is parked for reuse. A test shows notifications of chosen height and lifetime, or
 * triggers events the manager has registered for, then advances frames until a tween completes and
 * the manager moves its list on. In these tests three items are active at once and later ones wait
 * in the order they came. The expected numbers rest on a gap of 10 units between items and a frame
 * of 0.02 s.
 */
#include "view/notifications/InGameNotificationManager.h"

#include "tests/view/notifications/NotificationTest.h"

#include "view/notifications/CustomLocalizedNotificationEvent.h"
#include "view/notifications/CustomNotificationEvent.h"
#include "view/notifications/CustomUniversalNotificationEvent.h"
#include "view/notifications/IInGameNotificationManager.h"
#include "view/notifications/InGameNotification.h"

#include "core/services/DefaultGame.h"
#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

// The registration stands in this source file and not beside the class, because the header that
// defines the class is included by more than one test source.
ENGINE_REGISTER_TYPE(TimedNotificationItem, "Tests.TimedNotificationItem", "Tests", AInGameNotificationController);

namespace QUARNIS_FILE_SCOPE {

// Texts come in the order of the active list, topmost item first, so one comparison checks both
// membership and order. It reads the info label alone, so a titled notification would not be told
// apart by it.
std::vector<std::string> InfoTexts(const InGameNotificationManager& manager) {
    std::vector<std::string> texts;
    for (const auto& item : manager.ActiveNotifications()) texts.push_back(item->View()->InfoText->GetText());
    return texts;
}

using InGameNotificationManagerTest = NotificationTest;

// Lifetimes of 10 s keep every item from completing here, so the list changes through showing
// alone.
TEST_F(InGameNotificationManagerTest, FiveShownAtOnceStackThreeDownwardAndQueueTwo) {
    InGameNotificationManager* manager = MakeManager();
    Show(*manager, {{"n1", 30, 10}, {"n2", 40, 10}, {"n3", 50, 10}, {"n4", 20, 10}, {"n5", 25, 10}});
    EXPECT_EQ(InfoTexts(*manager), (std::vector<std::string>{"n1", "n2", "n3"}));
    EXPECT_EQ(manager->WaitingCount(), 2u);
    const auto& items = manager->ActiveNotifications();
    EXPECT_FLOAT_EQ(Y(items[0]), 0.0f);
    // An item's y is minus the heights above it and 10 for each gap: the second is at -(30 + 10) =
    // -40, the third at -(30 + 40 + 2 * 10) = -90.
    EXPECT_FLOAT_EQ(Y(items[1]), -(30.0f + 10.0f));
    EXPECT_FLOAT_EQ(Y(items[2]), -(30.0f + 40.0f + 20.0f));
    for (const auto& item : items) {
        EXPECT_EQ(item->GetTransform()->Parent(), manager->ParentTransform.Get());
        // The sound name is the second argument of StartAnimation, which the test item records, so
        // this also proves that the animation of each active item was started.
        EXPECT_EQ(static_cast<TimedNotificationItem*>(item.Get())->LastSound, "toast");
    }
    // Items already in place stay there.
    Frame();
    EXPECT_FLOAT_EQ(Y(items[2]), -90.0f);
}

TEST_F(InGameNotificationManagerTest, WhenTheTopOneCompletesTheOthersSlideUpAndOneWaitingComesIn) {
    InGameNotificationManager* manager = MakeManager();
    Show(*manager, {{"n1", 30, 0.1f}, {"n2", 40, 10}, {"n3", 50, 10}, {"n4", 20, 10}, {"n5", 25, 10}});
    // Kept from before the completion, so that the item can be recognised when it comes back with
    // another text.
    const engine::Ref<AInGameNotificationController> first = manager->ActiveNotifications()[0];

    int frames = 0;
    // The bound of 100 frames turns a notification that never completes into a failed assertion
    // below instead of an endless loop.
    while (InfoTexts(*manager).front() == "n1" && frames < 100) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(InfoTexts(*manager), (std::vector<std::string>{"n2", "n3", "n4"}));
    EXPECT_EQ(manager->WaitingCount(), 1u);
    // The finished item was parked, not destroyed, and the one coming in took it at once.
    EXPECT_EQ(manager->ActiveNotifications()[2].Get(), first.Get());
    EXPECT_EQ(manager->InactiveCount(), 0u);
    // A lifetime of 0.1 s needs at least 5 frames of 0.02 s; the small tolerance absorbs float
    // rounding of the product.
    EXPECT_GE(frames * 0.02f, 0.1f - 1e-4f);

    // The stacker's first step ran in the frame of the completion: 6 units a frame up to 0.
    const auto& items = manager->ActiveNotifications();
    // The former second item stood at -40, so the first sample is already -40 + 6 = -34. From -4 a
    // full step would reach 2; the expected 0 shows that the last step is cut short, and the
    // second 0 that the item then rests.
    std::vector<float> top{Y(items[0])};
    for (int i = 0; i < 7; ++i) {
        Frame();
        top.push_back(Y(items[0]));
    }
    EXPECT_THAT(top, ::testing::ElementsAre(-34, -28, -22, -16, -10, -4, 0, 0));
    // The offsets now count from the item of height 40: -(40 + 10) = -50 and -(40 + 50 + 2 * 10) =
    // -110. The middle item had the same 40 units to climb, from -90, so it arrives together with
    // the top one.
    EXPECT_FLOAT_EQ(Y(items[1]), -(40.0f + 10.0f));
    EXPECT_FLOAT_EQ(Y(items[2]), -(40.0f + 50.0f + 20.0f));
}

TEST_F(InGameNotificationManagerTest, AParkedItemIsReusedForTheNextNotification) {
    InGameNotificationManager* manager = MakeManager();
    Show(*manager, {{"n1", 30, 0.1f}});
    const engine::Ref<AInGameNotificationController> first = manager->ActiveNotifications()[0];
    // Five frames cover the lifetime of 0.1 s; the limit of 20 leaves slack and still ends the
    // loop if the item never completes.
    for (int i = 0; i < 20 && !manager->ActiveNotifications().empty(); ++i) Frame();
    ASSERT_TRUE(manager->ActiveNotifications().empty());
    for (int i = 0; i < 3; ++i) Frame(); // the stacker ends with nothing to stack

    Show(*manager, {{"again", 30, 0.1f}});
    ASSERT_EQ(manager->ActiveNotifications().size(), 1u);
    EXPECT_EQ(manager->ActiveNotifications()[0].Get(), first.Get());
    EXPECT_EQ(manager->InactiveCount(), 0u);
    EXPECT_FLOAT_EQ(Y(manager->ActiveNotifications()[0]), 0.0f);
    // Its re-armed animation and the re-armed stacker play again: it completes once more.
    for (int i = 0; i < 20 && !manager->ActiveNotifications().empty(); ++i) Frame();
    EXPECT_TRUE(manager->ActiveNotifications().empty());
    // The counter rises once per StartAnimation and belongs to the instance, so 2 means that this
    // same object was animated for both notifications.
    EXPECT_EQ(static_cast<TimedNotificationItem*>(first.Get())->Animations, 2);
}

TEST_F(InGameNotificationManagerTest, ARecordThatIsNotAnInGameNotificationDoesNothing) {
    // Implements the bare interface and nothing more, so the manager has no view content to take
    // from it.
    class Foreign : public IInGameNotification {};
    InGameNotificationManager* manager = MakeManager();
    manager->ShowNotification(std::make_shared<Foreign>());
    manager->ShowNotification(nullptr);
    EXPECT_TRUE(manager->ActiveNotifications().empty());
    EXPECT_EQ(manager->WaitingCount(), 0u);
    // No child under the parent means that no item was created for either record, not even one
    // left unused.
    EXPECT_EQ(manager->ParentTransform->ChildCount(), 0u);
}

TEST_F(InGameNotificationManagerTest, NotificationEventsBecomeInfoOrTitledItems) {
    InGameNotificationManager* manager = MakeManager();
    EventAggregator events;
    manager->RegisterListeners(&events);
    // A null aggregator is accepted and leaves the first registration working: the events
    // triggered below still arrive.
    manager->RegisterListeners(nullptr);

    events.Trigger(CustomNotificationEvent("Found a key", nullptr));
    // An empty title selects the info form, so the text goes to the info label although the event
    // has the titled signature.
    events.Trigger(CustomNotificationEvent("", "Also info only", nullptr, engine::Color::White()));
    events.Trigger(CustomNotificationEvent("Level up", "You reached level 3", nullptr, engine::Color(1, 0, 0, 1)));
    const auto& items = manager->ActiveNotifications();
    ASSERT_EQ(items.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        const InGameNotificationView& view = ViewOf(items[i]);
        EXPECT_FALSE(view.TitleText->GetSceneObject()->ActiveSelf()) << i;
        EXPECT_FALSE(view.DescriptionText->GetSceneObject()->ActiveSelf()) << i;
        EXPECT_TRUE(view.InfoText->GetSceneObject()->ActiveSelf()) << i;
        // Plain text needs the localize component off, as this text is literal and not a term.
        EXPECT_FALSE(view.InfoLocalize->Enabled()) << i;
    }
    EXPECT_EQ(ViewOf(items[0]).InfoText->GetText(), "Found a key");
    const InGameNotificationView& titled = ViewOf(items[2]);
    EXPECT_TRUE(titled.TitleText->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(titled.DescriptionText->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(titled.InfoText->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(titled.TitleText->GetText(), "Level up");
    EXPECT_EQ(titled.DescriptionText->GetText(), "You reached level 3");
    EXPECT_EQ(titled.TitleText->GetColor(), engine::Color(1, 0, 0, 1));

    manager->UnRegisterListeners(&events);
    events.Trigger(CustomNotificationEvent("Ignored", nullptr));
    // The three places are taken by now, so a notification that still got through would have to
    // wait; the waiting count is therefore enough to prove that nothing arrived.
    EXPECT_EQ(manager->WaitingCount(), 0u);
}

TEST_F(InGameNotificationManagerTest, LocalizedAndUniversalEventsBecomeTermItems) {
    InGameNotificationManager* manager = MakeManager();
    EventAggregator events;
    manager->RegisterListeners(&events);
    events.Trigger(CustomLocalizedNotificationEvent("T_Info", nullptr));
    events.Trigger(CustomLocalizedNotificationEvent("T_Title", "T_Text", nullptr, engine::Color(0, 1, 0, 1)));
    // The universal event carries a whole translation term and no title, so it is expected in the
    // info label like the first event.
    events.Trigger(CustomUniversalNotificationEvent(UniversalTranslationTerm("T_Universal", 0, {}), nullptr));
    const auto& items = manager->ActiveNotifications();
    ASSERT_EQ(items.size(), 3u);
    // One row per event, in the order triggered. For an info item only the first string is
    // compared, so the second stays empty.
    struct Expected {
        bool titled;
        std::string first, second; // the title and description terms, or the info term
    };
    const Expected expected[] = {{false, "T_Info", ""}, {true, "T_Title", "T_Text"}, {false, "T_Universal", ""}};
    for (std::size_t i = 0; i < 3; ++i) {
        const InGameNotificationView& view = ViewOf(items[i]);
        EXPECT_EQ(view.TitleText->GetSceneObject()->ActiveSelf(), expected[i].titled) << i;
        EXPECT_EQ(view.InfoText->GetSceneObject()->ActiveSelf(), !expected[i].titled) << i;
        if (expected[i].titled) {
            EXPECT_EQ(view.TitleLocalize->Term(), expected[i].first);
            EXPECT_EQ(view.DescriptionLocalize->Term(), expected[i].second);
            EXPECT_EQ(view.TitleText->GetColor(), engine::Color(0, 1, 0, 1));
        } else {
            EXPECT_TRUE(view.InfoLocalize->Enabled()) << i;
            EXPECT_EQ(view.InfoLocalize->Term(), expected[i].first) << i;
        }
    }
}

TEST_F(InGameNotificationManagerTest, RegistersAsTheServiceWhenAskedAndLeavesWhenDestroyed) {
    // The game component is created before the manager, so it is there when the manager comes up
    // and registers itself.
    engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    InGameNotificationManager* manager = MakeManager();
    EXPECT_EQ(Service<IInGameNotificationManager>(), manager);
    engine::Object::DestroyImmediate(manager->GetSceneObject());
    // After the destruction the lookup gives null and not a stale pointer.
    EXPECT_EQ(Service<IInGameNotificationManager>(), nullptr);
}

TEST_F(InGameNotificationManagerTest, AStackerOutlivingItsManagerEndsAndAnItemDestroyedElsewhereFreesItsPlace) {
    InGameNotificationManager* manager = MakeManager();
    Show(*manager, {{"n1", 30, 10}, {"n2", 30, 10}, {"n3", 30, 10}, {"n4", 30, 10}});
    // Destroys the middle item behind the manager's back, without going through the completion
    // that would normally free its place.
    engine::Object::DestroyImmediate(manager->ActiveNotifications()[1]->GetSceneObject());
    // Its animation was killed, not completed: nothing came in on its account.
    EXPECT_EQ(manager->WaitingCount(), 1u);
    EXPECT_EQ(manager->InactiveCount(), 0u);
    Frame();
    Show(*manager, {{"n5", 30, 10}});
    // By the time n5 has been shown, the freed place has gone to n4, which had waited longer, and
    // n5 waits instead. The count is 1 before and after, but for a different notification.
    EXPECT_EQ(InfoTexts(*manager), (std::vector<std::string>{"n1", "n3", "n4"}));
    EXPECT_EQ(manager->WaitingCount(), 1u);

    engine::Object::DestroyImmediate(manager->GetSceneObject());
    for (int i = 0; i < 3; ++i) Frame();
    // The items' tweens had almost 10 s left, so an empty sequencer means that their actions were
    // dropped with the manager and did not simply run out.
    EXPECT_EQ(sequencer.ImmediateCount(), 0u);
}

TEST_F(InGameNotificationManagerTest, ATemplateWithoutAnItemIsOneErrorAndTheNotificationIsDropped) {
    InGameNotificationManager* manager = MakeManager();
    manager->NotificationTemplate = engine::Resources::Load<engine::Template>("Templates/Plain");
    // Capturing starts after the manager exists, so messages from its creation cannot disturb the
    // count of exactly one.
    engine::LogCapture capture;
    Show(*manager, {{"n1", 30, 1}});
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_THAT(capture.Entries()[0].message, ::testing::HasSubstr("has no AInGameNotificationController"));
    EXPECT_TRUE(manager->ActiveNotifications().empty());
    EXPECT_EQ(manager->WaitingCount(), 0u);
    // Whatever was instantiated from the unsuitable template must not stay behind under the
    // parent.
    EXPECT_EQ(manager->ParentTransform->ChildCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
