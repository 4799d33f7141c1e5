// The offer types registered with the catalogue: definitions and generators for designer data,
// definitions and instances for saves.

#include "economy/offers/ABaseOfferGenerator.h"
#include "economy/offers/ABasicOfferGenerator.h"
#include "economy/offers/AIAPOfferGenerator.h"
#include "economy/offers/AOfferDefinition.h"
#include "economy/offers/AOfferGenerator.h"
#include "economy/offers/AVirtualCurrencyOfferDefinition.h"
#include "economy/offers/AVirtualCurrencyOfferGenerator.h"
#include "economy/offers/BasicOfferGenerator.h"
#include "economy/offers/IAPOfferDefinition.h"
#include "economy/offers/IAPOfferGenerator.h"
#include "economy/offers/IOfferDefinition.h"
#include "economy/offers/IOfferInstance.h"
#include "economy/offers/IVirtualCurrencyOfferDefinition.h"
#include "economy/offers/IVirtualCurrencyOfferInstance.h"
#include "economy/offers/OfferInstance.h"
#include "economy/offers/VirtualCurrencyOfferDefinition.h"
#include "economy/offers/VirtualCurrencyOfferGenerator.h"
#include "economy/offers/VirtualCurrencyOfferInstance.h"

#include "economy/rewards/IRewardInstanceHolder.h"

#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"

#include "core/platform/EnhancedAsset.h"

#include "base/json/JsonTypeHooks.h"
#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

// The registered name is a literal of its own, under Vanto.Offers where the C++ namespace is
// quarnis, so renaming the class alone leaves it unchanged.
PLATFORM_REGISTER_TYPE(IOfferDefinition, "Vanto.Offers.IOfferDefinition", "Vanto");
// The names after the second string are base types: an offer definition is registered as a reward
// definition too.
ENGINE_REGISTER_TYPE(AOfferDefinition, "Vanto.Offers.AOfferDefinition", "Vanto", IOfferDefinition, IRewardDefinition);
// The extension, keyed by the typeid of JsonTypeHooks, gives this type JSON hooks beside its
// engine registration. AOfferDefinition and AVirtualCurrencyOfferDefinition are registered without
// them.
ENGINE_REGISTER_TYPE(IAPOfferDefinition, "Vanto.Offers.IAPOfferDefinition", "Vanto", AOfferDefinition)
    .Extension(typeid(base::json::JsonTypeHooks), &base::json::JsonTypeHooksFor<IAPOfferDefinition>::Table);
PLATFORM_REGISTER_TYPE(IVirtualCurrencyOfferDefinition, "Vanto.Offers.IVirtualCurrencyOfferDefinition", "Vanto");
ENGINE_REGISTER_TYPE(AVirtualCurrencyOfferDefinition, "Vanto.Offers.AVirtualCurrencyOfferDefinition", "Vanto",
                     AOfferDefinition, IVirtualCurrencyOfferDefinition);
// Only the nearest base is named; AOfferDefinition and the price interface are reached through the
// entry above. The class has two member lists, and the reward is "_rewardDefinition" in Fields but
// "RewDef" in JsonMembers.
ENGINE_REGISTER_TYPE(VirtualCurrencyOfferDefinition, "Vanto.Offers.VirtualCurrencyOfferDefinition", "Vanto",
                     AVirtualCurrencyOfferDefinition)
    .Extension(typeid(base::json::JsonTypeHooks), &base::json::JsonTypeHooksFor<VirtualCurrencyOfferDefinition>::Table);

PLATFORM_REGISTER_TYPE(IOfferInstance, "Vanto.Offers.IOfferInstance", "Vanto");
PLATFORM_REGISTER_TYPE(IVirtualCurrencyOfferInstance, "Vanto.Offers.IVirtualCurrencyOfferInstance", "Vanto");
// Instances have JsonMembers but no Fields, hence the JSON form of the macro. The three bases are
// those the class itself derives from, so a change to one list belongs in the other.
PLATFORM_REGISTER_JSON_TYPE(OfferInstance, "Vanto.Offers.OfferInstance", "Vanto", IOfferInstance, IRewardInstanceHolder,
                            IRewardInstance);
// IOfferInstance, IRewardInstanceHolder and IRewardInstance come with OfferInstance and are not
// repeated; the price interface is the one addition.
PLATFORM_REGISTER_JSON_TYPE(VirtualCurrencyOfferInstance, "Vanto.Offers.VirtualCurrencyOfferInstance", "Vanto",
                            OfferInstance, IVirtualCurrencyOfferInstance);

// The root of the generators. None of them gets JSON hooks, unlike the two offer definitions
// above.
ENGINE_REGISTER_TYPE(ABaseOfferGenerator, "Vanto.Offers.ABaseOfferGenerator", "Vanto", EnhancedAsset);
ENGINE_REGISTER_TYPE(AOfferGenerator, "Vanto.Offers.AOfferGenerator", "Vanto", ABaseOfferGenerator);
ENGINE_REGISTER_TYPE(ABasicOfferGenerator, "Vanto.Offers.ABasicOfferGenerator", "Vanto", AOfferGenerator);
ENGINE_REGISTER_TYPE(BasicOfferGenerator, "Vanto.Offers.BasicOfferGenerator", "Vanto", ABasicOfferGenerator);
// The real-money line branches off AOfferGenerator, side by side with the basic and the
// in-game-currency lines.
ENGINE_REGISTER_TYPE(AIAPOfferGenerator, "Vanto.Offers.AIAPOfferGenerator", "Vanto", AOfferGenerator);
ENGINE_REGISTER_TYPE(IAPOfferGenerator, "Vanto.Offers.IAPOfferGenerator", "Vanto", AIAPOfferGenerator);
ENGINE_REGISTER_TYPE(AVirtualCurrencyOfferGenerator, "Vanto.Offers.AVirtualCurrencyOfferGenerator", "Vanto",
                     AOfferGenerator);
ENGINE_REGISTER_TYPE(VirtualCurrencyOfferGenerator, "Vanto.Offers.VirtualCurrencyOfferGenerator", "Vanto",
                     AVirtualCurrencyOfferGenerator);

} // namespace quarnis
