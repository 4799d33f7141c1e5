#pragma once
// A room object that opens a window when the player character walks into it. Here what the room
// loading needs of it: the context handed to its window, set by whoever places the trigger.

#include "view/behaviours/ObjectValue.h"

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class InGameWindowTrigger : public engine::ScriptBehaviour {
public:
    virtual const ObjectValue& WindowContext() const { return _windowContext; }
    virtual void SetWindowContext(ObjectValue context) { _windowContext = std::move(context); }

    template <class V>
    void Fields(V&) {}

private:
    ObjectValue _windowContext;
};

} // namespace quarnis
