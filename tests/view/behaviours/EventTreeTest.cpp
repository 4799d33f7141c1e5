/*
 * Checks how game events climb from a child node to its parents and how links between nodes are
 * made and undone. A send runs the sender's own handler unless it is told to skip it, then goes on
 * to the linked parents, which pass it further up in the same way. ChildEventBehaviors lists a
 * node's links downwards and OnGameEvent holds those upwards, so adding, unlinking or destroying a
 * node has to change both sides. Handled events land in one shared log, which lets a test compare
 * the exact order and clear the log between phases.
 */
#include "tests/view/behaviours/RecordingViews.h"

#include "view/behaviours/EventBehaviour.h"
#include "view/behaviours/IRootParentBehaviour.h"

#include "engine/assets/InvalidCastException.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class EventTreeTest : public ViewTest {};

using RecordingNode = RecordingEvents<EventBehaviour>;

// Two root types with the same bases, so that a lookup can find a genuine root which is still not
// of the type asked for.
class RootParent : public ParentViewBehaviour, public IRootParentBehaviour {};
class OtherRoot : public ParentViewBehaviour, public IRootParentBehaviour {};

TEST_F(EventTreeTest, SkipSelfHandlePassesTheEventStraightToTheParents) {
    auto* parent = Object("parent")->AddComponent<RecordingNode>("parent", log);
    auto* child = Object("child")->AddComponent<RecordingNode>("child", log);
    parent->AddChildBehaviour(child);

    // The third argument skips the sender's own handler but not its parents. The default, used by
    // the second send, runs both.
    child->SendGameEvent("ping", {}, true);
    EXPECT_EQ(log, (EventLog{"Event:parent:ping"}));
    log.clear();
    child->SendGameEvent("ping");
    EXPECT_EQ(log, (EventLog{"Event:child:ping", "Event:parent:ping"}));
}

TEST_F(EventTreeTest, AStoppedEventNeverReachesTheParentsAndAnUnstoppedOneReachesEveryParent) {
    //   top
    //  /   \      a node with two parents passes an event to both
    // p1   p2
    //  \   /
    //   leaf
    auto* top = Object("top")->AddComponent<RecordingNode>("top", log);
    auto* p1 = Object("p1")->AddComponent<RecordingNode>("p1", log);
    auto* p2 = Object("p2")->AddComponent<RecordingNode>("p2", log);
    auto* leaf = Object("leaf")->AddComponent<RecordingNode>("leaf", log);
    top->AddChildBehaviour(p1);
    top->AddChildBehaviour(p2);
    p1->AddChildBehaviour(leaf);
    p2->AddChildBehaviour(leaf);
    // Adding the same child again is refused with false. A second link would show up below as p2
    // handling "go" twice.
    EXPECT_FALSE(p2->AddChildBehaviour(leaf));

    leaf->SendGameEvent("go");
    // The climb is depth first, in the order the parents were linked: p1 and all above it finish
    // before p2 starts. Nothing filters out repeats, so top handles the event twice, once for each
    // path that leads to it.
    EXPECT_EQ(log, (EventLog{"Event:leaf:go", "Event:p1:go", "Event:top:go", "Event:p2:go", "Event:top:go"}));

    log.clear();
    p1->stopEvent = "go";
    leaf->SendGameEvent("go");
    // Stopping at p1 ends only that branch. The leaf still goes on to p2, and p2 to top, so top
    // drops from two entries to one rather than to none.
    EXPECT_EQ(log, (EventLog{"Event:leaf:go", "Event:p1:go", "Event:p2:go", "Event:top:go"}));
}

TEST_F(EventTreeTest, AnUnlinkRequestTakesANodeOrNothing) {
    auto* parent = Object("parent")->AddComponent<RecordingNode>("parent", log);
    auto* child = Object("child")->AddComponent<RecordingNode>("child", log);
    parent->AddChildBehaviour(child);

    // The parameter of an unlink request names the node to remove. An int is no node and throws,
    // while null is accepted and leaves the one child linked.
    EXPECT_THROW(parent->SendGameEvent(EventBehaviour::UNLINK_REQUEST_EVENT, ObjectValue::Of(5)),
                 engine::InvalidCastException);
    parent->SendGameEvent(EventBehaviour::UNLINK_REQUEST_EVENT, nullptr);
    EXPECT_EQ(parent->ChildEventBehaviors()->size(), 1u);
    EXPECT_EQ(log, EventLog{}); // the request is no game event for the handlers

    // Unlinking from the child's side must clear both directions: the parent's child list and the
    // child's own list of receivers.
    child->RemoveFromParent();
    EXPECT_TRUE(parent->ChildEventBehaviors()->empty());
    EXPECT_TRUE(child->OnGameEvent().Empty());
}

TEST_F(EventTreeTest, ANodeUnlinkedFromEveryParentAndLinkedAgainKeepsItsListAndPassesEachEventOnce) {
    auto* p1 = Object("p1")->AddComponent<RecordingNode>("p1", log);
    auto* p2 = Object("p2")->AddComponent<RecordingNode>("p2", log);
    auto* gone = Object("gone")->AddComponent<RecordingNode>("gone", log);
    auto* child = Object("child")->AddComponent<RecordingNode>("child", log);
    p1->AddChildBehaviour(child);
    gone->AddChildBehaviour(child);
    p2->AddChildBehaviour(child);
    // Only the middle one of three links goes here, by destroying its node. The address is read
    // afterwards, so the comparisons below cover the unlinking and relinking alone. Keeping a bare
    // address also means that the test holds no reference to the list.
    engine::Object::DestroyImmediate(gone);
    const void* storage = child->OnGameEvent().Snapshot().get();

    child->RemoveFromParent();
    EXPECT_TRUE(p1->ChildEventBehaviors()->empty());
    EXPECT_TRUE(p2->ChildEventBehaviors()->empty());
    EXPECT_TRUE(child->OnGameEvent().Empty());
    // Emptied in place: linking the node again (a pooled window opened again) needs no new list.
    EXPECT_EQ(child->OnGameEvent().Snapshot().get(), storage);

    p2->AddChildBehaviour(child);
    EXPECT_EQ(child->OnGameEvent().Snapshot().get(), storage);
    child->SendGameEvent("again");
    // One entry for p2 shows that no stale link survived the unlinking, and the missing p1 shows
    // that only the new link is in use.
    EXPECT_EQ(log, (EventLog{"Event:child:again", "Event:p2:again"}));
    log.clear();
    child->RemoveFromParent();
    // Unlinking a node that has no parents left is harmless, and its own handler still runs for
    // the next event.
    child->RemoveFromParent();
    child->SendGameEvent("alone");
    EXPECT_EQ(log, (EventLog{"Event:child:alone"}));
}

TEST_F(EventTreeTest, AViewUnlinkRequestUnlinksInAParentViewAndIsAnOrdinaryEventInAPlainNode) {
    auto* node = Object("node")->AddComponent<RecordingNode>("node", log);
    auto* root = Add<RecordingParent>("root");
    node->AddChildBehaviour(root);
    auto* view = Add<RecordingView>("v", root->GetSceneObject());

    view->UnlinkFromParentBehaviour();
    EXPECT_FALSE(root->IsViewBehaviorLinked(view));
    EXPECT_FALSE(view->IsLinked());
    // The root acts on the request itself and does not hand it to its handler or to node above it,
    // hence the empty log.
    EXPECT_EQ(log, EventLog{});

    // Skipping root takes the request straight to node, which gives it no special treatment and
    // logs it like other events. Without the skip, root handles the request and needs a view as
    // its parameter: node is an EventBehaviour but no view, so the cast throws.
    root->SendGameEvent(ABaseViewBehaviour::UNLINK_VIEW_REQUEST_EVENT, root, true);
    EXPECT_EQ(log, (EventLog{"Event:node:__VIEW_UNLINK__"}));
    EXPECT_THROW(root->SendGameEvent(ABaseViewBehaviour::UNLINK_VIEW_REQUEST_EVENT, node),
                 engine::InvalidCastException);
}

TEST_F(EventTreeTest, TheRootIsFoundFromTheOwnObjectUpAndMustBeOfTheTypeAskedFor) {
    auto* root = Object("root")->AddComponent<RootParent>();
    auto* middle = Add<RecordingParent>("middle", root->GetSceneObject());
    auto* view = Add<RecordingView>("v", middle->GetSceneObject());
    view->SetParentType(ViewBehaviourParentType::Root);

    EXPECT_EQ(view->GetRootParentViewBehaviour<RootParent>(), root);
    // The search does find a root, but a RootParent. A root of the wrong type is an error, while
    // having no root at all, as for "alone" below, gives null.
    EXPECT_THROW(view->GetRootParentViewBehaviour<OtherRoot>(), engine::InvalidCastException);
    EXPECT_EQ(view->GetParentViewBehaviour(ViewBehaviourParentType::Root), root);
    // The same view gives two answers: middle is the nearest parent view, but it is no
    // IRootParentBehaviour, so the root search passes over it.
    EXPECT_EQ(view->GetParentViewBehaviour(ViewBehaviourParentType::Immediate), middle);
    EXPECT_EQ(Add<RecordingView>("alone")->GetRootParentViewBehaviour<RootParent>(), nullptr);
}

TEST_F(EventTreeTest, TheLastChildOfATypeIsFoundInAddingOrder) {
    auto* node = Object("node")->AddComponent<RecordingNode>("node", log);
    EXPECT_EQ(node->GetLastChildBehaviourOfType<EventBehaviour>(), nullptr);
    auto* first = Add<RecordingView>("first", nullptr, ViewBehaviourLinkType::Manual);
    // Created before second but added after it, so the checks below can tell adding order from
    // creation order.
    auto* plain = Object("plain")->AddComponent<RecordingNode>("plain", log);
    auto* second = Add<RecordingView>("second", nullptr, ViewBehaviourLinkType::Manual);
    node->AddChildBehaviour(first);
    node->AddChildBehaviour(second);
    node->AddChildBehaviour(plain);
    // Added order is first, second, plain. The newest child, plain, is not a view, so the search
    // goes back one step to second; asked for any EventBehaviour it stops at plain.
    EXPECT_EQ(node->GetLastChildBehaviourOfType<ABaseViewBehaviour>(), second);
    EXPECT_EQ(EventBehaviour::GetLastChildBehaviourOfType<EventBehaviour>(node), plain);
}

TEST_F(EventTreeTest, ADestroyedNodeLeavesItsParentsAndChildren) {
    auto* top = Object("top")->AddComponent<RecordingNode>("top", log);
    auto* middle = Object("middle")->AddComponent<RecordingNode>("middle", log);
    auto* leaf = Object("leaf")->AddComponent<RecordingNode>("leaf", log);
    top->AddChildBehaviour(middle);
    middle->AddChildBehaviour(leaf);

    engine::Object::DestroyImmediate(middle);
    EXPECT_TRUE(top->ChildEventBehaviors()->empty());
    // The leaf is not handed on to top when the node between them goes. It is left without
    // parents, and "after" stays with it.
    EXPECT_TRUE(leaf->OnGameEvent().Empty());
    leaf->SendGameEvent("after");
    EXPECT_EQ(log, (EventLog{"Event:leaf:after"}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
