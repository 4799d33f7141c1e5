#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

#include <stdexcept>
#include <string>

namespace engine {

void Graphics::Blit(const Texture* source, RenderTexture* target) { Blit(source, target, nullptr, -1); }

void Graphics::Blit(const Texture* source, RenderTexture* target, const Material* material, int pass) {
    if (pass < -1) throw std::invalid_argument("Blit: pass " + std::to_string(pass) + " is not a pass");
    if ((source && source->IsDestroyed()) || (target && target->IsDestroyed()) || (material && material->IsDestroyed()))
        return;
    if (material && pass >= material->GetShader()->PassCount()) {
        Log::Warning("Blit: shader '" + material->GetShader()->Name() + "' of material '" + material->Name() +
                         "' has no pass " + std::to_string(pass),
                     material);
        return;
    }
    if (source && target) detail::TexelAccess::Of(*target).CopyScaled(detail::TexelAccess::Of(*source));
    RenderRecord::RecordBlit(source, target, material, pass);
    RenderTexture::SetActive(target);
}

} // namespace engine
