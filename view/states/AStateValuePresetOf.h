#pragma once
// The generic forms of a value preset: AStateValuePresetOf<T> for a target that must itself be a T
// (no component look-up), AStateValuePresetOf<T, U> with the stored value of type U. One name serves
// both forms, the value type defaulting to none.

#include "base/runtime/TypeCatalogue.h"
#include "engine/core/Object.h"
#include "view/states/AStateValuePreset.h"

#include <typeindex>
#include <utility>

namespace quarnis {

template <class T, class U = void>
class AStateValuePresetOf;

template <class T>
class AStateValuePresetOf<T, void> : public AStateValuePreset {
public:
    void ApplyTo(engine::Object* target) override {
        if (!engine::IsAlive(target)) return;
        if (T* typed = dynamic_cast<T*>(target)) ApplyTo(typed);
    }
    bool IsValidFor(const engine::Object* target) const override { return dynamic_cast<const T*>(target) != nullptr; }
    bool IsValidForType(std::type_index targetType) const override {
        return base::runtime::TypeCatalogue::IsAssignableFrom(typeid(T), targetType);
    }
    // Does nothing for an empty target.
    virtual void ApplyTo(T* target) = 0;
};

template <class T, class U>
class AStateValuePresetOf : public AStateValuePresetOf<T, void> {
public:
    AStateValuePresetOf() = default;
    explicit AStateValuePresetOf(U presetState) : _presetState(std::move(presetState)) {}

    const U& PresetState() const { return _presetState; }

    template <class V>
    void Fields(V& v) {
        v("_presetState", _presetState);
    }

protected:
    U _presetState{};
};

} // namespace quarnis
