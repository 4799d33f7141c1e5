#pragma once
// Colours and textures of single renderers through their per-renderer overrides: the renderer's
// other overrides are kept and its materials are not touched.

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string_view>

namespace quarnis::Vanto::Render {

struct RendererHelper {
    static constexpr std::string_view DefaultColorPropertyName = "_Color";
    static constexpr std::string_view DefaultTexPropertyName = "_MainTex";

    static void SetPerRendererColor(engine::Renderer* renderer, engine::Color color,
                                    std::string_view colorPropertyName);
    static void SetPerRendererColor(engine::Renderer* renderer, engine::Color color) {
        SetPerRendererColor(renderer, color, DefaultColorPropertyName);
    }
    static void SetPerRendererTexture(engine::Renderer* renderer, std::shared_ptr<engine::Texture> tex);
};

} // namespace quarnis::Vanto::Render
