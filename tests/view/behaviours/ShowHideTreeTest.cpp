/*
 * Checks how the show state runs down a tree of views and how links decide which views take part.
 * Showing or hiding a parent marks its own state, passes the change to its linked children and
 * runs its own hook last. Whether a view is really shown also depends on its object being active,
 * its component being enabled and no hide being forced on it. Links come from the place in the
 * object tree, from a manual list or from explicit calls, and a new link normally passes on the
 * parent's current state.
 */
#include "tests/view/behaviours/RecordingViews.h"

#include "view/behaviours/BaseParentViewBehaviour.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using enum ShowState;

class ShowHideTreeTest : public ViewTest {};

TEST_F(ShowHideTreeTest, ShowingAParentShowsItsChildrenInLinkOrderFirstAndHidingMirrorsIt) {
    auto* root = Add<RecordingParent>("root");
    auto* a = Add<RecordingView>("a", root->GetSceneObject());
    auto* b = Add<RecordingView>("b", root->GetSceneObject());
    std::vector<ShowState> seenByA;
    a->onShow = [&] { seenByA = States({a, b, root}); };

    root->OnShowView(nullptr);
    EXPECT_EQ(log, (EventLog{"OnShow:a", "OnShow:b", "OnShow:root"}));
    // Taken inside a's hook: a and root already read Shown although root's hook has not run, while
    // b has not been reached. States change before hooks, so a hook may read its parent's state
    // but must not count on later siblings.
    EXPECT_EQ(seenByA, (std::vector<ShowState>{Shown, Undefined, Shown}));

    log.clear();
    root->OnShowView(nullptr); // the state it is in: nothing runs
    root->OnHideView(nullptr);
    root->OnHideView(nullptr);
    EXPECT_EQ(log, (EventLog{"OnHide:a", "OnHide:b", "OnHide:root"}));
    EXPECT_EQ(States({a, b, root}), (std::vector<ShowState>{Hidden, Hidden, Hidden}));
}

TEST_F(ShowHideTreeTest, AViewEnabledBeforeItsParentShowsItStaysUndefinedThenShowsOnce) {
    auto* root = Add<RecordingParent>("root");
    auto* holder = Object("holder", root->GetSceneObject());
    // With the object inactive the view does not wake when it is added, so waking, linking and
    // enabling all happen together in the later SetActive.
    holder->SetActive(false);
    auto* view = AddOn<RecordingView>(holder, "v");
    holder->SetActive(true); // wakes, links and enables it
    EXPECT_TRUE(view->IsActiveAndEnabled());
    // Being enabled is not enough to show a linked view. Its parent has not been shown or hidden
    // yet, so it has no state to pass on.
    EXPECT_EQ(view->GetShowState(), Undefined);
    EXPECT_EQ(log, EventLog{});
    root->OnShowView(nullptr);
    EXPECT_EQ(Only("OnShow:v"), (EventLog{"OnShow:v"}));
    EXPECT_EQ(view->GetShowState(), Shown);
}

TEST_F(ShowHideTreeTest, AViewDisabledBeforeEverBeingShownTurnsHiddenAndHidesOnce) {
    auto* view = Add<RecordingView>("v");
    view->SetEnabled(false);
    // Enabling again does not show the view, since nobody asked for it to be visible. It stays
    // Hidden, and the second disabling finds nothing to hide, which leaves one OnHide.
    view->SetEnabled(true);
    view->SetEnabled(false);
    EXPECT_EQ(view->GetShowState(), Hidden);
    EXPECT_EQ(log, (EventLog{"OnHide:v"}));
}

TEST_F(ShowHideTreeTest, AParentShownOnAnInactiveObjectIsOnlyMarkedVisibleUntilActivated) {
    auto* root = Add<RecordingParent>("root");
    auto* child = Add<RecordingView>("c", root->GetSceneObject());
    root->GetSceneObject()->SetActive(false);
    // Deactivating the object already turned the views from Undefined to Hidden and may have
    // logged hides, which are dropped here.
    log.clear();

    root->OnShowView(nullptr);
    EXPECT_TRUE(root->IsViewVisible());
    // The request is remembered in IsViewVisible while the state stays Hidden. Activating the
    // object later carries it out without another OnShowView, children first as in a direct show.
    EXPECT_EQ(States({root, child}), (std::vector<ShowState>{Hidden, Hidden}));
    EXPECT_EQ(log, EventLog{});

    root->GetSceneObject()->SetActive(true);
    EXPECT_EQ(States({root, child}), (std::vector<ShowState>{Shown, Shown}));
    EXPECT_EQ(Only("OnShow"), (EventLog{"OnShow:c", "OnShow:root"}));
}

TEST_F(ShowHideTreeTest, AForcedHideHidesTheSubtreeAndClearingItShowsOnlyAViewStillMarkedVisible) {
    auto* root = Add<RecordingParent>("root");
    auto* child = Add<RecordingView>("c", root->GetSceneObject());
    root->OnShowView(nullptr);
    log.clear();

    root->SetForceHidden(true);
    EXPECT_EQ(States({root, child}), (std::vector<ShowState>{Hidden, Hidden}));
    EXPECT_EQ(log, (EventLog{"OnHide:c", "OnHide:root"}));
    // Forcing a hide left the mark set by OnShowView in place, so lifting the force brings the
    // whole subtree back.
    root->SetForceHidden(false);
    EXPECT_EQ(States({root, child}), (std::vector<ShowState>{Shown, Shown}));

    // Hidden by its parent while forced: clearing the force does not show it.
    root->SetForceHide(true);
    // The views are Hidden already, yet this call matters: it takes away the visible mark, and
    // lifting the force then has nothing to restore.
    root->OnHideView(nullptr);
    root->SetForceHide(false);
    EXPECT_EQ(States({root, child}), (std::vector<ShowState>{Hidden, Hidden}));
}

// One row of the table below. The hidden row sets both flags because its parent is shown first and
// then hidden.
struct LinkCase {
    const char* name;
    bool show; // the parent's state before the link: none, shown or hidden
    bool hide;
    ShowState expected;
};

TEST_F(ShowHideTreeTest, AChildLinkedLaterTakesTheParentsState) {
    const LinkCase cases[] = {
        {"undefined", false, false, Undefined}, {"shown", true, false, Shown}, {"hidden", true, true, Hidden}};
    for (const auto& c : cases) {
        auto* root = Add<RecordingParent>(std::string("root-") + c.name);
        if (c.show) root->OnShowView(nullptr);
        if (c.hide) root->OnHideView(nullptr);
        // A manual view without a parent object does not link itself on waking, so the explicit
        // link below is the only way it can get a state.
        auto* child = Add<RecordingView>(std::string("late-") + c.name, nullptr, ViewBehaviourLinkType::Manual);
        root->LinkViewBehavior(child);
        EXPECT_EQ(child->GetShowState(), c.expected) << c.name;
        EXPECT_TRUE(child->IsLinked()) << c.name;
    }
}

TEST_F(ShowHideTreeTest, AChildLinkedInsideTheParentsOwnShowIsShownOnlyAtTheNextShow) {
    auto* root = Add<RecordingParent>("root");
    Add<RecordingView>("a", root->GetSceneObject());
    auto* late = Add<RecordingView>("late", nullptr, ViewBehaviourLinkType::Manual);
    // The root's hook runs after its children were passed over, so late joins when that round is
    // done but the show itself is not. The link is made without passing on the state.
    root->onShow = [&] { root->LinkViewBehavior(late); };

    root->OnShowView(nullptr);
    EXPECT_EQ(late->GetShowState(), Undefined);
    root->onShow = nullptr;
    // The hide is needed in between: showing a root that is already Shown would do nothing and
    // never reach late.
    root->OnHideView(nullptr);
    root->OnShowView(nullptr);
    EXPECT_EQ(late->GetShowState(), Shown);
}

TEST_F(ShowHideTreeTest, LinkingTwiceChangesNothingAndAParentNeverLinksToItself) {
    auto* root = Add<RecordingParent>("root");
    auto* child = Add<RecordingView>("c", root->GetSceneObject());
    // True means that the view is linked when the call returns, not that a new link was made.
    // AddChildBehaviour differs and returns false for a child it already has.
    EXPECT_TRUE(root->LinkViewBehavior(child)); // already linked
    EXPECT_EQ(root->LinkedChildren()->size(), 1u);
    // A link is kept in two places, the list of views and the list of event children. A repeated
    // link must add to neither.
    EXPECT_EQ(root->ChildEventBehaviors()->size(), 1u);

    // A parent with a parent view on its own object links to that one, not to itself.
    auto* host = Add<RecordingParent>("host");
    auto* inner = AddOn<RecordingParent>(host->GetSceneObject(), "inner");
    EXPECT_FALSE(inner->IsViewBehaviorLinked(inner));
    EXPECT_FALSE(host->IsViewBehaviorLinked(host));
    EXPECT_FALSE(inner->LinkViewBehavior(inner));
    EXPECT_FALSE(inner->IsViewBehaviorLinked(inner));
}

TEST_F(ShowHideTreeTest, TheParentSearchCountsInactiveObjectsAndDisabledComponents) {
    auto* root = Add<RecordingParent>("root");
    // The component is disabled here and its object deactivated further down, so both ways of
    // being switched off are covered. If the search skipped such parents, a view could miss its
    // parent just because that is hidden at the time.
    root->SetEnabled(false);
    auto* middle = Object("middle", root->GetSceneObject());
    middle->SetActive(false);
    auto* view = Add<RecordingView>("v", middle);
    middle->SetActive(true); // wakes the view, which links itself through the disabled parent
    EXPECT_TRUE(root->IsViewBehaviorLinked(view));
    root->GetSceneObject()->SetActive(false);
    EXPECT_EQ(view->GetParentViewBehaviour(ViewBehaviourParentType::Immediate), root);
}

TEST_F(ShowHideTreeTest, RelinkOnParentChangeLinksToTheNewParentAfterAMove) {
    auto* first = Add<RecordingParent>("first");
    auto* second = Add<RecordingParent>("second");
    // The new parent is shown before the move, so the view's Shown state at the end proves that
    // relinking also passes on the state.
    second->OnShowView(nullptr);
    auto* nested = Add<RecordingParent>("nested", first->GetSceneObject());
    auto* view = Add<RecordingView>("v", first->GetSceneObject());
    // Set on the plain view only. The nested parent follows its move below without the test asking
    // for it.
    view->SetRelinkOnParentChange(true);

    nested->GetTransform()->SetParent(second->GetTransform());
    view->GetTransform()->SetParent(second->GetTransform());
    EXPECT_FALSE(first->IsViewBehaviorLinked(nested));
    EXPECT_FALSE(first->IsViewBehaviorLinked(view));
    EXPECT_TRUE(second->IsViewBehaviorLinked(nested));
    EXPECT_TRUE(second->IsViewBehaviorLinked(view));
    EXPECT_EQ(view->GetShowState(), Shown);

    // Moved out of every parent: unlinked.
    view->GetTransform()->SetParent(nullptr);
    EXPECT_FALSE(second->IsViewBehaviorLinked(view));
    EXPECT_FALSE(view->IsLinked());
}

TEST_F(ShowHideTreeTest, ManualChildrenAreLinkedAtCreationInListOrder) {
    auto* a = Add<RecordingView>("a", nullptr, ViewBehaviourLinkType::Manual);
    auto* b = Add<RecordingView>("b", nullptr, ViewBehaviourLinkType::Manual);
    auto* object = Object("root");
    RecordingParent* root = nullptr;
    {
        // The batch delays waking until its scope closes. Without it the root would wake inside
        // AddComponent, before the list is set.
        engine::ConstructionBatch batch;
        root = object->AddComponent<RecordingParent>("root", log);
        // The list order decides, not the creation order: b comes first although a is older. The
        // null entry is skipped, and the list is empty once its views are linked.
        root->SetManualChildViewBehaviours({b, nullptr, a});
    }
    EXPECT_TRUE(root->ManualChildViewBehaviours().empty());
    root->OnShowView(nullptr);
    EXPECT_EQ(Only("OnShow"), (EventLog{"OnShow:b", "OnShow:a", "OnShow:root"}));
}

TEST_F(ShowHideTreeTest, DestroyingAVisibleChildHidesItBeforeItLeaves) {
    auto* root = Add<RecordingParent>("root");
    auto* child = Add<RecordingView>("c", root->GetSceneObject());
    root->OnShowView(nullptr);
    log.clear();
    bool linkedDuringHide = false;
    child->onHide = [&] { linkedDuringHide = root->IsViewBehaviorLinked(child); };

    engine::Object::DestroyImmediate(child->GetSceneObject());
    EXPECT_EQ(log, (EventLog{"OnHide:c"}));
    // The hide must come before the unlinking, so that a hook can still reach its parent.
    // Destroying the child leaves the root shown, which is why the log holds no OnHide:root.
    EXPECT_TRUE(linkedDuringHide);
    EXPECT_TRUE(root->LinkedChildren()->empty());
}

TEST_F(ShowHideTreeTest, AViewStaysLinkedWhileAnyOfItsParentsHoldsIt) {
    auto* first = Add<RecordingParent>("first");
    auto* second = Add<RecordingParent>("second");
    auto* view = Add<RecordingView>("v", nullptr, ViewBehaviourLinkType::Manual);
    first->LinkViewBehavior(view);
    second->LinkViewBehavior(view);
    // Holders are counted once per parent. Through the test the number runs 1, 2, still 2 here, 1
    // after the first unlink, still 1 after the repeated one, 0 when second is destroyed and 1
    // after the last link. Counting repeats would make IsLinked wrong in either direction.
    first->LinkViewBehavior(view); // held already: no second link
    EXPECT_TRUE(view->IsLinked());

    first->UnlinkViewBehavior(view);
    EXPECT_TRUE(view->IsLinked()) << "the second parent still holds it";
    first->UnlinkViewBehavior(view); // not held: nothing
    EXPECT_TRUE(view->IsLinked());
    engine::Object::DestroyImmediate(second);
    EXPECT_FALSE(view->IsLinked());
    first->LinkViewBehavior(view);
    EXPECT_TRUE(view->IsLinked());
}

TEST_F(ShowHideTreeTest, ADestroyedParentHidesAndUnlinksItsChildrenWithoutDestroyingThem) {
    auto* root = Add<RecordingParent>("root");
    auto* a = Add<RecordingView>("a", nullptr, ViewBehaviourLinkType::Manual);
    auto* b = Add<RecordingView>("b", nullptr, ViewBehaviourLinkType::Manual);
    root->LinkViewBehavior(a);
    root->LinkViewBehavior(b);
    root->OnShowView(nullptr);
    log.clear();

    // Only the parent component is destroyed. The views sit on objects of their own and live on,
    // but they must not keep a pointer to it, neither as a link nor as an event receiver.
    engine::Object::DestroyImmediate(root);
    EXPECT_EQ(log, (EventLog{"OnHide:a", "OnHide:b", "OnHide:root"}));
    for (auto* v : {a, b}) {
        EXPECT_FALSE(v->IsDestroyed());
        EXPECT_FALSE(v->IsLinked());
        EXPECT_EQ(v->GetShowState(), Hidden);
        EXPECT_TRUE(v->OnGameEvent().Empty());
    }
}

TEST_F(ShowHideTreeTest, AHookThatThrowsReachesTheCallerAndLeavesTheParentReadyForLaterLinks) {
    auto* root = Add<RecordingParent>("root");
    auto* a = Add<RecordingView>("a", root->GetSceneObject());
    // The recorder logs the entry before it runs this extra work, so the throw comes in the middle
    // of the root's round over its children.
    a->onShow = [] { throw std::runtime_error("hook failed"); };
    EXPECT_THROW(root->OnShowView(nullptr), std::runtime_error);

    // The propagation was cut short, but a later link to the parent still takes its state.
    auto* late = Add<RecordingView>("late", nullptr, ViewBehaviourLinkType::Manual);
    root->LinkViewBehavior(late);
    // Had the root still counted itself as busy with its show, the link would have been made
    // without a state, as for a link from within its own hook, and late would be Undefined.
    EXPECT_EQ(late->GetShowState(), Shown);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
