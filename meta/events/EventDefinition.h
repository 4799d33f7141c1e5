#pragma once
// An event's definition: a saved definition with a localised name that the world skin may override,
// and how hard it is, which the events screen shows in stars. The daily tasks are event definitions;
// saves find them through the EventDefinitionsTranslator.

#include "meta/events/EventDifficulty.h"

#include "persistence/definitions/SavedDefinition.h"
#include "persistence/remote/IRemoteConfigUpdatable.h"
#include "persistence/skins/GameFactoryLocalizedStringReference.h"

#include "platform/localisation/LocalizedString.h"

#include <memory>

namespace quarnis {

class EventDefinition : public SavedDefinition, public IRemoteConfigUpdatable {
public:
    platform::localisation::LocalizedString nameLocalizedDefault;
    std::shared_ptr<GameFactoryLocalizedStringReference> nameLocalized;
    EventDifficulty difficulty = EventDifficulty::Medium;

    // The skin's name when the reference has one for the current skin, else the default.
    platform::localisation::LocalizedString NameLocalized() const;
    // A plain event has nothing that remote configuration replaces.
    void OnRemoteUpdate() override {}

    template <class V>
    void Fields(V& v) {
        SavedDefinition::Fields(v);
        v("nameLocalizedDefault", nameLocalizedDefault);
        v("nameLocalized", nameLocalized);
        v("difficulty", difficulty);
    }
};

} // namespace quarnis
