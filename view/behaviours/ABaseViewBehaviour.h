#pragma once
// A view of the show/hide tree. A view is Shown only while its parent view has shown it
// (IsViewVisible), its scene object is active in the hierarchy and it is not forced hidden; each change
// of that state runs OnShow or OnHide once, and a request for the state it is in runs nothing.
// Subclasses do their visible work in OnShow and OnHide and call the base first.

#include "view/behaviours/EventBehaviour.h"
#include "view/behaviours/IParentViewBehaviour.h"
#include "view/behaviours/IRootParentBehaviour.h"
#include "view/behaviours/ObjectValue.h"
#include "view/behaviours/ShowState.h"
#include "view/behaviours/ViewBehaviourParentType.h"

#include "base/runtime/CallbackList.h"
#include "engine/assets/InvalidCastException.h"

#include <string_view>

namespace quarnis {

class BaseParentViewBehaviour;
class DelayToken;

class ABaseViewBehaviour : public EventBehaviour {
public:
    using DestroyedEvent = base::runtime::CallbackList<void(ABaseViewBehaviour&)>;

    static constexpr std::string_view UNLINK_VIEW_REQUEST_EVENT = "__VIEW_UNLINK__";

    bool IsViewVisible() const { return _isViewVisible; }
    // Only stores; OnShowView and OnHideView set it and apply it.
    void SetIsViewVisible(bool visible) { _isViewVisible = visible; }
    ShowState GetShowState() const { return _showState; }
    bool IsVisible() const { return _showState == ShowState::Shown; }
    bool ForceHide() const { return _forceHide; }
    void SetForceHide(bool hidden) { SetForceHidden(hidden); }
    void SetForceHidden(bool hidden);
    // While at least one parent holds the view: each parent links and unlinks it once.
    bool IsLinked() const { return _linkCount > 0; }
    // Raised first when the view is destroyed; parents drop their link on it.
    DestroyedEvent& OnDestroyed() { return _onDestroyed; }

    // True for a parent that may spread its children's work over several calls.
    virtual bool IsExecutionDelayed() const { return false; }

    virtual void OnShowView(BaseParentViewBehaviour* parentView);
    virtual void OnHideView(BaseParentViewBehaviour* parentView);
    // The time-sliced forms; a plain view completes at once.
    virtual void OnShowView(BaseParentViewBehaviour* parentView, DelayToken& token, bool& completed);
    virtual void OnHideView(BaseParentViewBehaviour* parentView, DelayToken& token, bool& completed);

    virtual void OnLinked(IParentViewBehaviour* parentViewBehaviour);
    virtual void OnUnlinked();

    // Asks every parent to unlink this view.
    void UnlinkFromParentBehaviour();

    // The nearest parent view (Immediate) or root (Root) from this view's own object upward, inactive
    // objects and disabled components included; the exclusive form starts at the parent object.
    IParentViewBehaviour* GetParentViewBehaviour(ViewBehaviourParentType parentType) const;
    IParentViewBehaviour* GetParentViewBehaviourExclusive(ViewBehaviourParentType parentType) const;
    bool FindAndLinkToParentBehaviour(ViewBehaviourParentType parentType);
    bool FindAndLinkToParentBehaviourExclusive(ViewBehaviourParentType parentType);

    // The nearest root from the own object upward, or null; a root that is not a T is
    // engine::InvalidCastException.
    template <class T>
    T* GetRootParentViewBehaviour() const {
        IRootParentBehaviour* root = FindRoot(false);
        if (root == nullptr) return nullptr;
        T* typed = dynamic_cast<T*>(root);
        if (typed == nullptr) throw engine::InvalidCastException("Specified cast is not valid.");
        return typed;
    }

protected:
    ABaseViewBehaviour() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnShowInternal();
    virtual void OnHideInternal();
    virtual void OnShow() {}
    virtual void OnHide() {}

    // desired is Shown or Hidden: applied only when it is what the view may be and not what it is.
    void UpdateVisibility(ShowState desired);
    // After a move: unlinks from every parent when none is found above (the exclusive search starts at
    // the parent object), links to the one found when not linked to it already.
    void RelinkToParent(ViewBehaviourParentType parentType, bool exclusive);

private:
    IRootParentBehaviour* FindRoot(bool exclusive) const;
    IParentViewBehaviour* FindParent(ViewBehaviourParentType parentType, bool exclusive) const;

    DestroyedEvent _onDestroyed;
    ShowState _showState = ShowState::Undefined;
    bool _isViewVisible = false;
    bool _forceHide = false;
    int _linkCount = 0;
};

} // namespace quarnis
