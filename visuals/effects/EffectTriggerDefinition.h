#pragma once
// A named trigger that effects fire on: a definition saved by its authored id. Effects hold their
// triggers by reference and compare them by identity.

#include "persistence/definitions/SavedDefinition.h"

namespace quarnis {

class EffectTriggerDefinition : public SavedDefinition {
public:
    template <class V>
    void Fields(V& v) {
        SavedDefinition::Fields(v);
    }
};

} // namespace quarnis
