#include "engine/ui/UIParticleSystem.h"

#include "engine/assets/DescribedTypeOf.h"

namespace engine {

// Registers the component by name, with Behaviour as its base.
ENGINE_REGISTER_TYPE(UIParticleSystem, "Engine.UI.UIParticleSystem", "Engine", Behaviour);

} // namespace engine
