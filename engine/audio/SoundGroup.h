#pragma once
// A named sound group of the sound middleware: a component on a child object of the middleware, known
// by that object's name.

#include "engine/core/Behaviour.h"

#include <string>

namespace engine {

class SoundGroup : public Behaviour {
public:
    SoundGroup() = default;

    // The name of its scene object.
    const std::string& GroupName() const;

    template <class V>
    void Fields(V&) {}
};

} // namespace engine
