/*
 * Builds new 2D textures from existing ones, either by copying pixels or by reading back a render
 * texture. Reading back works on the globally active render texture, so a scope guard puts the
 * previous one back on every way out.
 */
#include "core/extensions/TextureUtils.h"

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace quarnis {
namespace {

// Remembers the active render texture on construction and restores it in the destructor, which
// also runs during exception unwinding. Copying is deleted so that the restore happens once.
class KeepActiveRenderTexture {
public:
    KeepActiveRenderTexture() : _saved(engine::RenderTexture::Active()) {}
    ~KeepActiveRenderTexture() { engine::RenderTexture::SetActive(_saved.Get()); }
    KeepActiveRenderTexture(const KeepActiveRenderTexture&) = delete;
    KeepActiveRenderTexture& operator=(const KeepActiveRenderTexture&) = delete;

private:
    engine::Ref<engine::RenderTexture> _saved;
};

} // namespace

std::shared_ptr<engine::Texture2D> TextureUtils::GetCopy(const engine::Texture2D& texture) {
    auto copy = engine::Texture2D::Create(texture.Width(), texture.Height());
    copy->SetPixels(texture.GetPixels());
    copy->Apply();
    return copy;
}

std::shared_ptr<engine::Texture2D> TextureUtils::Get2DCopy(const engine::Texture& texture) {
    // The run-time type decides, so a 2D texture passed as its base class still has its pixels
    // copied.
    if (const auto* texture2D = dynamic_cast<const engine::Texture2D*>(&texture)) return GetCopy(*texture2D);
    auto blank = engine::Texture2D::Create(texture.Width(), texture.Height());
    blank->Apply();
    return blank;
}

std::shared_ptr<engine::Texture2D> TextureUtils::ToTexture2D(engine::RenderTexture& renderTexture,
                                                             engine::TextureFormat textureFormat, bool mipChain) {
    const int width = renderTexture.Width();
    const int height = renderTexture.Height();
    auto texture = engine::Texture2D::Create(width, height, textureFormat, mipChain);
    // Has to be constructed before the next line, or it would save the texture being read instead
    // of the previous one.
    KeepActiveRenderTexture keep;
    engine::RenderTexture::SetActive(&renderTexture);
    texture->ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    texture->Apply();
    return texture;
}

} // namespace quarnis
