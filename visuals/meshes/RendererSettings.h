/*
 * Bundles what MeshMerger's container factory reads when it sets up a renderer; a per-material
 * entry replaces the general settings as a whole, not field by field.
 */
#pragma once
// The renderer settings a new container of the incremental merger takes, and their per-material form.

#include "engine/render/Material.h"
#include "engine/render/RendererSettings.h"

#include <memory>

namespace quarnis::Vanto::Render::MeshMerge {

struct RendererSettings {
    RendererSettings() = default;
    RendererSettings(bool probesEnabled, bool receiveShadows, engine::ShadowCastingMode castShadows,
                     bool dynamicOccluded)
        : ProbesEnabled(probesEnabled), ReceiveShadows(receiveShadows), CastShadows(castShadows),
          DynamicOccluded(dynamicOccluded) {}
    // Passing a material switches ChangeMaterial on, even when the pointer is null.
    RendererSettings(bool probesEnabled, bool receiveShadows, engine::ShadowCastingMode castShadows,
                     bool dynamicOccluded, std::shared_ptr<engine::Material> newMaterial)
        : ProbesEnabled(probesEnabled), ReceiveShadows(receiveShadows), CastShadows(castShadows),
          DynamicOccluded(dynamicOccluded), ChangeMaterial(true), NewMaterial(std::move(newMaterial)) {}

    // Drives light and reflection probes together: both blend, or both are off.
    bool ProbesEnabled = false;
    bool ReceiveShadows = false;
    engine::ShadowCastingMode CastShadows = engine::ShadowCastingMode::Off;
    bool DynamicOccluded = false;
    // NewMaterial is used only while this is true; otherwise the container draws with its group's
    // material.
    bool ChangeMaterial = false;
    std::shared_ptr<engine::Material> NewMaterial;
};

struct MaterialRendererSettings {
    MaterialRendererSettings(std::shared_ptr<engine::Material> targetMaterial, RendererSettings settings)
        : TargetMaterial(std::move(targetMaterial)), Settings(std::move(settings)) {}

    // Compared by object identity, so an equal copy of the material does not match.
    std::shared_ptr<engine::Material> TargetMaterial;
    RendererSettings Settings;
};

} // namespace quarnis::Vanto::Render::MeshMerge
