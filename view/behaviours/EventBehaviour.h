#pragma once
// A node of the game-event tree. A game event sent by a node is handled by that node, then by each of
// its parents in turn, until one stops it. A node knows its children; each child holds, in
// OnGameEvent, the SendGameEvent_Internal of every parent it is bound to, so it may have several.

#include "view/behaviours/GameEventAction.h"
#include "view/behaviours/ObjectValue.h"

#include "base/runtime/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quarnis {

class EventBehaviour : public engine::ScriptBehaviour {
public:
    using GameEventList = base::runtime::CallbackList<void(std::string_view, const ObjectValue&)>;
    using ChildList = std::vector<engine::Ref<EventBehaviour>>;

    static constexpr std::string_view UNLINK_REQUEST_EVENT = "__UNLINK__";

    // Null until the first child is added, and again after destruction.
    const ChildList* ChildEventBehaviors() const { return _children.get(); }
    // The parents' handlers this node passes its events to.
    GameEventList& OnGameEvent() { return _onGameEvent; }

    // False when the child is there already.
    bool AddChildBehaviour(EventBehaviour* child);
    void RemoveChildBehaviour(EventBehaviour* child);
    // Asks every parent to drop this node.
    void RemoveFromParent();

    void SendGameEvent(std::string_view eventID, const ObjectValue& param = {}, bool skipSelfHandle = false);
    // Straight to the parents, past this node's own handler.
    void SendGameEventSkipSelf_Internal(std::string_view eventID, const ObjectValue& param);

    // "__UNLINK__" removes its parameter (an EventBehaviour; anything else is engine::InvalidCastException)
    // as a child and goes no further; any other event is handled here, then passed on unless stopped.
    virtual void SendGameEvent_Internal(std::string_view eventID, const ObjectValue& param);

    template <class T>
    T* GetLastChildBehaviourOfType() const {
        return GetLastChildBehaviourOfType<T>(this);
    }
    template <class T>
    static T* GetLastChildBehaviourOfType(const EventBehaviour* node) {
        if (node == nullptr || !node->_children) return nullptr;
        for (auto it = node->_children->rbegin(); it != node->_children->rend(); ++it) {
            if (T* typed = dynamic_cast<T*>(it->Get())) return typed;
        }
        return nullptr;
    }

    // No designer data of its own.
    template <class V>
    void Fields(V& v) {
        (void)v;
    }

protected:
    void OnDestroy() override;
    // Whether this node handled the event so that its parents never see it; the base stops nothing.
    virtual void HandleGameEvent(std::string_view eventID, bool& stopPropagation, const ObjectValue& param);

private:
    GameEventAction ParentHandler() { return GameEventAction::Bind(this, &EventBehaviour::SendGameEvent_Internal); }
    void ForgetParent(const EventBehaviour* parent);

    std::unique_ptr<ChildList> _children;
    // The nodes whose handler is in _onGameEvent, in order of linking.
    ChildList _parents;
    GameEventList _onGameEvent;
};

} // namespace quarnis
