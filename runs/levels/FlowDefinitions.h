#pragma once
// Turns a level flow's save id back into the flow asset, so that saved flow instances name their
// template by id.

#include "runs/levels/LevelFlowDefinition.h"

#include "persistence/definitions/ADefinitionsTranslator.h"

namespace quarnis {

class FlowDefinitions : public ADefinitionsTranslator<LevelFlowDefinition> {
public:
    template <class V>
    void Fields(V& v) {
        ADefinitionsTranslator<LevelFlowDefinition>::Fields(v);
    }
};

} // namespace quarnis
