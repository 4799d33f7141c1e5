/*
 * Forwards the object's update to the static mediation tick and holds no state.
 */
#include "platform/sdk/ads/MediationAgent.h"

#include "platform/sdk/ads/Mediation.h"

namespace platform::sdk::ads {

void MediationAgent::Update() { Mediation::Tick(); }

} // namespace platform::sdk::ads
