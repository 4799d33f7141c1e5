// The room-authoring types kept in the game as data, registered so that room templates may carry them.

#include "runs/levels/ElementItemSO.h"
#include "runs/levels/MapBackgroundPreview.h"
#include "runs/levels/MapElement.h"
#include "runs/levels/MapGenerator.h"
#include "runs/levels/TileMap.h"
#include "runs/levels/WallResizer.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Statics.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ElementItemSO, "Quarnis.ElementItemSO", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(MapElement, "Quarnis.MapElement", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(MapBackgroundPreview, "Quarnis.MapBackgroundPreview", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(MapGenerator, "Quarnis.MapGenerator", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(TileMap, "Quarnis.TileMap", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(WallResizer, "Quarnis.WallResizer", "Quarnis", engine::ScriptBehaviour);

// These initial values are repeated in the reset callback below, so a static added here needs a
// line there too, or its value outlives a reset.
engine::Ref<LevelVariant> MapGenerator::CurrentVariant;
std::shared_ptr<LevelVariantSO> MapGenerator::CurrentVariantDefinition;
bool MapGenerator::showUnitGroups = true;
bool MapGenerator::showSpecificUnitSelector = true;
bool MapGenerator::showWaveSelector = true;

namespace {
// Nothing reads this constant; it exists so that its initialiser runs the registration. It stands
// after the static members because objects in one source file are initialised in order of
// definition.
[[maybe_unused]] const bool s_statics = [] {
    engine::Statics::Register("quarnis.MapGenerator", [] {
        // Both holders are emptied, so the reset also gives up this class's share in the variant
        // definition, which lives on only if something else shares it.
        MapGenerator::CurrentVariant.Reset();
        MapGenerator::CurrentVariantDefinition.reset();
        MapGenerator::showUnitGroups = MapGenerator::showSpecificUnitSelector = MapGenerator::showWaveSelector = true;
    });
    return true;
}();
} // namespace

} // namespace quarnis
