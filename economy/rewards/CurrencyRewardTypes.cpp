// The currency reward types registered with the catalogue. The definitions derive from
// IRewardDefinition, so remote text may name them where a reward definition is read.

#include "economy/rewards/ABaseRandomAmountRewardDefinition.h"
#include "economy/rewards/ACurrencyRewardDefinition.h"
#include "economy/rewards/ACurrencyRewardInstance.h"
#include "economy/rewards/ARandomRewardDefinition.h"
#include "economy/rewards/CurrencyDoubleRewardDefinition.h"
#include "economy/rewards/CurrencyDoubleRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/CurrencyRewardFilter.h"
#include "economy/rewards/ICurrencyRewardDefinition.h"
#include "economy/rewards/ICurrencyRewardInstance.h"
#include "economy/rewards/IRewardComparable.h"
#include "economy/rewards/IRewardFilter.h"
#include "economy/rewards/RandomCurrencyDoubleRewardDefinition.h"
#include "economy/rewards/RandomCurrencyIntRewardDefinition.h"
#include "economy/rewards/RandomMultiCurrencyRewardDefinition.h"

#include "economy/records/ARewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeHooks.h"
#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

namespace {
// The one attribute key under which the concrete definitions and leaves below file their short
// names.
constexpr std::string_view kJsonTypeName = Vanto::Serialization::JsonTypeNameAttribute::Key;
} // namespace

// Registered without bases; the definition class below names it as one of its own.
PLATFORM_REGISTER_TYPE(ICurrencyRewardDefinition, "Vanto.Rewards.ICurrencyRewardDefinition", "Vanto");
// The shared base of the four int and double definitions. It gets neither JSON hooks nor a short
// name; those are attached to the concrete types that name it as base.
ENGINE_REGISTER_TYPE(ACurrencyRewardDefinition, "Vanto.Rewards.ACurrencyRewardDefinition", "Vanto",
                     ARandomRewardDefinition, ICurrencyRewardDefinition);
// The hook table is instantiated for exactly this class, so a copied registration needs its
// template argument changed along with the type and the names.
ENGINE_REGISTER_TYPE(CurrencyIntRewardDefinition, "Vanto.Rewards.CurrencyIntRewardDefinition", "Vanto",
                     ACurrencyRewardDefinition)
    .Extension(typeid(base::json::JsonTypeHooks), &base::json::JsonTypeHooksFor<CurrencyIntRewardDefinition>::Table)
    .Attribute(kJsonTypeName, "crcIRewDef");
ENGINE_REGISTER_TYPE(CurrencyDoubleRewardDefinition, "Vanto.Rewards.CurrencyDoubleRewardDefinition", "Vanto",
                     ACurrencyRewardDefinition)
    .Extension(typeid(base::json::JsonTypeHooks), &base::json::JsonTypeHooksFor<CurrencyDoubleRewardDefinition>::Table)
    .Attribute(kJsonTypeName, "crcDRewDef");
// The rolled counterpart of the int definition, under the same base but with its own short name,
// so the two stay distinct in JSON.
ENGINE_REGISTER_TYPE(RandomCurrencyIntRewardDefinition, "Vanto.Rewards.RandomCurrencyIntRewardDefinition", "Vanto",
                     ACurrencyRewardDefinition)
    .Extension(typeid(base::json::JsonTypeHooks),
               &base::json::JsonTypeHooksFor<RandomCurrencyIntRewardDefinition>::Table)
    .Attribute(kJsonTypeName, "crcIRndRewDef");
ENGINE_REGISTER_TYPE(RandomCurrencyDoubleRewardDefinition, "Vanto.Rewards.RandomCurrencyDoubleRewardDefinition",
                     "Vanto", ACurrencyRewardDefinition)
    .Extension(typeid(base::json::JsonTypeHooks),
               &base::json::JsonTypeHooksFor<RandomCurrencyDoubleRewardDefinition>::Table)
    .Attribute(kJsonTypeName, "crcDRndRewDef");
// Differs from the four above in two ways: its base is the random amount definition, and its hook
// table is the one nested in the class itself, not an instance of the shared template.
ENGINE_REGISTER_TYPE(RandomMultiCurrencyRewardDefinition, "Vanto.Rewards.RandomMultiCurrencyRewardDefinition", "Vanto",
                     ABaseRandomAmountRewardDefinition)
    .Extension(typeid(base::json::JsonTypeHooks), &RandomMultiCurrencyRewardDefinition::JsonHooks::Table)
    .Attribute(kJsonTypeName, "RndMultiCrcRewDef");

PLATFORM_REGISTER_TYPE(ICurrencyRewardInstance, "Vanto.Rewards.ICurrencyRewardInstance", "Vanto");
// Lists three bases, so a leaf registered under this type is also tied to the currency and the
// comparison interfaces.
PLATFORM_REGISTER_TYPE(ACurrencyRewardInstance, "Vanto.Rewards.ACurrencyRewardInstance", "Vanto", ARewardInstance,
                       ICurrencyRewardInstance, IRewardComparable);
// The leaves go through the JSON registration macro and attach no hook table here. The short name
// is the definition's without the Def ending.
PLATFORM_REGISTER_JSON_TYPE(CurrencyIntRewardInstance, "Vanto.Rewards.CurrencyIntRewardInstance", "Vanto",
                            ACurrencyRewardInstance)
    .Attribute(kJsonTypeName, "crcIRew");
PLATFORM_REGISTER_JSON_TYPE(CurrencyDoubleRewardInstance, "Vanto.Rewards.CurrencyDoubleRewardInstance", "Vanto",
                            ACurrencyRewardInstance)
    .Attribute(kJsonTypeName, "crcDRew");

// Registered by its full name only, with no short JSON name.
ENGINE_REGISTER_TYPE(CurrencyRewardFilter, "Vanto.Rewards.CurrencyRewardFilter", "Vanto", IRewardFilter);

} // namespace quarnis
