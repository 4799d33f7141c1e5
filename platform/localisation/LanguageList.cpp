/*
 * Registers LanguageList under its data name, with engine::Asset as its base.
 */
#include "platform/localisation/LanguageList.h"

#include "engine/assets/DescribedTypeOf.h"

namespace platform::localisation {

ENGINE_REGISTER_TYPE(LanguageList, "Localisation.LanguageList", "Localisation", engine::Asset);

} // namespace platform::localisation
