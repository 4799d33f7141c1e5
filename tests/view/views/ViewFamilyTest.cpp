/*
 * Sends show and hide requests from a parent to views that drive a component of their own object,
 * and to one that drives a list. AddMember builds a component with its view and returns them with
 * their types erased, so that a table of factories can run one test over many pairs. The onShow
 * and onHide callbacks read the component's state at the moment the view shows or hides, which
 * tells whether it was switched before or after. Other tests cover ignored visibility, late
 * components, the canvas group and the particle system.
 */
#include "tests/view/behaviours/RecordingViews.h"

#include "view/views/ViewAnimationBehaviour.h"
#include "view/views/ViewAnimatorBehaviour.h"
#include "view/views/ViewCanvasGroupBehaviour.h"
#include "view/views/ViewParticleSystemBehaviour.h"
#include "view/views/ViewParticlesBehaviour.h"
#include "view/views/ViewRectMask2DBehaviour.h"
#include "view/views/ViewRichTextBehaviour.h"
#include "view/views/ViewTrailRendererBehaviour.h"
#include "view/views/ViewUniversalBehaviour.h"

#include "engine/core/ConstructionBatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A member view and the component it drives, both on one new object.
struct Member {
    // Held by base pointer, so a test that needs a setting of the concrete view has to cast back
    // to the type it gave to AddMember.
    ABaseViewBehaviour* view = nullptr;
    engine::Behaviour* component = nullptr;
    // Points into the recording view, whose concrete type is lost here, so it is valid for as long
    // as that view lives.
    std::function<void()>* onShow = nullptr;
    std::function<void()>* onHide = nullptr;
};

// The component is added first, so that the view takes it when created.
template <class View, class Driven>
Member AddMember(engine::SceneObject* object, engine::test::EventLog& log) {
    engine::ConstructionBatch batch;
    auto* component = object->AddComponent<Driven>();
    // The view takes its object's name, which is why its log entries read OnShow:member.
    auto* view = object->AddComponent<Recording<View>>(object->Name(), log);
    return {view, component, &view->onShow, &view->onHide};
}

using MemberFactory = Member (*)(engine::SceneObject*, engine::test::EventLog&);

class ViewFamilyTest : public ViewTest {
protected:
    engine::SceneObject* Under(engine::SceneObject* parent) { return Object("member", parent); }
};

TEST_F(ViewFamilyTest, EachComponentFollowsTheParentsRequestsAndIsSwitchedBeforeTheViewShowsOrHides) {
    const std::pair<const char*, MemberFactory> cases[] = {
        {"animation", &AddMember<ViewAnimationBehaviour, engine::Animation>},
        {"animator", &AddMember<ViewAnimatorBehaviour, engine::Animator>},
        {"particles", &AddMember<ViewParticlesBehaviour, engine::UIParticleSystem>},
        {"mask", &AddMember<ViewRectMask2DBehaviour, engine::RectMask2D>},
        {"label", &AddMember<ViewRichTextBehaviour, engine::RichTextLabel>},
        {"trail", &AddMember<ViewTrailRendererBehaviour, engine::TrailRenderer>},
    };
    for (const auto& [name, add] : cases) {
        SCOPED_TRACE(name);
        auto* root = Add<RecordingParent>("root");
        const Member m = add(Under(root->GetSceneObject()), log);
        // Starts disabled, so that the show has something to switch on.
        m.component->SetEnabled(false);
        // Both flags start at the opposite of the expected value, so a callback that does not run
        // fails the test.
        bool enabledAtShow = false, enabledAtHide = true;
        *m.onShow = [&] { enabledAtShow = m.component->Enabled(); };
        *m.onHide = [&] { enabledAtHide = m.component->Enabled(); };

        root->OnShowView(nullptr);
        EXPECT_TRUE(enabledAtShow);
        root->OnHideView(nullptr);
        EXPECT_FALSE(enabledAtHide);
        EXPECT_FALSE(m.component->Enabled());

        // The request counts, not the view's own state: forced hidden, it still switches on.
        m.view->SetForceHidden(true);
        root->OnShowView(nullptr);
        EXPECT_TRUE(m.component->Enabled());
        EXPECT_EQ(m.view->GetShowState(), ShowState::Hidden);
    }
}

TEST_F(ViewFamilyTest, AComponentAddedAfterTheViewIsTakenAtTheNextRequest) {
    auto* root = Add<RecordingParent>("root");
    auto* view = Add<Recording<ViewRectMask2DBehaviour>>("mask", root->GetSceneObject());
    // The view was created with nothing to drive, so it has to look for its component again when a
    // request comes.
    auto* mask = view->GetSceneObject()->AddComponent<engine::RectMask2D>();
    mask->SetEnabled(false);
    root->OnShowView(nullptr);
    EXPECT_TRUE(mask->Enabled());
    EXPECT_EQ(view->DrivenComponent(), mask);
}

TEST_F(ViewFamilyTest, IgnoringVisibilityLeavesTheAnimatorAndTheParticlesAsTheyAre) {
    auto* root = Add<RecordingParent>("root");
    const Member animator = AddMember<ViewAnimatorBehaviour, engine::Animator>(Under(root->GetSceneObject()), log);
    const Member particles =
        AddMember<ViewParticlesBehaviour, engine::UIParticleSystem>(Under(root->GetSceneObject()), log);
    static_cast<ViewAnimatorBehaviour*>(animator.view)->IgnoreViewVisibility = true;
    static_cast<ViewParticlesBehaviour*>(particles.view)->IgnoreViewVisibility = true;

    root->OnShowView(nullptr);
    root->OnHideView(nullptr);
    // Both components were enabled before the show, and the hide passes them by. The animator's
    // view still goes through the hide itself, as its state below tells.
    EXPECT_TRUE(animator.component->Enabled());
    EXPECT_TRUE(particles.component->Enabled());
    EXPECT_EQ(animator.view->GetShowState(), ShowState::Hidden);
}

TEST_F(ViewFamilyTest, TheCanvasGroupShowsWithItsInputSettingsAndHidesWithoutInput) {
    auto* root = Add<RecordingParent>("root");
    const Member m = AddMember<ViewCanvasGroupBehaviour, engine::CanvasGroup>(Under(root->GetSceneObject()), log);
    // Set before the show, which applies it to the group. Raycasts have a setting of their own and
    // stay on while shown.
    static_cast<ViewCanvasGroupBehaviour*>(m.view)->_interactable = false;
    auto* group = static_cast<engine::CanvasGroup*>(m.component);

    root->OnShowView(nullptr);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());

    // Hiding sets alpha to 0 and turns off both kinds of input, including the raycasts that were
    // on until now.
    root->OnHideView(nullptr);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
}

TEST_F(ViewFamilyTest, TheParticleSystemIsOnlyTaken) {
    auto* root = Add<RecordingParent>("root");
    const Member m = AddMember<ViewParticleSystemBehaviour, engine::ParticleSystem>(Under(root->GetSceneObject()), log);
    root->OnShowView(nullptr);
    root->OnHideView(nullptr);
    // Still enabled after the hide, unlike the components in the table above: this view finds its
    // system but leaves the enabled state alone.
    EXPECT_TRUE(m.component->Enabled());
    EXPECT_EQ(static_cast<ViewParticleSystemBehaviour*>(m.view)->DrivenComponent(), m.component);
    EXPECT_EQ(Only("OnShow:member"), (EventLog{"OnShow:member"}));
}

TEST_F(ViewFamilyTest, TheUniversalViewSwitchesItsListInOrderAfterItsOwnShowAndHide) {
    auto* root = Add<RecordingParent>("root");
    auto* view = Add<Recording<ViewUniversalBehaviour>>("universal", root->GetSceneObject());
    // Neither object is placed under the root, so the switching seen below comes from the list.
    auto* first = Object("first")->AddComponent<engine::RectMask2D>();
    auto* second = Object("second")->AddComponent<engine::CanvasGroup>();
    // The null entry has to be stepped over, since second comes after it and is checked as well.
    view->ComponentsToDisable = {first, nullptr, second};
    first->SetEnabled(false);
    // The reverse of the table test: the list is switched after the view's own callback, so first
    // is still off in onShow and second still on in onHide. The flags again start at the opposite
    // values.
    bool enabledAtShow = true, enabledAtHide = false;
    view->onShow = [&] { enabledAtShow = first->Enabled(); };
    view->onHide = [&] { enabledAtHide = second->Enabled(); };

    root->OnShowView(nullptr);
    EXPECT_FALSE(enabledAtShow);
    EXPECT_TRUE(first->Enabled() && second->Enabled());
    root->OnHideView(nullptr);
    EXPECT_TRUE(enabledAtHide);
    EXPECT_FALSE(first->Enabled() || second->Enabled());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
