#pragma once
// The one per-frame loop of the effects framework: three ordered lists of actions (before, update,
// after) run once a frame by a single runner object that the first registration creates in the active
// scene. The same action may stand in a list more than once; equality is the delegate's identity.
//
// A list runs from its contents when its turn comes: what a running action adds to or removes from
// that same list takes effect next frame, while an action it adds to a later list runs this frame.
// An action whose target is destroyed is skipped and dropped. An action that throws is logged as an
// error naming its component, and the pass goes on with the next action.

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

#include <cstddef>

namespace engine {
class SceneObject;
}

namespace quarnis {

class FastUpdate {
public:
    using Action = base::runtime::Delegate<void()>;

    // Each makes sure the runner exists, then appends the action. The component, when given, is the
    // one named in the log should the action throw.
    static void AddOnBeforeUpdate(const Action& action, const engine::Object* component = nullptr);
    static void AddOnUpdate(const Action& action, const engine::Object* component = nullptr);
    static void AddOnAfterUpdate(const Action& action, const engine::Object* component = nullptr);
    // Each removes the last equal action of its list, if any; never creates the runner.
    static void RemoveOnBeforeUpdate(const Action& action);
    static void RemoveOnUpdate(const Action& action);
    static void RemoveOnAfterUpdate(const Action& action);

    // The per-frame pass; called by the runner only.
    static void UpdateFromRunner();

    // The runner object; none before the first registration or once its scene is gone.
    static engine::SceneObject* Runner();
    static std::size_t BeforeUpdateCount();
    static std::size_t UpdateCount();
    static std::size_t AfterUpdateCount();

    static constexpr const char* kRunnerName = "~FastUpdate";

private:
    static void Inicilize();
};

// The component of the runner object: one pass of FastUpdate in each engine update.
class FastUpdateRunner : public engine::ScriptBehaviour {
public:
    template <class V>
    void Fields(V&) {}

protected:
    void Update() override;
};

} // namespace quarnis
