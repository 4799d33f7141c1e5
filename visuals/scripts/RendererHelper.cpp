/*
 * Overrides a colour or texture on one renderer by reading its property block, changing one entry
 * and writing the block back. A null renderer is ignored.
 */
#include "visuals/scripts/RendererHelper.h"

#include "engine/render/MaterialPropertyBlock.h"

#include <utility>

namespace quarnis::Vanto::Render {

namespace {

// One block serves every call, made on first use.
engine::MaterialPropertyBlock& PropBlock() {
    static engine::MaterialPropertyBlock block;
    return block;
}

} // namespace

void RendererHelper::SetPerRendererColor(engine::Renderer* renderer, engine::Color color,
                                         std::string_view colorPropertyName) {
    if (!renderer) return;
    engine::MaterialPropertyBlock& block = PropBlock();
    // The shared block may still hold another renderer's values, so it is loaded from this one
    // before the change.
    renderer->GetPropertyBlock(block);
    block.SetColor(colorPropertyName, color);
    renderer->SetPropertyBlock(block);
}

void RendererHelper::SetPerRendererTexture(engine::Renderer* renderer, std::shared_ptr<engine::Texture> tex) {
    if (!renderer) return;
    engine::MaterialPropertyBlock& block = PropBlock();
    // The same order as for colours: load, change, then write back.
    renderer->GetPropertyBlock(block);
    block.SetTexture(DefaultTexPropertyName, std::move(tex));
    renderer->SetPropertyBlock(block);
}

} // namespace quarnis::Vanto::Render
