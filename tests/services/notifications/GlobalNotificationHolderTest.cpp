/*
 * Exercises a tree of notification holders in which a total is the holder's own count plus the
 * totals of its children and dynamically attached holders, and a write at the bottom is dispatched
 * on up to the root. Trees are built from the leaves up, since a parent takes its children before
 * it is initialized. A counting listener and a plain in-memory holder let the tests check totals,
 * dispatch counts, detaching, destruction and refused cycles.
 */
#include "services/notifications/GlobalNotificationHolder.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Asset;
using Holder = std::shared_ptr<GlobalNotificationHolder>;

// Counts the StateUpdated dispatches of one holder.
struct Updates {
    explicit Updates(INotificationHolder& holder) : _holder(holder) { _holder.StateUpdated().AddListener(Listener()); }
    // The holder must outlive this counter, because the destructor reaches through the reference;
    // the tests declare the counter after the holder, so it is destroyed first.
    ~Updates() { _holder.StateUpdated().RemoveListener(Listener()); }
    Updates(const Updates&) = delete;
    Updates& operator=(const Updates&) = delete;

    int count = 0;

private:
    base::signals::Signal<>::Callback Listener() {
        return base::signals::Signal<>::Callback::Bind(this, &Updates::Heard);
    }
    void Heard() { ++count; }
    INotificationHolder& _holder;
};

// A holder that is not an asset, as the screens' own badges are.
class LocalHolder : public INotificationHolder {
public:
    base::signals::Signal<>& StateUpdated() override { return _updated; }
    int TotalNotificationsCount() const override { return _count; }
    int OwnNotificationsCount() const override { return _count; }
    void SetOwnNotificationsCount(int value) override {
        // Stored before dispatching, so a listener that reads the total during the call sees the
        // new value.
        _count = value;
        _updated.Dispatch();
    }

private:
    base::signals::Signal<> _updated;
    int _count = 0;
};

Holder NewHolder(int own, std::vector<Holder> children = {}) {
    Holder holder = Asset::CreateInstance<GlobalNotificationHolder>();
    holder->globalChildHolders = std::move(children);
    holder->SetOwnNotificationsCount(own);
    // Runs last, so that it finds the children and the own count already in place.
    holder->Initialize();
    return holder;
}

class GlobalNotificationHolderTest : public engine::test::EngineTest {};

TEST_F(GlobalNotificationHolderTest, AChangeBelowTravelsUpAndTheTotalIsWalkedAgain) {
    const Holder grandchild = NewHolder(0);
    const Holder root = NewHolder(0, {NewHolder(2, {grandchild}), NewHolder(3)});
    EXPECT_EQ(root->TotalNotificationsCount(), 5);
    Updates rootUpdates(*root);
    grandchild->SetOwnNotificationsCount(1);
    EXPECT_EQ(rootUpdates.count, 1);
    EXPECT_EQ(root->TotalNotificationsCount(), 6);
    // A second Initialize does not make the child's update reach the root twice.
    root->Initialize();
    // The value stays at 1 but the write still dispatches, so one more update is expected; a
    // doubled listener would give 3.
    grandchild->SetOwnNotificationsCount(1);
    EXPECT_EQ(rootUpdates.count, 2);
}

TEST_F(GlobalNotificationHolderTest, TheEnabledSwitchWritesOneOrZeroAndEveryWriteDispatches) {
    // Starts at 7 so that the first enabled write shows the count being replaced by 1, not kept
    // because it is already nonzero.
    const Holder holder = NewHolder(7);
    Updates updates(*holder);
    struct Case {
        bool enabled;
        int count;
    };
    for (const Case& c : std::vector<Case>{{true, 1}, {true, 1}, {false, 0}, {false, 0}}) {
        holder->SetOwnNotificationEnabled(c.enabled);
        EXPECT_EQ(holder->OwnNotificationsCount(), c.count);
        EXPECT_EQ(holder->OwnNotificationEnabled(), c.enabled);
    }
    EXPECT_EQ(updates.count, 4);
}

TEST_F(GlobalNotificationHolderTest, ADynamicHolderCountsAndReportsOnlyWhileAttached) {
    const Holder parent = NewHolder(1);
    LocalHolder local;
    local.SetOwnNotificationsCount(4);
    Updates updates(*parent);
    parent->AddDynamicHolder(&local);
    parent->AddDynamicHolder(&local);
    // The repeated attach must not count twice: 1 + 4 gives 5, where a duplicate would give 9.
    EXPECT_EQ(parent->TotalNotificationsCount(), 5);
    local.SetOwnNotificationsCount(2);
    // One write gives one update, which also shows that neither attach dispatched.
    EXPECT_EQ(updates.count, 1);
    parent->RemoveDynamicHolder(&local);
    local.SetOwnNotificationsCount(9);
    EXPECT_EQ(updates.count, 1);
    EXPECT_EQ(parent->TotalNotificationsCount(), 1);
}

TEST_F(GlobalNotificationHolderTest, AHolderGoneLeavesNoListenerOnItsChildren) {
    const Holder child = NewHolder(0);
    LocalHolder local;
    std::weak_ptr<GlobalNotificationHolder> gone;
    {
        const Holder parent = NewHolder(0, {child});
        parent->AddDynamicHolder(&local);
        gone = parent;
    }
    // Expiry proves that neither the child nor a listener kept the parent alive, so its destructor
    // has run before the writes below.
    ASSERT_TRUE(gone.expired());
    // Sanitizers catch a call into the destroyed parent.
    child->SetOwnNotificationsCount(1);
    local.SetOwnNotificationsCount(1);
    EXPECT_EQ(child->TotalNotificationsCount(), 1);
}

TEST_F(GlobalNotificationHolderTest, AChildThatWouldCloseACycleIsRefusedWithOneErrorNamingBoth) {
    const Holder leaf = NewHolder(1);
    const Holder middle = NewHolder(2, {leaf});
    const Holder root = NewHolder(0, {middle});
    root->SetName("Root");
    leaf->SetName("Leaf");
    struct Case {
        const char* what;
        Holder parent;
        Holder child;
    };
    // The first case would close the loop root, middle, leaf, root; the second makes root its own
    // child.
    for (const Case& c : std::vector<Case>{{"grandchild to root", leaf, root}, {"itself", root, root}}) {
        SCOPED_TRACE(c.what);
        const engine::LogCapture log;
        c.parent->globalChildHolders.push_back(c.child);
        c.parent->Initialize();
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_TRUE(log.Contains("'" + c.child->Name() + "' is refused as a child of '" + c.parent->Name() + "'"));
        // The refused child is dropped, so totals and updates stop where they did.
        EXPECT_EQ(c.parent->globalChildHolders.size(), c.parent == root ? 1u : 0u);
        EXPECT_EQ(root->TotalNotificationsCount(), 3);
        Updates updates(*root);
        leaf->SetOwnNotificationsCount(1);
        EXPECT_EQ(updates.count, 1);
    }
    // The same check for a global holder attached as a dynamic one; a holder that closes no cycle is kept.
    const engine::LogCapture log;
    EXPECT_FALSE(leaf->AddDynamicHolder(root.get()));
    EXPECT_EQ(log.Entries().size(), 1u);
    const Holder other = NewHolder(4);
    EXPECT_TRUE(leaf->AddDynamicHolder(other.get()));
    // Leaf 1, other 4, middle 2 and root 0 give 7, so a dynamic holder counts through the levels
    // above the one it is attached to.
    EXPECT_EQ(root->TotalNotificationsCount(), 7);
    EXPECT_EQ(log.Entries().size(), 1u);
    // The attachment was made with a raw pointer, and other, declared after leaf, is destroyed
    // before it, so it is detached first.
    leaf->RemoveDynamicHolder(other.get());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
