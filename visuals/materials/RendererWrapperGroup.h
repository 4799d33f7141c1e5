#pragma once
// Every UI text, image, raw image and sprite renderer on an object and below it (active objects
// only), gathered when bound, the front entry one on the object itself. Colours and materials go to
// all of them; texts keep their own material. Objects on the ignore list get their default material
// and gathered colour back and are left out; their descendants are not.

#include "visuals/materials/IRendererWrapper.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <vector>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core {

class RendererWrapperGroup : public IRendererWrapper {
public:
    struct RendererPair {
        engine::Color DefaultColor = engine::Color::White();
        engine::Ref<engine::Text> Text;
        engine::Ref<engine::Image> Image;
        engine::Ref<engine::RawImage> RawImage;
        engine::Ref<engine::SpriteRenderer> SpriteRenderer;

        void SetMaterial(const std::shared_ptr<engine::Material>& material);
        std::shared_ptr<engine::Material> GetMaterial() const;
        void SetColor(engine::Color color);
        engine::Color GetColor() const;
        void SetAlpha(float alpha);
        void SetMaterialDefault();
        // Whether one of its renderers sits on the object.
        bool IsOn(const engine::SceneObject* object) const;
    };

    void SetSceneObject(engine::SceneObject* sceneObject) override;
    // Gathers the renderers; always false.
    bool Inicialize() override;
    bool IsRendererSupport() override { return !m_Renderes.empty(); }
    std::string GetHasCodeWraper() override;
    void SetActive(bool) override {}
    engine::Vector4 GetTextureCoords() override { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    std::shared_ptr<engine::Sprite> GetSprite() override { return nullptr; }
    void SetRawImageTexture(std::shared_ptr<engine::Texture>) override {}
    void SetColor(engine::Color color) override;
    engine::Color GetColor() override;
    void SetMaterial(const std::shared_ptr<engine::Material>& material) override;
    std::shared_ptr<engine::Material> GetMaterial() override;
    void SetSprite(std::shared_ptr<engine::Sprite>) override {}
    void SetTexture(std::shared_ptr<engine::Texture>) override {}
    void SetMaterialDefault() override;

    void SetIgnoreListSceneObjects(std::vector<engine::Ref<engine::SceneObject>> list) {
        m_IgnoringSceneObjects = std::move(list);
    }
    void SetAlpha(float alpha);
    const std::vector<RendererPair>& Pairs() const { return m_Renderes; }

private:
    std::vector<RendererPair> m_Renderes;
    engine::Ref<engine::SceneObject> m_SceneObject;
    std::vector<engine::Ref<engine::SceneObject>> m_IgnoringSceneObjects;
};

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core
