// The economy records registered with the catalogue, so that templates and scenes can hold them; in the
// data library, linked whole, so every program that links a record links its registration.
#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ABaseCurrencySkin.h"
#include "economy/records/ABaseVisualID.h"
#include "economy/records/ACurrencyDefinition.h"
#include "economy/records/CurrencyAmount.h"
#include "economy/records/CurrencyAmountDouble.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/CurrencyColorID.h"
#include "economy/records/CurrencyDefinitions.h"
#include "economy/records/CurrencySkin.h"
#include "economy/records/CurrencySpriteID.h"
#include "economy/records/CurrencySpriteNameID.h"
#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IRewardInstance.h"
#include "economy/records/MultiRewardInstance.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ABaseVisualID, "Vanto.Currencies.ABaseVisualID", "Vanto", engine::Asset).Abstract();
ENGINE_REGISTER_TYPE(CurrencyColorID, "Vanto.Currencies.CurrencyColorID", "Vanto", ABaseVisualID);
ENGINE_REGISTER_TYPE(CurrencySpriteID, "Vanto.Currencies.CurrencySpriteID", "Vanto", ABaseVisualID);
ENGINE_REGISTER_TYPE(CurrencySpriteNameID, "Vanto.Currencies.CurrencySpriteNameID", "Vanto", ABaseVisualID);
ENGINE_REGISTER_TYPE(ABaseCurrencySkin, "Vanto.Currencies.ABaseCurrencySkin", "Vanto", engine::Asset, ICurrencySkin);
ENGINE_REGISTER_TYPE(CurrencySkin, "Vanto.Currencies.CurrencySkin", "Vanto", ABaseCurrencySkin);
ENGINE_REGISTER_TYPE(ABaseCurrencyDefinition, "Vanto.Currencies.ABaseCurrencyDefinition", "Vanto", ASavedDefinition)
    .Abstract();
ENGINE_REGISTER_TYPE(ACurrencyDefinition<int>, "Vanto.Currencies.ACurrencyDefinitionInt32", "Vanto",
                     ABaseCurrencyDefinition)
    .Abstract();
ENGINE_REGISTER_TYPE(CurrencyDefinitions, "Vanto.Currencies.CurrencyDefinitions", "Vanto", engine::Asset);
PLATFORM_REGISTER_TYPE(ICurrencyAmount, "Vanto.Currencies.ICurrencyAmount", "Vanto");
PLATFORM_REGISTER_JSON_TYPE(CurrencyAmount<int>, "Vanto.Currencies.CurrencyAmountInt32", "Vanto", ICurrencyAmount)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "CA");
PLATFORM_REGISTER_JSON_TYPE(CurrencyAmountInt, "Vanto.Currencies.CurrencyAmountInt", "Vanto", CurrencyAmount<int>,
                            ICurrencyAmount)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "CAInt");
// The generic class is abstract and never named in saves: only the int form keeps the short name "CA".
PLATFORM_REGISTER_JSON_TYPE(CurrencyAmount<double>, "Vanto.Currencies.CurrencyAmountDouble64", "Vanto",
                            ICurrencyAmount);
PLATFORM_REGISTER_JSON_TYPE(CurrencyAmountDouble, "Vanto.Currencies.CurrencyAmountDouble", "Vanto",
                            CurrencyAmount<double>, ICurrencyAmount)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "CADbl");
PLATFORM_REGISTER_TYPE(IRewardInstance, "Vanto.Rewards.IRewardInstance", "Vanto");
// IRewardInstance beside ARewardInstance: the abstract base registers with the economy, which a program
// of the data layer alone does not link.
PLATFORM_REGISTER_TYPE(MultiRewardInstance, "Vanto.Rewards.MultiRewardInstance", "Vanto", ARewardInstance,
                       IRewardInstance, IMultiRewardInstance)
    .Extension(typeid(base::json::JsonTypeHooks), &MultiRewardInstance::JsonHooks::Table)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "multiRew");

} // namespace quarnis
