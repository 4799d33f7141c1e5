/*
 * Keeps the links of the event tree and passes events up along them. A link has three parts: the
 * child in the parent's list, the parent in the child's list, and the parent's bound handler in
 * the child's callback list. Adding, removing and destroying must keep these in step. An event
 * goes to the node's own handler first and, unless stopped, through the callback list into the
 * parents.
 */
#include "view/behaviours/EventBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(EventBehaviour, "Vanto.UI.EventBehaviour", "Vanto", engine::ScriptBehaviour);

bool EventBehaviour::AddChildBehaviour(EventBehaviour* child) {
    if (child == nullptr) return false;
    if (!_children) {
        _children = std::make_unique<ChildList>();
        _children->reserve(3);
    }
    // A second link would list the child twice, while removal erases only one entry.
    if (std::find(_children->begin(), _children->end(), child) != _children->end()) return false;
    child->_onGameEvent.Add(ParentHandler());
    child->_parents.push_back(this);
    _children->push_back(child);
    return true;
}

void EventBehaviour::RemoveChildBehaviour(EventBehaviour* child) {
    if (child == nullptr) return;
    // Comes before the early returns: RemoveFromParent loops until the child's parent list is
    // empty, so the entry must go even when this node does not list the child.
    child->ForgetParent(this);
    if (!_children) return;
    auto it = std::find(_children->begin(), _children->end(), child);
    if (it == _children->end()) return;
    _children->erase(it);
    child->_onGameEvent.Remove(ParentHandler());
}

void EventBehaviour::ForgetParent(const EventBehaviour* parent) {
    auto it = std::find(_parents.begin(), _parents.end(), parent);
    if (it != _parents.end()) _parents.erase(it);
}

void EventBehaviour::RemoveFromParent() {
    // The parents drop this node before the unlink event goes out: their handlers leave this node's
    // list while no invocation shares it, so the list keeps its storage and a node linked again (a
    // pooled window opened again) allocates nothing.
    while (!_parents.empty()) {
        EventBehaviour* parent = _parents.front().Get();
        if (parent == nullptr) {
            // A destroyed parent cannot be asked to unlink, so its entry is dropped here;
            // otherwise the loop would not end.
            _parents.erase(_parents.begin());
            continue;
        }
        parent->RemoveChildBehaviour(this);
    }
    _onGameEvent.Invoke(UNLINK_REQUEST_EVENT, ObjectValue(this));
}

void EventBehaviour::SendGameEvent(std::string_view eventID, const ObjectValue& param, bool skipSelfHandle) {
    if (skipSelfHandle) {
        SendGameEventSkipSelf_Internal(eventID, param);
    } else {
        SendGameEvent_Internal(eventID, param);
    }
}

void EventBehaviour::SendGameEventSkipSelf_Internal(std::string_view eventID, const ObjectValue& param) {
    _onGameEvent.Invoke(eventID, param);
}

void EventBehaviour::SendGameEvent_Internal(std::string_view eventID, const ObjectValue& param) {
    if (eventID == UNLINK_REQUEST_EVENT) {
        RemoveChildBehaviour(param.Cast<EventBehaviour>());
        return;
    }
    bool stop = false;
    HandleGameEvent(eventID, stop, param);
    if (!stop) _onGameEvent.Invoke(eventID, param);
}

void EventBehaviour::HandleGameEvent(std::string_view eventID, bool& stopPropagation, const ObjectValue& param) {
    (void)eventID;
    (void)param;
    stopPropagation = false;
}

void EventBehaviour::OnDestroy() {
    RemoveFromParent();
    if (_children) {
        // A copy: nothing here may change the list being walked.
        const ChildList children = *_children;
        for (const auto& child : children) {
            if (EventBehaviour* c = child.Get()) {
                c->ForgetParent(this);
                // The child may outlive this node, and a handler bound to this node must not stay
                // in its list.
                c->_onGameEvent.Remove(ParentHandler());
            }
        }
    }
    _children.reset();
    _onGameEvent.Clear();
}

} // namespace quarnis
