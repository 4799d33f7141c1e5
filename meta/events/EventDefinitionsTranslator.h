#pragma once
// Turns an event's save id back into its definition (the daily tasks among them).

#include "meta/events/EventDefinition.h"

#include "persistence/definitions/ADefinitionsTranslator.h"

namespace quarnis {

class EventDefinitionsTranslator : public ADefinitionsTranslator<EventDefinition> {
public:
    template <class V>
    void Fields(V& v) {
        ADefinitionsTranslator<EventDefinition>::Fields(v);
    }
};

} // namespace quarnis
