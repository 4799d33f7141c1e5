/*
 * Registers the variant asset and its nested level data, and resolves the variant's template by
 * path on each call, with nothing cached here.
 */
#include "runs/levels/LevelVariantSO.h"

#include "runs/levels/RoomTemplates.h"
#include "runs/worlds/GameWorld.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LevelData, "Quarnis.LevelData", "Quarnis");
ENGINE_REGISTER_TYPE(LevelVariantSO, "Quarnis.LevelVariantSO", "Quarnis", engine::Asset);

std::shared_ptr<engine::Template> LevelVariantSO::LevelVariant() const { return RoomTemplates::Load(TemplatePath()); }

} // namespace quarnis
