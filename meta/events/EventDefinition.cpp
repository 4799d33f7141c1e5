/*
 * Registers the event definition and its translator under their type names, and resolves the
 * displayed name anew on each call, so that a name is never kept past a change of skin.
 */
#include "meta/events/EventDefinition.h"

#include "meta/events/EventDefinitionsTranslator.h"

#include "persistence/skins/GameFactorySkin.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(EventDefinition, "Quarnis.EventDefinition", "Quarnis", SavedDefinition, IRemoteConfigUpdatable);
ENGINE_REGISTER_TYPE(EventDefinitionsTranslator, "Quarnis.EventDefinitionsTranslator", "Quarnis", engine::Asset);

platform::localisation::LocalizedString EventDefinition::NameLocalized() const {
    return nameLocalized && nameLocalized->HasCurrent() ? nameLocalized->Current() : nameLocalizedDefault;
}

} // namespace quarnis
