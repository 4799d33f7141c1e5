/*
 * Registers the layout asset type and loads its template through the loader on every call, keeping
 * no copy here.
 */
#include "runs/levels/LevelTypeSO.h"

#include "runs/levels/RoomTemplates.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LevelTypeSO, "Quarnis.LevelTypeSO", "Quarnis", engine::Asset);

std::shared_ptr<engine::Template> LevelTypeSO::LevelType() const { return RoomTemplates::Load(TemplatePath()); }

} // namespace quarnis
