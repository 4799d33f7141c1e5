#pragma once
// Designer switches of the JSON storages, copied into them when the component is created.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class SavingOptions : public engine::ScriptBehaviour {
public:
    SavingOptions() = default;
    SavingOptions(bool warnAboutMissingMember, bool ignoreMissingTypeInBinder)
        : WarnAboutMissingMember(warnAboutMissingMember), IgnoreMissingTypeInBinder(ignoreMissingTypeInBinder) {}

    bool WarnAboutMissingMember = false;
    bool IgnoreMissingTypeInBinder = true;

    template <class V>
    void Fields(V& v) {
        v("WarnAboutMissingMember", WarnAboutMissingMember);
        v("IgnoreMissingTypeInBinder", IgnoreMissingTypeInBinder);
    }

protected:
    void Awake() override;
};

} // namespace quarnis
