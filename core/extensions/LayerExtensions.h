#pragma once
// Layer-mask tests and texts of layers for display.

#include "core/extensions/GlobalLayerMask.h"

#include "engine/math/LayerMask.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

namespace quarnis {

struct LayerExtensions {
    // Bit (layer mod 32) of the mask: layer 33 is layer 1.
    static bool ContainsLayer(engine::LayerMask mask, int layer);
    static bool ContainsLayer(const GlobalLayerMask& mask, int layer) { return ContainsLayer(mask.Mask(), layer); }
    static bool IsInLayerMask(const engine::SceneObject& object, engine::LayerMask mask);
    static bool IsInLayerMask(const engine::Component& component, engine::LayerMask mask);
    static bool IsInLayerMask(const engine::SceneObject& object, const GlobalLayerMask& mask) {
        return IsInLayerMask(object, mask.Mask());
    }
    static bool IsInLayerMask(const engine::Component& component, const GlobalLayerMask& mask) {
        return IsInLayerMask(component, mask.Mask());
    }
    // ("<number>: <name>", number) for every named layer, for designer drop-downs.
    static std::vector<std::pair<std::string, int>> GetLayersForDisplay();
    // The names of the set layers from 0 to 31 joined by "," (an unnamed layer gives "").
    static std::string GetCommaSeparatedLayers(engine::LayerMask mask);
    static std::string GetCommaSeparatedLayers(const GlobalLayerMask& mask) {
        return GetCommaSeparatedLayers(mask.Mask());
    }
};

} // namespace quarnis
