/*
 * Registers the provider base as an abstract type and gives it an initialisation that completes
 * without waiting.
 */
#include "services/analytics/AAnalyticsImplementation.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AAnalyticsImplementation, "Vanto.Analytics.AAnalyticsImplementation", "Vanto",
                     engine::ScriptBehaviour)
    .Abstract();

engine::Routine AAnalyticsImplementation::Initialize() { co_return; }

} // namespace quarnis
