// The meta game's types that designer data names, for those without a source file of their own.

#include "meta/interstitial/AfterRunInterstitialController.h"
#include "meta/interstitial/AfterRunInterstitialDefinition.h"

#include "core/platform/EnhancedAsset.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AfterRunInterstitialDefinition, "Quarnis.AfterRunInterstitialDefinition", "Quarnis",
                     EnhancedAsset);
ENGINE_REGISTER_TYPE(AfterRunInterstitialController, "Quarnis.AfterRunInterstitialController", "Quarnis",
                     engine::ScriptBehaviour);

} // namespace quarnis
