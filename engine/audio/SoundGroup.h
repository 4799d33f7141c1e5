#pragma once
// A named sound group of the sound middleware: a component on a child object of the middleware, known
// by that object's name. Its variations are its child objects that carry a SoundGroupVariation.

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

namespace engine {

class SoundGroupVariation;

class SoundGroup : public Behaviour {
public:
    SoundGroup() = default;

    // The name of its scene object.
    const std::string& GroupName() const;
    std::size_t VariationCount() const;
    // The variation of that name, or, for an empty name, one drawn with the engine's generator; none
    // when the group has no such variation.
    SoundGroupVariation* PickVariation(std::string_view variationName) const;

    template <class V>
    void Fields(V&) {}

private:
    SoundGroupVariation* VariationAt(std::size_t index) const;
};

} // namespace engine
