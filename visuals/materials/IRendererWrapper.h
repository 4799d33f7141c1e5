#pragma once
// The effects framework's access to what a scene object shows (a UI image, raw image or sprite
// renderer; for groups also the UI texts below it), whatever kind it is.

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {
class SceneObject;
}

namespace quarnis::Lumetra::Framework::Visuals {

class IRendererWrapper {
public:
    virtual ~IRendererWrapper() = default;

    // Binds the object and finds its renderer(s).
    virtual void SetSceneObject(engine::SceneObject* sceneObject) = 0;
    virtual bool Inicialize() = 0;
    virtual bool IsRendererSupport() = 0;
    // Text that changes exactly when the material, colour, kind or sprite changes.
    virtual std::string GetHasCodeWraper() = 0;
    virtual void SetActive(bool active) = 0;
    // (x, y, width, height) of the sprite's area in its texture, in 0..1.
    virtual engine::Vector4 GetTextureCoords() = 0;
    virtual std::shared_ptr<engine::Sprite> GetSprite() = 0;
    virtual void SetRawImageTexture(std::shared_ptr<engine::Texture> texture) = 0;
    virtual void SetColor(engine::Color color) = 0;
    virtual engine::Color GetColor() = 0;
    virtual void SetMaterial(const std::shared_ptr<engine::Material>& material) = 0;
    virtual std::shared_ptr<engine::Material> GetMaterial() = 0;
    virtual void SetSprite(std::shared_ptr<engine::Sprite> sprite) = 0;
    virtual void SetTexture(std::shared_ptr<engine::Texture> texture) = 0;
    // The renderer's own default: no material on UI renderers, the shared "Alpha" preset on sprites.
    virtual void SetMaterialDefault() = 0;
};

} // namespace quarnis::Lumetra::Framework::Visuals
