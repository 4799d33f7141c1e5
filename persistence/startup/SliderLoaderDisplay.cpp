/*
 * Registers the slider display with the engine as a kind of loader display.
 */
#include "persistence/startup/SliderLoaderDisplay.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SliderLoaderDisplay, "Vanto.Loading.SliderLoaderDisplay", "Vanto", ABaseLoaderDisplay);

} // namespace quarnis
