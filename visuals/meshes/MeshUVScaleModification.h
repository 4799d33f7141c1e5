#pragma once
// Channel 0 scaled and UVOffset in every entry of channel 2; no matrix.

#include "visuals/meshes/UVModificationBase.h"

#include "engine/math/Vector2.h"

namespace quarnis::Vanto::Render::MeshModification {

class MeshUVScaleModification : public UVModificationBase {
public:
    engine::Vector2 UVScale{1.0f, 1.0f};
    engine::Vector2 UVOffset{0.0f, 0.0f};
    // Kept for designers; nothing reads it.
    int OffsetIndex = 0;
    MeshUVScaleModification() = default;
    MeshUVScaleModification(engine::Vector2 uvScale, engine::Vector2 uvOffset, int offsetIndex)
        : UVScale(uvScale), UVOffset(uvOffset), OffsetIndex(offsetIndex) {}

protected:
    MeshMerge::AppendChannels MergeChannels() const override;
};

} // namespace quarnis::Vanto::Render::MeshModification
