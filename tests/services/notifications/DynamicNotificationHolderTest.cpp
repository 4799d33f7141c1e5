/*
 * Checks how a scene component's notification count feeds a shared parent holder: the component is
 * given its parent while inactive, adds its count once awake, and drops out again when its object
 * is destroyed. A small counter listens on a holder's signal, so the tests can compare totals with
 * the number of dispatches. One test runs with a parent and one without.
 */
#include "services/notifications/DynamicNotificationHolder.h"

#include "services/notifications/GlobalNotificationHolder.h"

#include "engine/core/SceneObject.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class DynamicNotificationHolderTest : public engine::test::EngineTest {};

// Counts the StateUpdated dispatches of one holder.
struct Heard {
    explicit Heard(INotificationHolder& holder) : _holder(holder) { _holder.StateUpdated().AddListener(Listener()); }
    // Binds the same object and method again, so removal relies on the signal matching equal
    // callbacks rather than on a stored handle.
    ~Heard() { _holder.StateUpdated().RemoveListener(Listener()); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    int count = 0;

private:
    base::signals::Signal<>::Callback Listener() { return base::signals::Signal<>::Callback::Bind(this, &Heard::On); }
    void On() { ++count; }
    INotificationHolder& _holder;
};

TEST_F(DynamicNotificationHolderTest, ItAddsItsCountToItsParentWhileItLivesAndTheParentHearsItsWrites) {
    auto parent = std::make_shared<GlobalNotificationHolder>();
    parent->SetOwnNotificationsCount(2);
    const Heard heard(*parent);

    // Set before it wakes, as a scene's data sets it.
    engine::SceneObject* object = engine::SceneObject::Create("Badge");
    object->SetActive(false);
    auto* holder = object->AddComponent<DynamicNotificationHolder>();
    holder->globalParentHolder = parent;
    object->SetActive(true);
    holder->SetOwnNotificationsCount(3);
    EXPECT_EQ(holder->TotalNotificationsCount(), 3);
    EXPECT_EQ(parent->TotalNotificationsCount(), 5);
    // Only the write is heard: attaching on wake raised nothing on the parent, though its total
    // went from 2 to 2 + 3 = 5.
    EXPECT_EQ(heard.count, 1);
    holder->SetOwnNotificationEnabled(true);
    EXPECT_EQ(parent->TotalNotificationsCount(), 3) << "enabled stores 1";

    engine::SceneObject::DestroyImmediate(object);
    EXPECT_EQ(parent->TotalNotificationsCount(), 2);
    parent->SetOwnNotificationsCount(0);
    // Two component writes and the parent's own write make 3, so detaching on destroy dispatched
    // nothing.
    EXPECT_EQ(heard.count, 3);
}

TEST_F(DynamicNotificationHolderTest, WithoutAParentItOnlyCountsForItself) {
    auto* holder = engine::SceneObject::Create("Badge")->AddComponent<DynamicNotificationHolder>();
    const Heard heard(*holder);
    holder->SetOwnNotificationsCount(4);
    holder->SetOwnNotificationsCount(4);
    EXPECT_EQ(holder->TotalNotificationsCount(), 4);
    EXPECT_EQ(heard.count, 2) << "an unchanged write is told too";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
