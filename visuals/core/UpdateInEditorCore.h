#pragma once
// The base of every effects-framework component driven by FastUpdate: enabled, it hooks its
// operations into the loop's lists; disabled or destroyed, it unhooks all of them. A subclass picks
// the lists by overriding the Register* answers and OnUpdateExecutionOrder, and does its per-frame
// work in OnBeforeUpdate, OnUpdate and OnAfterUpdate. Subclasses that override OnEnable, OnDisable or
// OnDestroy call the base so that registration still happens.

#include "base/runtime/EnumReflection.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

// Which list receives a component's OnUpdate. Stored by number; any other number means the after-list.
enum class UpdateExecutionOrder : int { OnBeforeUpdate = 0, OnUpdate = 1, OnAfterUpdate = 2 };
PLATFORM_REFLECT_ENUM(UpdateExecutionOrder, OnBeforeUpdate, OnUpdate, OnAfterUpdate);

class UpdateInEditorCore : public engine::ScriptBehaviour {
public:
    virtual bool RegisterOnBeforeUpdate() const { return false; }
    virtual bool RegisterOnUpdate() const { return true; }
    virtual bool RegisterOnAfterUpdate() const { return false; }
    virtual UpdateExecutionOrder OnUpdateExecutionOrder() const { return UpdateExecutionOrder::OnUpdate; }

    // Scaled game time since start.
    float GetTime() const;
    // The unscaled duration of the last frame: effects keep moving while the game's time scale is 0.
    float GetDeltaTime() const;

    template <class V>
    void Fields(V&) {}

protected:
    virtual void OnBeforeUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnAfterUpdate() {}

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Register();
    void Unregister();
};

} // namespace quarnis
