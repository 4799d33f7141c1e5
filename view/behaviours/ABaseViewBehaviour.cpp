/*
 * Keeps the inputs that decide whether one view is shown and runs its hooks when the outcome
 * changes. Calls from the parent, enabling, disabling and the force flag all end in
 * UpdateVisibility, which grants the requested state only if the inputs agree. Linking goes
 * upward: the view searches for a parent and hands itself over, and the parent reports back
 * through OnLinked and OnUnlinked, which keep a count.
 */
#include "view/behaviours/ABaseViewBehaviour.h"

#include "view/behaviours/BaseParentViewBehaviour.h"
#include "view/behaviours/DelayToken.h"

#include "core/extensions/SceneObjectExtensions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ABaseViewBehaviour, "Vanto.UI.ABaseViewBehaviour", "Vanto", EventBehaviour);

// Lifting the force merely asks for Shown: a view whose parent has not shown it, or whose object
// is inactive, stays hidden.
void ABaseViewBehaviour::SetForceHidden(bool hidden) {
    _forceHide = hidden;
    UpdateVisibility(hidden ? ShowState::Hidden : ShowState::Shown);
}

void ABaseViewBehaviour::OnShowView(BaseParentViewBehaviour* parentView) {
    (void)parentView;
    // Stored before the request, because UpdateVisibility reads it; with the old value the request
    // would be refused.
    _isViewVisible = true;
    UpdateVisibility(ShowState::Shown);
}

void ABaseViewBehaviour::OnHideView(BaseParentViewBehaviour* parentView) {
    (void)parentView;
    _isViewVisible = false;
    UpdateVisibility(ShowState::Hidden);
}

// Ends in the virtual plain form, so a subclass that overrides just that one is served by both.
// The token is neither asked nor charged.
void ABaseViewBehaviour::OnShowView(BaseParentViewBehaviour* parentView, DelayToken& token, bool& completed) {
    (void)token;
    completed = true;
    OnShowView(parentView);
}

void ABaseViewBehaviour::OnHideView(BaseParentViewBehaviour* parentView, DelayToken& token, bool& completed) {
    (void)token;
    completed = true;
    OnHideView(parentView);
}

void ABaseViewBehaviour::OnLinked(IParentViewBehaviour* parentViewBehaviour) {
    (void)parentViewBehaviour;
    ++_linkCount;
}

void ABaseViewBehaviour::OnUnlinked() {
    // With two parents the count is 2, and one unlink leaves 1, so the view still counts as
    // linked. It never drops below 0.
    if (_linkCount > 0) --_linkCount;
}

void ABaseViewBehaviour::UnlinkFromParentBehaviour() {
    // The view travels as the event's parameter; a parent that receives the request without
    // holding this view ignores it.
    OnGameEvent().Invoke(UNLINK_VIEW_REQUEST_EVENT, ObjectValue(this));
}

IRootParentBehaviour* ABaseViewBehaviour::FindRoot(bool exclusive) const {
    return exclusive ? SceneObjectExtensions::GetComponentInParentsExclusive<IRootParentBehaviour>(this)
                     : SceneObjectExtensions::GetComponentInParents<IRootParentBehaviour>(this);
}

IParentViewBehaviour* ABaseViewBehaviour::FindParent(ViewBehaviourParentType parentType, bool exclusive) const {
    if (parentType == ViewBehaviourParentType::Root) return FindRoot(exclusive);
    return exclusive ? SceneObjectExtensions::GetComponentInParentsExclusive<IParentViewBehaviour>(this)
                     : SceneObjectExtensions::GetComponentInParents<IParentViewBehaviour>(this);
}

IParentViewBehaviour* ABaseViewBehaviour::GetParentViewBehaviour(ViewBehaviourParentType parentType) const {
    return FindParent(parentType, false);
}

IParentViewBehaviour* ABaseViewBehaviour::GetParentViewBehaviourExclusive(ViewBehaviourParentType parentType) const {
    return FindParent(parentType, true);
}

// True means that a parent was found, whether or not the view was linked to it before.
bool ABaseViewBehaviour::FindAndLinkToParentBehaviour(ViewBehaviourParentType parentType) {
    IParentViewBehaviour* parent = GetParentViewBehaviour(parentType);
    if (parent == nullptr) return false;
    parent->LinkViewBehavior(this);
    return true;
}

bool ABaseViewBehaviour::FindAndLinkToParentBehaviourExclusive(ViewBehaviourParentType parentType) {
    IParentViewBehaviour* parent = GetParentViewBehaviourExclusive(parentType);
    if (parent == nullptr) return false;
    parent->LinkViewBehavior(this);
    return true;
}

void ABaseViewBehaviour::RelinkToParent(ViewBehaviourParentType parentType, bool exclusive) {
    IParentViewBehaviour* parent = FindParent(parentType, exclusive);
    if (parent == nullptr) {
        UnlinkFromParentBehaviour();
        return;
    }
    // Leaving an existing link alone keeps the view's place in the parent's order; unlinking and
    // linking again would move it to the end.
    if (parent->IsViewBehaviorLinked(this)) return;
    UnlinkFromParentBehaviour();
    parent->LinkViewBehavior(this);
}

void ABaseViewBehaviour::OnEnable() { UpdateVisibility(ShowState::Shown); }

void ABaseViewBehaviour::OnDisable() { UpdateVisibility(ShowState::Hidden); }

void ABaseViewBehaviour::OnDestroy() {
    // A parent reacting to this event hides the view and clears IsViewVisible, so the hide below
    // is left for a view that was shown and that no parent has hidden by now.
    _onDestroyed.Invoke(*this);
    if (_isViewVisible) OnHideView(nullptr);
    EventBehaviour::OnDestroy();
}

void ABaseViewBehaviour::OnShowInternal() { OnShow(); }

void ABaseViewBehaviour::OnHideInternal() { OnHide(); }

void ABaseViewBehaviour::UpdateVisibility(ShowState desired) {
    const bool canShow = _isViewVisible && GetSceneObject()->ActiveInHierarchy() && !_forceHide;
    const ShowState actual = canShow ? ShowState::Shown : ShowState::Hidden;
    // Drops requests the inputs do not support: Shown with _forceHide set gives actual Hidden, and
    // nothing runs. The initial Undefined differs from both states, so a first Hidden request does
    // run the hide hook.
    if (desired != actual || desired == _showState) return;
    // Stored before the hook, so a hook that asks for the same state again returns at once instead
    // of recursing.
    _showState = desired;
    if (desired == ShowState::Shown) {
        OnShowInternal();
    } else {
        OnHideInternal();
    }
}

} // namespace quarnis
