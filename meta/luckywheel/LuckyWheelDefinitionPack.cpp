/*
 * Registers the wheel pack type with the engine, with IInGameLuckyWheelDefinitionPack as its base.
 */
#include "meta/luckywheel/LuckyWheelDefinitionPack.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LuckyWheelDefinitionPack, "Quarnis.LuckyWheelDefinitionPack", "Quarnis",
                     IInGameLuckyWheelDefinitionPack);

} // namespace quarnis
