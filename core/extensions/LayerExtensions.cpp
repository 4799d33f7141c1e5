/*
 * Tests layers against masks and turns layers into text. ContainsLayer does the bit test for the
 * rest: both IsInLayerMask forms here end in it, and GetCommaSeparatedLayers asks it about each
 * layer number in turn.
 */
#include "core/extensions/LayerExtensions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Layers.h"

#include <cstdint>

namespace quarnis {

ENGINE_REGISTER_TYPE(GlobalLayerMask, "Vanto.Utils.GlobalLayerMask", "Vanto", engine::Asset);

bool LayerExtensions::ContainsLayer(engine::LayerMask mask, int layer) {
    // The low five bits are the layer mod 32, for negative layers too.
    return (static_cast<std::uint32_t>(mask.value) >> (static_cast<std::uint32_t>(layer) & 31u) & 1u) != 0;
}

bool LayerExtensions::IsInLayerMask(const engine::SceneObject& object, engine::LayerMask mask) {
    return ContainsLayer(mask, object.Layer());
}

// Needs a component whose GetSceneObject is not null, as the result is dereferenced directly.
bool LayerExtensions::IsInLayerMask(const engine::Component& component, engine::LayerMask mask) {
    return IsInLayerMask(*component.GetSceneObject(), mask);
}

std::vector<std::pair<std::string, int>> LayerExtensions::GetLayersForDisplay() {
    std::vector<std::pair<std::string, int>> layers;
    for (int layer = 0; layer < engine::Layers::Count; ++layer) {
        const std::string& name = engine::Layers::Name(layer);
        if (!name.empty()) layers.emplace_back(std::to_string(layer) + ": " + name, layer);
    }
    return layers;
}

std::string LayerExtensions::GetCommaSeparatedLayers(engine::LayerMask mask) {
    std::string text;
    for (int layer = 0; layer < engine::Layers::Count; ++layer) {
        if (!ContainsLayer(mask, layer)) continue;
        // The comma depends on the text so far, so the first name gets none in front of it.
        if (!text.empty()) text += ',';
        text += engine::Layers::Name(layer);
    }
    return text;
}

} // namespace quarnis
