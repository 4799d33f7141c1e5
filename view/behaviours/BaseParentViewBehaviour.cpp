/*
 * Carries a parent's visibility changes to an ordered list of linked views, in two ways. The plain
 * way runs from ChangeVisibility through UpdateVisibility to Propagate and finishes in one call;
 * the sliced way asks a DelayToken before each child and resumes on a later call. Both use
 * _currentIndex as their position and _stateChangeInProgress to tell the linking code that a
 * change is under way. Children leave the list through an unlink, their own destruction or that of
 * this view.
 */
#include "view/behaviours/BaseParentViewBehaviour.h"

#include "view/behaviours/DelayToken.h"

#include "core/extensions/SceneObjectExtensions.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(BaseParentViewBehaviour, "Vanto.UI.BaseParentViewBehaviour", "Vanto", ABaseViewBehaviour);

namespace {
using DestroyedHandler = base::runtime::Delegate<void(ABaseViewBehaviour&)>;

// Clears a flag on every way out, a throwing hook included.
struct FlagScope {
    bool& flag;
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
    // Not copyable, since the destructor of a copy would clear the flag while the first scope is
    // still running.
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
};
} // namespace

// The list exists from construction on, so an empty list means no children, while a null one means
// that OnDestroy has taken it.
BaseParentViewBehaviour::BaseParentViewBehaviour() : _linkedChildren(std::make_unique<ViewList>()) {
    _linkedChildren->reserve(8);
}

void BaseParentViewBehaviour::Awake() { Init(); }

void BaseParentViewBehaviour::Init() {
    if (_initialised) return;
    _initialised = true;
    if (_manualChildViewBehaviours.empty()) return;
    // Moved out before any linking, so a hook run by a link cannot change the list being walked
    // below.
    ViewList manual = std::move(_manualChildViewBehaviours);
    _manualChildViewBehaviours.clear();
    auto linked = std::make_unique<ViewList>();
    // Leaves room for ten later links without reallocation: 3 manual children reserve 13 places.
    linked->reserve(manual.size() + 10);
    _linkedChildren = std::move(linked);
    for (const auto& child : manual) {
        if (ABaseViewBehaviour* view = child.Get()) LinkViewBehaviorInternal(view);
    }
}

// A link may arrive before Awake; running Init first puts the manual children ahead of it in link
// order.
bool BaseParentViewBehaviour::LinkViewBehavior(ABaseViewBehaviour* view) {
    if (!_initialised) Init();
    return LinkViewBehaviorInternal(view);
}

bool BaseParentViewBehaviour::LinkViewBehaviorInternal(ABaseViewBehaviour* view) {
    // A parent view never links to itself, nor after its destruction.
    if (view == nullptr || view == this || !_linkedChildren) return false;
    // True is returned just for a view that was linked before; a new link and a refused view both
    // give false.
    if (IsViewBehaviorLinked(view)) return true;
    AddChildBehaviour(view);
    _linkedChildren->push_back(view);
    // UnlinkViewBehavior and OnDestroy remove this handler with an identical binding, so the three
    // must stay alike.
    view->OnDestroyed().Add(DestroyedHandler::Bind(this, &BaseParentViewBehaviour::OnChildDestroyed));
    view->OnLinked(this);
    if (_stateChangeInProgress) return false;
    BaseParentViewBehaviour* p = SceneObjectExtensions::GetComponentInParents<BaseParentViewBehaviour>(this);
    if (GetShowState() == ShowState::Shown) view->OnShowView(p);
    if (GetShowState() == ShowState::Hidden) view->OnHideView(p);
    return false;
}

// Unlinking does not hide the view: one that was Shown keeps that state until something else
// changes it.
bool BaseParentViewBehaviour::UnlinkViewBehavior(ABaseViewBehaviour* view) {
    if (view == nullptr || !IsViewBehaviorLinked(view)) return false;
    view->OnDestroyed().Remove(DestroyedHandler::Bind(this, &BaseParentViewBehaviour::OnChildDestroyed));
    // The result of find needs no test, because the check at the top has proved that the view is
    // in the list.
    _linkedChildren->erase(std::find(_linkedChildren->begin(), _linkedChildren->end(), view));
    RemoveChildBehaviour(view);
    view->OnUnlinked();
    return true;
}

bool BaseParentViewBehaviour::IsViewBehaviorLinked(const ABaseViewBehaviour* view) const {
    return view != nullptr && _linkedChildren &&
           std::find(_linkedChildren->begin(), _linkedChildren->end(), view) != _linkedChildren->end();
}

// Hidden first, while still linked. That clears IsViewVisible, so the child's own OnDestroy does
// not hide it a second time.
void BaseParentViewBehaviour::OnChildDestroyed(ABaseViewBehaviour& child) {
    if (child.IsViewVisible()) child.OnHideView(this);
    UnlinkViewBehavior(&child);
}

void BaseParentViewBehaviour::OnShowView(BaseParentViewBehaviour* parentView) { ChangeVisibility(true, parentView); }

void BaseParentViewBehaviour::OnHideView(BaseParentViewBehaviour* parentView) { ChangeVisibility(false, parentView); }

void BaseParentViewBehaviour::ChangeVisibility(bool show, BaseParentViewBehaviour* parentView) {
    // Without children there is nothing to walk, so the plain view's behaviour is enough and the
    // progress flag stays untouched.
    if (!_linkedChildren || _linkedChildren->empty()) {
        if (show) {
            ABaseViewBehaviour::OnShowView(parentView);
        } else {
            ABaseViewBehaviour::OnHideView(parentView);
        }
        return;
    }
    SetIsViewVisible(show);
    FlagScope inProgress(_stateChangeInProgress);
    // Children are reached only if the state really changes: a show request to a parent already
    // Shown, or to one forced hidden, stops in UpdateVisibility and calls no child.
    UpdateVisibility(show ? ShowState::Shown : ShowState::Hidden);
}

void BaseParentViewBehaviour::OnShowInternal() {
    // The children are given this view as their parent, not the one that showed this view.
    Propagate(true, this);
    OnShow();
}

void BaseParentViewBehaviour::OnHideInternal() {
    Propagate(false, this);
    OnHide();
}

void BaseParentViewBehaviour::Propagate(bool show, BaseParentViewBehaviour* parentView) {
    // The count is read again at every turn: a hook may link or unlink views.
    for (_currentIndex = 0; _linkedChildren && _currentIndex < static_cast<int>(_linkedChildren->size());
         ++_currentIndex) {
        ABaseViewBehaviour* child = (*_linkedChildren)[static_cast<std::size_t>(_currentIndex)].Get();
        // A child destroyed without being unlinked leaves a reference that yields null.
        if (child == nullptr) continue;
        if (show) {
            child->OnShowView(parentView);
        } else {
            child->OnHideView(parentView);
        }
    }
}

void BaseParentViewBehaviour::OnShowView(BaseParentViewBehaviour* parentView, DelayToken& token, bool& completed) {
    PropagateSliced(true, parentView, token, completed);
}

void BaseParentViewBehaviour::OnHideView(BaseParentViewBehaviour* parentView, DelayToken& token, bool& completed) {
    PropagateSliced(false, parentView, token, completed);
}

// Walks the children alone; this view's own state and hooks are not changed here. With five
// children and a token that allows two per call, the first call handles indexes 0 and 1 and
// returns with _currentIndex at 2, the second handles 2 and 3, and the third handles 4 and sets
// completed.
void BaseParentViewBehaviour::PropagateSliced(bool show, BaseParentViewBehaviour* parentView, DelayToken& token,
                                              bool& completed) {
    if (!_linkedChildren || _linkedChildren->empty()) {
        completed = true;
        return;
    }
    completed = false;
    // A token other than the remembered one means a new walk, so the position goes back to the
    // first child.
    if (_currentToken != token.Identity()) {
        _currentToken = token.Identity();
        _currentIndex = 0;
    }
    _stateChangeInProgress = true;
    try {
        while (_linkedChildren && _currentIndex < static_cast<int>(_linkedChildren->size())) {
            if (!token.ShouldExecute()) {
                _stateChangeInProgress = false;
                return;
            }
            ABaseViewBehaviour* child = (*_linkedChildren)[static_cast<std::size_t>(_currentIndex)].Get();
            // A delayed child gets the same token and keeps its own position, so a nested tree
            // resumes at each level where it stopped.
            if (child != nullptr && child->IsExecutionDelayed()) {
                bool childCompleted = false;
                if (show) {
                    child->OnShowView(parentView, token, childCompleted);
                } else {
                    child->OnHideView(parentView, token, childCompleted);
                }
                // Not advanced: the budget check ends this call, and the next call resumes the child.
                if (!childCompleted) continue;
            } else if (child != nullptr) {
                if (show) {
                    child->OnShowView(parentView);
                } else {
                    child->OnHideView(parentView);
                }
                // Charged for plain children only; a delayed child charges the token for its own
                // children in its own walk.
                token.DecrementForcedExecutions();
            }
            ++_currentIndex;
        }
    } catch (...) {
        // The next call starts over rather than resuming past a child that failed.
        _currentToken = 0;
        _stateChangeInProgress = false;
        throw;
    }
    // Forgetting the token makes a later walk start at the first child, even with the same token.
    _currentToken = 0;
    completed = true;
    _stateChangeInProgress = false;
}

void BaseParentViewBehaviour::SendGameEvent_Internal(std::string_view eventID, const ObjectValue& param) {
    // Handled here and not passed on to the base. A view this parent does not hold is ignored by
    // UnlinkViewBehavior.
    if (eventID == UNLINK_VIEW_REQUEST_EVENT) {
        UnlinkViewBehavior(param.Cast<ABaseViewBehaviour>());
        return;
    }
    EventBehaviour::SendGameEvent_Internal(eventID, param);
}

void BaseParentViewBehaviour::OnDestroy() {
    // Runs while the list is still in place, so a hide caused by this view's destruction reaches
    // the children through the usual walk.
    ABaseViewBehaviour::OnDestroy();
    if (!_linkedChildren) return;
    // Taken first: the children's hooks must not walk a list that is being dropped.
    std::unique_ptr<ViewList> children = std::move(_linkedChildren);
    for (const auto& entry : *children) {
        ABaseViewBehaviour* child = entry.Get();
        if (child == nullptr) continue;
        // A child that is already Hidden runs no hook again, as UpdateVisibility drops a request
        // for the current state.
        child->OnHideView(this);
        // Without this removal, a child that outlives this view would call into a destroyed parent
        // when its own end comes.
        child->OnDestroyed().Remove(DestroyedHandler::Bind(this, &BaseParentViewBehaviour::OnChildDestroyed));
        child->OnUnlinked();
    }
}

} // namespace quarnis
