// The parameter records of the localisation helpers, so that designer data can hold them in lists.
#include "persistence/localisation/ColoredTermLocalizeParam.h"
#include "persistence/localisation/CurrencyAmountLocalizeParam.h"
#include "persistence/localisation/ILocalizeParam.h"
#include "persistence/localisation/IntLocalizeParam.h"
#include "persistence/localisation/StringLocalizeParam.h"
#include "persistence/localisation/TermLocalizeParam.h"
#include "persistence/localisation/UniversalTranslationPreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ILocalizeParam, "Vanto.Localisation.ILocalizeParam", "Vanto");
ENGINE_REGISTER_TYPE(IntLocalizeParam, "Vanto.Localisation.IntLocalizeParam", "Vanto", ILocalizeParam);
ENGINE_REGISTER_TYPE(StringLocalizeParam, "Vanto.Localisation.StringLocalizeParam", "Vanto", ILocalizeParam);
ENGINE_REGISTER_TYPE(TermLocalizeParam, "Vanto.Localisation.TermLocalizeParam", "Vanto", ILocalizeParam);
ENGINE_REGISTER_TYPE(ColoredTermLocalizeParam, "Vanto.Localisation.ColoredTermLocalizeParam", "Vanto",
                     TermLocalizeParam);
ENGINE_REGISTER_TYPE(CurrencyAmountLocalizeParam, "Vanto.Localisation.CurrencyAmountLocalizeParam", "Vanto",
                     ILocalizeParam);
ENGINE_REGISTER_TYPE(UniversalTranslationPreset, "Vanto.Localisation.UniversalTranslationPreset", "Vanto",
                     engine::Asset);

} // namespace quarnis
