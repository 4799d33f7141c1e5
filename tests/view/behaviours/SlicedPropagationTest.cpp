/*
 * Checks showing and hiding that is spread over several calls by a DelayToken. The token limits
 * the work of one call and remembers where it stopped, and the completed flag tells the caller
 * whether to call again. Going on takes the same token with a new allowance, while a different
 * token starts from the first child. Nested parents draw on the same token, and a hook that throws
 * must wipe the stored position.
 */
#include "tests/view/behaviours/RecordingViews.h"

#include "view/behaviours/DelayToken.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using enum ShowState;

// Headless real time stands still within a frame: with no time budget only the forced count works.
class SlicedPropagationTest : public ViewTest {
protected:
    RecordingParent* root = nullptr;
    // Build appends here and replaces root, so a test that builds more than once has to clear the
    // list first or it would count views of the earlier tree.
    std::vector<RecordingView*> children;

    void Build(int count) {
        root = Add<RecordingParent>("root");
        for (int i = 0; i < count; ++i)
            children.push_back(Add<RecordingView>("c" + std::to_string(i), root->GetSceneObject()));
    }
    int ShownChildren() const {
        int n = 0;
        for (auto* c : children) n += c->GetShowState() == Shown ? 1 : 0;
        return n;
    }
};

TEST_F(SlicedPropagationTest, ATokenWithoutLimitCompletesInOneCall) {
    Build(3);
    auto* nested = Add<RecordingParent>("nested", root->GetSceneObject());
    children.push_back(Add<RecordingView>("deep", nested->GetSceneObject()));
    DelayToken token;
    bool completed = false;
    root->OnShowView(nullptr, token, completed);
    EXPECT_TRUE(completed);
    // Three direct children and the one under nested. The nested parent is not in the list and so
    // is not counted.
    EXPECT_EQ(ShownChildren(), 4);
}

TEST_F(SlicedPropagationTest, ForcedExecutionsBoundTheWorkOfOneCall) {
    // Pairs of allowance and children shown out of four. An allowance of 0 shows none, 2 shows two
    // and leaves the work unfinished, and 5 is more than needed, so it shows all four and
    // completes.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {5, 4}};
    for (const auto& [forced, shown] : cases) {
        children.clear();
        Build(4);
        DelayToken token(forced, 0.0f);
        // Starts as true so that the unfinished cases prove the call writes false.
        bool completed = true;
        root->OnShowView(nullptr, token, completed);
        EXPECT_EQ(ShownChildren(), shown) << forced;
        EXPECT_EQ(completed, shown == 4) << forced;
        EXPECT_EQ(root->GetShowState(), Undefined) << "the sliced form leaves the parent's own state";
    }
}

TEST_F(SlicedPropagationTest, TheSameTokenResumesWhereItStoppedAndANewOneStartsOver) {
    Build(3);
    DelayToken token(1, 0.0f);
    bool completed = false;
    root->OnShowView(nullptr, token, completed);
    EXPECT_EQ(Only("OnShow"), (EventLog{"OnShow:c0"}));
    token.RemainingForcedExecutions = 1; // the next frame's allowance
    root->OnShowView(nullptr, token, completed);
    EXPECT_EQ(Only("OnShow"), (EventLog{"OnShow:c0", "OnShow:c1"}));
    // c0 and c1 are done and c2 is still waiting. Without the stored position the second call
    // would have spent its allowance at c0 again.
    EXPECT_FALSE(completed);

    DelayToken other(5, 0.0f);
    root->OnHideView(nullptr, other, completed);
    EXPECT_TRUE(completed);
    // c2 was never shown but is hidden all the same: Undefined is not Hidden, so its hook runs
    // too.
    EXPECT_EQ(Only("OnHide"), (EventLog{"OnHide:c0", "OnHide:c1", "OnHide:c2"}));
}

TEST_F(SlicedPropagationTest, ANestedParentSpendsTheSameTokenAndIsResumed) {
    Build(1);
    auto* nested = Add<RecordingParent>("nested", root->GetSceneObject());
    auto* deep1 = Add<RecordingView>("d1", nested->GetSceneObject());
    auto* deep2 = Add<RecordingView>("d2", nested->GetSceneObject());
    DelayToken token(2, 0.0f);
    bool completed = false;
    root->OnShowView(nullptr, token, completed);
    EXPECT_FALSE(completed);
    // The allowance of 2 went to c0 and d1, so stepping into nested cost nothing by itself. The
    // stop lies inside nested, and root must report itself unfinished as well.
    EXPECT_EQ(States({children[0], deep1, deep2}), (std::vector<ShowState>{Shown, Shown, Undefined}));
    token.RemainingForcedExecutions = 1;
    root->OnShowView(nullptr, token, completed);
    // The last unit goes to d2, and the same call already reports completion; no extra empty call
    // is needed.
    EXPECT_TRUE(completed);
    EXPECT_EQ(deep2->GetShowState(), Shown);
}

TEST_F(SlicedPropagationTest, AThrowingHookClearsTheResumePoint) {
    Build(2);
    children[1]->onShow = [] { throw std::runtime_error("hook failed"); };
    DelayToken token;
    bool completed = false;
    EXPECT_THROW(root->OnShowView(nullptr, token, completed), std::runtime_error);
    // Taken away so that the full show further down does not throw again.
    children[1]->onShow = nullptr;
    log.clear();
    // The same token starts over instead of resuming past the failed child, and links are not
    // swallowed as if a propagation were still running.
    root->OnHideView(nullptr, token, completed);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Only("OnHide"), (EventLog{"OnHide:c0", "OnHide:c1"}));
    root->OnShowView(nullptr);
    auto* late = Add<RecordingView>("late", nullptr, ViewBehaviourLinkType::Manual);
    root->LinkViewBehavior(late);
    EXPECT_EQ(late->GetShowState(), Shown);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
