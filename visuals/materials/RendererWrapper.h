#pragma once
// The renderer of one scene object: its UI image, else its sprite renderer, else its raw image (the
// first kind found is kept; the others are looked for only while none is known). Every operation does
// nothing, or gives the neutral value, when no live renderer is known.

#include "visuals/materials/IRendererWrapper.h"

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace quarnis::Lumetra::Framework::Visuals {

class RendererWrapper : public IRendererWrapper {
public:
    void SetSceneObject(engine::SceneObject* sceneObject) override;
    bool Inicialize() override;
    bool IsRendererSupport() override;
    std::string GetHasCodeWraper() override;
    void SetActive(bool active) override;
    engine::Vector4 GetTextureCoords() override;
    std::shared_ptr<engine::Sprite> GetSprite() override;
    void SetRawImageTexture(std::shared_ptr<engine::Texture> texture) override;
    void SetColor(engine::Color color) override;
    engine::Color GetColor() override;
    void SetMaterial(const std::shared_ptr<engine::Material>& material) override;
    std::shared_ptr<engine::Material> GetMaterial() override;
    void SetSprite(std::shared_ptr<engine::Sprite> sprite) override;
    void SetTexture(std::shared_ptr<engine::Texture> texture) override;
    void SetMaterialDefault() override;

    bool IsSubtexture();
    bool IsRawImage() const { return m_RawImage.IsAlive(); }
    bool IsImage() const { return m_Image.IsAlive(); }
    bool IsSpriteRenderer() const { return m_SpriteRenderer.IsAlive(); }
    // The sprite renderer first, then the image, then the raw image; 0 without any.
    float GetAlpha();
    void SetAlpha(float alpha);
    bool IsEmpty() const { return m_Image.IsNull() && m_SpriteRenderer.IsNull() && m_RawImage.IsNull(); }

private:
    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    engine::Ref<engine::RawImage> m_RawImage;
    engine::Ref<engine::SceneObject> m_SceneObject;
};

} // namespace quarnis::Lumetra::Framework::Visuals
