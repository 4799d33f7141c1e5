#pragma once
// Turns a trigger's save id back into the trigger asset, so that saved effects name their triggers by
// id and read back the very assets (triggers compare by identity).

#include "visuals/effects/EffectTriggerDefinition.h"

#include "persistence/definitions/ADefinitionsTranslator.h"

namespace quarnis {

class EffectTriggerDefinitions : public ADefinitionsTranslator<EffectTriggerDefinition> {
public:
    template <class V>
    void Fields(V& v) {
        ADefinitionsTranslator<EffectTriggerDefinition>::Fields(v);
    }
};

} // namespace quarnis
