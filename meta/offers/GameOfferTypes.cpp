// The game's offer types registered with the catalogue: the offer service, the game's offers and
// generators, the shop's deals and the universal prices, for designer data and for JSON.

#include "meta/offers/AShopDealsDefinition.h"
#include "meta/offers/AShopDealsOfferGenerator.h"
#include "meta/offers/AShopDealsPack.h"
#include "meta/offers/AdPrice.h"
#include "meta/offers/CurrencyDailyDealsOfferGenerator.h"
#include "meta/offers/CurrencyDealDefinition.h"
#include "meta/offers/CurrencyDealsOfferGenerator.h"
#include "meta/offers/CurrencyDealsPack.h"
#include "meta/offers/CurrencyPrice.h"
#include "meta/offers/FreeDealDefinition.h"
#include "meta/offers/FreeDealsOfferGenerator.h"
#include "meta/offers/FreeDealsPack.h"
#include "meta/offers/OfferGeneratorsGlobalData.h"
#include "meta/offers/OfferManager.h"
#include "meta/offers/QNBasicOfferGenerator.h"
#include "meta/offers/QNVirtualCurrencyOfferDefinition.h"
#include "meta/offers/timed/TimedOfferDefinition.h"
#include "meta/offers/timed/TimedOfferPack.h"
#include "meta/offers/timed/TimedPackOfferGenerator.h"

#include "economy/offers/ABasicOfferGenerator.h"
#include "economy/offers/AIAPOfferGenerator.h"
#include "economy/offers/AOfferDefinition.h"
#include "economy/offers/AOfferGenerator.h"
#include "economy/offers/BaseOfferManager.h"
#include "economy/offers/IAPOfferDefinition.h"
#include "economy/offers/IVirtualCurrencyOfferDefinition.h"
#include "economy/offers/VirtualCurrencyOfferDefinition.h"

#include "services/records/IUniversalPrice.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/Asset.h"
#include "engine/assets/DescribedTypeOf.h"

#include <string_view>

// A type readable by the engine (designer data) and by JSON (remote values and saves).
#define QUARNIS_REGISTER_OFFER_TYPE(Type, FullName, ...)                                                               \
    ENGINE_REGISTER_TYPE(Type, FullName, "Quarnis", __VA_ARGS__)                                                       \
        .Extension(typeid(::base::json::JsonTypeHooks), &::base::json::JsonTypeHooksFor<Type>::Table)

namespace quarnis {

namespace {
// The attribute key that holds a type's name in JSON. The two prices below set it, so their JSON
// names differ from their full type names.
constexpr std::string_view kJsonTypeName = Vanto::Serialization::JsonTypeNameAttribute::Key;
} // namespace

// The service uses the plain registration and so carries no JSON hooks; the offers and packs below
// add them.
ENGINE_REGISTER_TYPE(OfferManager, "Quarnis.OfferManager", "Quarnis", BaseOfferManager);
ENGINE_REGISTER_TYPE(OfferGeneratorsGlobalData, "Quarnis.OfferGeneratorsGlobalData", "Quarnis", engine::Asset);
// The base type travels through the macro's variadic part, and the hook table is made for this
// exact type. A derived type therefore needs its own registration with the macro to get a table of
// its own.
QUARNIS_REGISTER_OFFER_TYPE(QNVirtualCurrencyOfferDefinition, "Quarnis.QNVirtualCurrencyOfferDefinition",
                            VirtualCurrencyOfferDefinition);
ENGINE_REGISTER_TYPE(QNBasicOfferGenerator, "Quarnis.QNBasicOfferGenerator", "Quarnis", ABasicOfferGenerator);

// Price data refers to the type by this string, so changing it would leave prices written under
// the former name without a match.
QUARNIS_REGISTER_OFFER_TYPE(CurrencyPrice, "Quarnis.CurrencyPrice", IUniversalPrice)
    .Attribute(kJsonTypeName, "CrcPrice");
QUARNIS_REGISTER_OFFER_TYPE(AdPrice, "Quarnis.AdPrice", IUniversalPrice).Attribute(kJsonTypeName, "AdPrice");

// Abstract, so it is described only to serve as a base. It has no JSON hooks; each concrete deal
// below brings its own.
ENGINE_REGISTER_TYPE(AShopDealsDefinition, "Quarnis.AShopDealsDefinition", "Quarnis", AOfferDefinition).Abstract();
// Two bases are listed, the shop deal and the in-game-currency offer interface, so the catalogue
// knows the type under both. FreeDealDefinition lists only the first.
QUARNIS_REGISTER_OFFER_TYPE(CurrencyDealDefinition, "Quarnis.CurrencyDealDefinition", AShopDealsDefinition,
                            IVirtualCurrencyOfferDefinition);
ENGINE_REGISTER_TYPE(AShopDealsPack, "Quarnis.AShopDealsPack", "Quarnis").Abstract();
// Packs need JSON hooks because a generator's remote update reads a list of them. The generators
// that hold the packs are not part of that list and use the plain registration.
QUARNIS_REGISTER_OFFER_TYPE(CurrencyDealsPack, "Quarnis.CurrencyDealsPack", AShopDealsPack);
ENGINE_REGISTER_TYPE(AShopDealsOfferGenerator, "Quarnis.AShopDealsOfferGenerator", "Quarnis", AOfferGenerator)
    .Abstract();
ENGINE_REGISTER_TYPE(CurrencyDealsOfferGenerator, "Quarnis.CurrencyDealsOfferGenerator", "Quarnis",
                     AShopDealsOfferGenerator);
// Its base is the currency deals generator, not the abstract one, so a lookup by that base type
// can match the daily generator as well.
ENGINE_REGISTER_TYPE(CurrencyDailyDealsOfferGenerator, "Quarnis.CurrencyDailyDealsOfferGenerator", "Quarnis",
                     CurrencyDealsOfferGenerator);
QUARNIS_REGISTER_OFFER_TYPE(FreeDealDefinition, "Quarnis.FreeDealDefinition", AShopDealsDefinition);
QUARNIS_REGISTER_OFFER_TYPE(FreeDealsPack, "Quarnis.FreeDealsPack", AShopDealsPack);
ENGINE_REGISTER_TYPE(FreeDealsOfferGenerator, "Quarnis.FreeDealsOfferGenerator", "Quarnis", AShopDealsOfferGenerator);
// This type and the advertising one add no fields to FreeDealsOfferGenerator. Their separate names
// are what let designer data choose between them.
ENGINE_REGISTER_TYPE(FreeDailyDealsOfferGenerator, "Quarnis.FreeDailyDealsOfferGenerator", "Quarnis",
                     FreeDealsOfferGenerator);
ENGINE_REGISTER_TYPE(FreeAdvertisingDealsOfferGenerator, "Quarnis.FreeAdvertisingDealsOfferGenerator", "Quarnis",
                     FreeDealsOfferGenerator);

// Timed offers descend from the real-money offer and not from AShopDealsDefinition, so code that
// casts to a shop deal does not accept them.
QUARNIS_REGISTER_OFFER_TYPE(TimedOfferDefinition, "Quarnis.TimedOfferDefinition", IAPOfferDefinition);
// Spelled out because this pack has no base to list: the macro puts a comma before its variadic
// part, and an empty part would leave that comma dangling. The extension is the same one the macro
// attaches.
ENGINE_REGISTER_TYPE(TimedOfferPack, "Quarnis.TimedOfferPack", "Quarnis")
    .Extension(typeid(::base::json::JsonTypeHooks), &::base::json::JsonTypeHooksFor<TimedOfferPack>::Table);
ENGINE_REGISTER_TYPE(TimedPackOfferGenerator, "Quarnis.TimedPackOfferGenerator", "Quarnis", AIAPOfferGenerator);

} // namespace quarnis
