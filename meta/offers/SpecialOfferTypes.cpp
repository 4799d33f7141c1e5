// The special-offer ladder's types that designer data and saves name.

#include "meta/offers/ASpecialOfferRewardsDisplay.h"
#include "meta/offers/ASpecialOffersManager.h"
#include "meta/offers/ISpecialOfferDefinition.h"
#include "meta/offers/QuarnisSpecialOfferRewardPack.h"
#include "meta/offers/SpecialOfferRewardPack.h"
#include "meta/offers/SpecialOffersConfig.h"
#include "meta/offers/display/SpecialOfferRewardsDisplay.h"
#include "meta/offers/ladder/QuarnisSpecialOfferDefinition.h"
#include "meta/offers/ladder/SpecialOfferDefinition.h"

#include "meta/records/ISpecialOfferRewardPack.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeHooks.h"
#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/Asset.h"
#include "engine/assets/DescribedTypeOf.h"

#include <string_view>

namespace quarnis {

namespace {
// The attribute key under which both pack types below register their short JSON names.
constexpr std::string_view kJsonTypeName = Vanto::Serialization::JsonTypeNameAttribute::Key;
} // namespace

// The interface is registered without hooks or a short name; those belong to the concrete packs
// that name it as a base.
PLATFORM_REGISTER_TYPE(ISpecialOfferRewardPack, "Monetization.SpecialOffers.ISpecialOfferRewardPack", "Quarnis");
// The short name is the one the save holds for this pack, so it has to keep matching saves already
// written.
PLATFORM_REGISTER_TYPE(SpecialOfferRewardPack, "Monetization.SpecialOffers.SpecialOfferRewardPack", "Quarnis",
                       ISpecialOfferRewardPack)
    .Extension(typeid(base::json::JsonTypeHooks), &base::json::JsonTypeHooksFor<SpecialOfferRewardPack>::Table)
    .Attribute(kJsonTypeName, "SpOfRewPack");
// Has its own hooks table and its own short name, so JSON can tell this pack from the base pack it
// extends. Both the direct base and the interface behind it are listed.
PLATFORM_REGISTER_TYPE(QuarnisSpecialOfferRewardPack, "Quarnis.QuarnisSpecialOfferRewardPack", "Quarnis",
                       SpecialOfferRewardPack, ISpecialOfferRewardPack)
    .Extension(typeid(base::json::JsonTypeHooks), &base::json::JsonTypeHooksFor<QuarnisSpecialOfferRewardPack>::Table)
    .Attribute(kJsonTypeName, "QrSpOfRewPack");

ENGINE_REGISTER_TYPE(ISpecialOfferDefinition, "Monetization.SpecialOffers.ISpecialOfferDefinition", "Quarnis");
// Registered as an engine asset only, without JSON hooks, unlike the rungs it holds.
ENGINE_REGISTER_TYPE(SpecialOffersConfig, "Quarnis.SpecialOffersConfig", "Quarnis", engine::Asset);
// The rungs are also read from the settings' JSON.
ENGINE_REGISTER_TYPE(ladder::SpecialOfferDefinition, "Monetization.SpecialOffers.SpecialOfferDefinition", "Quarnis",
                     ISpecialOfferDefinition)
    .Extension(typeid(base::json::JsonTypeHooks), &base::json::JsonTypeHooksFor<ladder::SpecialOfferDefinition>::Table);
// Both rung types get hooks but no short name, unlike the packs. The ladder qualifier matters,
// because the pooled namespace has another class called SpecialOfferDefinition.
ENGINE_REGISTER_TYPE(ladder::QuarnisSpecialOfferDefinition, "Quarnis.QuarnisSpecialOfferDefinition", "Quarnis",
                     ladder::SpecialOfferDefinition, ISpecialOfferDefinition)
    .Extension(typeid(base::json::JsonTypeHooks),
               &base::json::JsonTypeHooksFor<ladder::QuarnisSpecialOfferDefinition>::Table);

// Marked abstract: it is registered as the base that the concrete row below refers to.
ENGINE_REGISTER_TYPE(ASpecialOfferRewardsDisplay, "Monetization.SpecialOffers.ASpecialOfferRewardsDisplay", "Quarnis",
                     engine::ScriptBehaviour)
    .Abstract();
// The registered name is a string of its own and doesn't follow the C++ namespace, so moving the
// class need not change it.
ENGINE_REGISTER_TYPE(display::SpecialOfferRewardsDisplay,
                     "Monetization.SpecialOffers.Display.SpecialOfferRewardsDisplay", "Quarnis",
                     ASpecialOfferRewardsDisplay);

} // namespace quarnis
