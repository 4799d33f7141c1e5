#pragma once
// Editor preview of world backgrounds: writes colour grading into its sprite renderer's shared
// material.

#include "core/extensions/ShaderSettings.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/SpriteRenderer.h"

namespace quarnis {

class WorldBkgPreviewController : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::SpriteRenderer> Srenderer;

    // Designer aid; takes the renderer of its own object when none is set.
    void UpdateMat(const ShaderSettings& settings);

    template <class V>
    void Fields(V& v) {
        v("Srenderer", Srenderer);
    }
};

} // namespace quarnis
