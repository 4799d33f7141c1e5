#include "runs/levels/ASpawner.h"

#include "runs/levels/AUnitSpawner.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ASpawner, "Quarnis.ASpawner", "Quarnis", AViewBehaviour).Abstract();
ENGINE_REGISTER_TYPE(AUnitSpawner, "Quarnis.AUnitSpawner", "Quarnis", ASpawner).Abstract();

} // namespace quarnis
