/*
 * Registers the settings asset with the engine under its type name, with engine::Asset as base.
 */
#include "platform/sdk/ads/MediationSettings.h"

#include "engine/assets/DescribedTypeOf.h"

namespace platform::sdk::ads {

ENGINE_REGISTER_TYPE(MediationSettings, "Platform.Ads.MediationSettings", "Platform.Ads", engine::Asset);

} // namespace platform::sdk::ads
