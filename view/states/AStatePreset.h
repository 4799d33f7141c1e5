#pragma once
// Base of the serializable state presets.

#include "view/states/IStatePreset.h"

namespace quarnis {

class AStatePreset : public IStatePreset {
public:
    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
