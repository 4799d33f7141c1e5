/*
 * Registers the display type with the engine, naming ABaseLoaderDisplay as its base.
 */
#include "view/startup/LoaderDisplaySliced.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LoaderDisplaySliced, "Vanto.Loading.LoaderDisplaySliced", "Vanto", ABaseLoaderDisplay);

} // namespace quarnis
