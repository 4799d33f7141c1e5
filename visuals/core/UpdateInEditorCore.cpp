/*
 * Connects a component's life cycle to FastUpdate's lists. Enabling adds the chosen callbacks, and
 * disabling or destroying takes them out again. Actions are rebuilt from the object and the method
 * for each call instead of being stored, so removal depends on equal bindings comparing equal.
 */
#include "visuals/core/UpdateInEditorCore.h"

#include "visuals/core/FastUpdate.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Time.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(UpdateInEditorCore, "Lumetra.UpdateInEditorCore", "Lumetra", engine::ScriptBehaviour);

float UpdateInEditorCore::GetTime() const { return engine::Time::TimeSinceStart(); }

// Unscaled, while GetTime is scaled: the two drift apart whenever the time scale is not 1, so
// summing these deltas does not reproduce GetTime.
float UpdateInEditorCore::GetDeltaTime() const { return engine::Time::UnscaledDeltaTime(); }

void UpdateInEditorCore::OnEnable() { Register(); }

void UpdateInEditorCore::OnDisable() { Unregister(); }

void UpdateInEditorCore::OnDestroy() { Unregister(); }

// Each addition follows a removal of the same action, so a component enabled again stands once.
void UpdateInEditorCore::Register() {
    using Action = FastUpdate::Action;
    // Handled before OnUpdate, so when both go into the before-list OnBeforeUpdate is added first.
    if (RegisterOnBeforeUpdate()) {
        const Action before = Action::Bind(this, &UpdateInEditorCore::OnBeforeUpdate);
        FastUpdate::RemoveOnBeforeUpdate(before);
        FastUpdate::AddOnBeforeUpdate(before, this);
    }
    if (RegisterOnUpdate()) {
        const Action update = Action::Bind(this, &UpdateInEditorCore::OnUpdate);
        // Chooses only the list; the method bound is OnUpdate in every case, so it can share a
        // list with OnBeforeUpdate or OnAfterUpdate as a separate entry.
        switch (OnUpdateExecutionOrder()) {
        case UpdateExecutionOrder::OnUpdate:
            FastUpdate::RemoveOnUpdate(update);
            FastUpdate::AddOnUpdate(update, this);
            break;
        case UpdateExecutionOrder::OnBeforeUpdate:
            FastUpdate::RemoveOnBeforeUpdate(update);
            FastUpdate::AddOnBeforeUpdate(update, this);
            break;
        default:
            FastUpdate::RemoveOnAfterUpdate(update);
            FastUpdate::AddOnAfterUpdate(update, this);
            break;
        }
    }
    if (RegisterOnAfterUpdate()) {
        const Action after = Action::Bind(this, &UpdateInEditorCore::OnAfterUpdate);
        FastUpdate::RemoveOnAfterUpdate(after);
        FastUpdate::AddOnAfterUpdate(after, this);
    }
}

// Whatever the flags and the order say now: a component that changed them while enabled still leaves.
void UpdateInEditorCore::Unregister() {
    using Action = FastUpdate::Action;
    // OnUpdate may sit in any of the three lists, so it is removed from each. Removing an action
    // that is not there has to be harmless, because most of these calls find nothing.
    const Action update = Action::Bind(this, &UpdateInEditorCore::OnUpdate);
    FastUpdate::RemoveOnBeforeUpdate(Action::Bind(this, &UpdateInEditorCore::OnBeforeUpdate));
    FastUpdate::RemoveOnAfterUpdate(Action::Bind(this, &UpdateInEditorCore::OnAfterUpdate));
    FastUpdate::RemoveOnUpdate(update);
    FastUpdate::RemoveOnBeforeUpdate(update);
    FastUpdate::RemoveOnAfterUpdate(update);
}

} // namespace quarnis
