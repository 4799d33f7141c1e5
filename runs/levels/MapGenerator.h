#pragma once
// The room generator's state in the authoring tool: the room being edited and the display switches.
// It has no behaviour in the running game.

#include "runs/levels/LevelVariant.h"
#include "runs/levels/LevelVariantSO.h"
#include "runs/levels/MapBackgroundPreview.h"
#include "runs/levels/MapElement.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Color.h"

#include <memory>
#include <vector>

namespace quarnis {

class MapGenerator : public engine::ScriptBehaviour {
public:
    static constexpr engine::Color SetupFieldsColor{1.0f, 0.73f, 0.11f};

    // The room being edited; a world reset forgets them and sets the switches back on.
    static engine::Ref<LevelVariant> CurrentVariant;
    static std::shared_ptr<LevelVariantSO> CurrentVariantDefinition;
    static bool showUnitGroups;
    static bool showSpecificUnitSelector;
    static bool showWaveSelector;

    engine::Ref<MapBackgroundPreview> backgroundPreviewTemplate;
    engine::Ref<MapBackgroundPreview> _currentPreview;
    std::vector<engine::Ref<MapElement>> availableElements;

    template <class V>
    void Fields(V& v) {
        v("backgroundPreviewTemplate", backgroundPreviewTemplate);
        v("availableElements", availableElements);
    }
};

} // namespace quarnis
