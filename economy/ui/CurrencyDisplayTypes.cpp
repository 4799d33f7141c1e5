// The currency displays, controllers and formatters registered with the catalogue.
#include "economy/ui/ABaseCurrencyDisplay.h"
#include "economy/ui/ABaseCurrencyFormatter.h"
#include "economy/ui/CurrencyController.h"
#include "economy/ui/CurrencyDefinitionDisplay.h"
#include "economy/ui/CurrencyDisplay.h"
#include "economy/ui/CurrencyDisplayPunch.h"
#include "economy/ui/CurrencyDisplayWithTotalAmount.h"
#include "economy/ui/GlobalCurrencyController.h"
#include "economy/ui/SimpleCurrencyFormatter.h"
#include "economy/ui/SimpleLetterSuffixedCurrencyFormatter.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

// Abstract() marks a type that is registered as a base for others and not for creating directly.
// The last macro argument names the parent type, here the view behaviour that gives displays their
// show and hide calls.
ENGINE_REGISTER_TYPE(ABaseCurrencyDisplay, "Vanto.Currencies.ABaseCurrencyDisplay", "Vanto", AViewBehaviour).Abstract();
ENGINE_REGISTER_TYPE(CurrencyDefinitionDisplay, "Vanto.Currencies.CurrencyDefinitionDisplay", "Vanto",
                     ABaseCurrencyDisplay);
// The registered name is a plain string, separate from the C++ namespace: the class is in quarnis,
// the name begins with Vanto.
ENGINE_REGISTER_TYPE(CurrencyDisplay, "Vanto.Currencies.CurrencyDisplay", "Vanto", ABaseCurrencyDisplay);
// The parent is CurrencyDisplay, not the abstract base, because this type extends its text and
// visual updates.
ENGINE_REGISTER_TYPE(CurrencyDisplayWithTotalAmount, "Vanto.Currencies.CurrencyDisplayWithTotalAmount", "Vanto",
                     CurrencyDisplay);
// A plain script behaviour, since it only reacts to a controller and shows no currency itself.
ENGINE_REGISTER_TYPE(CurrencyDisplayPunch, "Vanto.Currencies.CurrencyDisplayPunch", "Vanto", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(CurrencyController, "Vanto.Currencies.CurrencyController", "Vanto", ACurrencyController);
ENGINE_REGISTER_TYPE(GlobalCurrencyController, "Vanto.Currencies.GlobalCurrencyController", "Vanto",
                     ACurrencyController);
// Formatters descend from Asset, not from a behaviour, which fits how CurrencyDisplay holds one
// through a shared pointer.
ENGINE_REGISTER_TYPE(ABaseCurrencyFormatter, "Vanto.Currencies.ABaseCurrencyFormatter", "Vanto", engine::Asset)
    .Abstract();
ENGINE_REGISTER_TYPE(SimpleCurrencyFormatter, "Vanto.Currencies.SimpleCurrencyFormatter", "Vanto",
                     ABaseCurrencyFormatter);
ENGINE_REGISTER_TYPE(SimpleLetterSuffixedCurrencyFormatter, "Vanto.Currencies.SimpleLetterSuffixedCurrencyFormatter",
                     "Vanto", ABaseCurrencyFormatter);

} // namespace quarnis
