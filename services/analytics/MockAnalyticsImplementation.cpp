/*
 * Registers the call-dropping provider with the engine, so that scene data can name it.
 */
#include "services/analytics/MockAnalyticsImplementation.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(MockAnalyticsImplementation, "Vanto.Analytics.MockAnalyticsImplementation", "Vanto",
                     AAnalyticsImplementation);

} // namespace quarnis
