#pragma once
// Turns a unit dispersion's save id back into the dispersion asset, so that saved flow instances name
// their dispersion by id.

#include "runs/levels/UnitDispersionDefinition.h"

#include "persistence/definitions/ADefinitionsTranslator.h"

namespace quarnis {

class DispersionDefinitions : public ADefinitionsTranslator<UnitDispersionDefinition> {
public:
    template <class V>
    void Fields(V& v) {
        ADefinitionsTranslator<UnitDispersionDefinition>::Fields(v);
    }
};

} // namespace quarnis
