#pragma once
// One stored value written into one property of one kind of target. Lists of presets hold subclasses
// by reference; a preset given an empty target or one of another type does nothing.

#include <typeindex>

namespace engine {
class Object;
}

namespace quarnis {

class AStateValuePreset {
public:
    virtual ~AStateValuePreset() = default;

    virtual void ApplyTo(engine::Object* target) = 0;
    // For designer tooling that offers only the presets fitting a target.
    virtual bool IsValidFor(const engine::Object* target) const = 0;
    virtual bool IsValidForType(std::type_index targetType) const = 0;

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
