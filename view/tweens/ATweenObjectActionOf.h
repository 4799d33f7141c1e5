#pragma once
// The generic object action: its target type is T, its own fields are those of the field sets listed
// after it (TweenActionFields.h), a target that is not a T (or is gone) builds no
// tween, and every tween built gets the shared settings. Actions implement GetTween, which gives an
// empty tween when the action cannot build one (a target transform it needs is not set): then
// TryGetTween fails too. A tween whose settings are refused is killed before the error goes on.

#include "base/runtime/TypeCatalogue.h"
#include "engine/core/Object.h"
#include "view/tweens/ATweenObjectAction.h"

#include <typeindex>

namespace quarnis {

template <class T, class... FieldSets>
class ATweenObjectActionOf : public ATweenObjectAction, public FieldSets... {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        (static_cast<FieldSets&>(*this).Fields(v), ...);
    }

    const base::runtime::TypeInfo* TargetType() const override { return base::runtime::TypeCatalogue::Find<T>(); }

    bool TryGetTween(engine::Object* target, platform::tween::Tween& tween) const override {
        T* typed = dynamic_cast<T*>(target);
        if (!engine::IsAlive(typed)) return false;
        platform::tween::Tween built = GetTween(*typed);
        if (!built.IsActive()) return false;
        try {
            ApplySettings(built);
        } catch (...) {
            built.Kill();
            throw;
        }
        tween = built;
        return true;
    }

    bool IsValidFor(const engine::Object* target) const override { return dynamic_cast<const T*>(target) != nullptr; }

    bool IsValidFor(const base::runtime::TypeInfo* type) const override {
        return type != nullptr && base::runtime::TypeCatalogue::IsAssignableFrom(typeid(T), type->Type());
    }

protected:
    virtual platform::tween::Tween GetTween(T& target) const = 0;
};

} // namespace quarnis
