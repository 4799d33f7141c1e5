/*
 * Collects the registered translators and offers each one's converter to the given serializer,
 * leaving converters already there in place.
 */
#include "persistence/definitions/DefinitionsTranslatorUtils.h"

#include "persistence/definitions/IDefinitionsTranslator.h"
#include "persistence/globaldata/GlobalData.h"

#include "base/json/JsonSerializer.h"
#include "engine/assets/Asset.h"

#include <vector>

namespace quarnis {

void DefinitionsTranslatorUtils::AddConvertersToSerializer(base::json::JsonSerializer& serializer) {
    std::vector<std::shared_ptr<IDefinitionsTranslator>> translators;
    GlobalData::GetAll<IDefinitionsTranslator, IDefinitionsTranslator>(translators);
    // When two translators supply converters of the same class, the earlier one in registry order
    // stays and the later is skipped.
    for (const std::shared_ptr<IDefinitionsTranslator>& translator : translators)
        AddConverterIfNotAvailable(translator->GetConverter(), serializer);
}

bool DefinitionsTranslatorUtils::AddConverterIfNotAvailable(std::shared_ptr<base::json::JsonConverter> converter,
                                                            base::json::JsonSerializer& serializer) {
    // A null converter also gives false, so false alone does not prove that one was already
    // present.
    if (!converter) return false;
    return serializer.Converters().AddIfAbsent(std::move(converter));
}

} // namespace quarnis
