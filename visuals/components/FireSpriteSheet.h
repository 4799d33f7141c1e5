#pragma once
// Draws its object's sprite or image with the fire-sheet shader and the "FireSheet" texture, writing
// the sheet's values every frame (scaled time: "_TimeS" is faster while the game runs sped up). A
// designer's ForceMaterial, set or removed while it runs, takes over or gives back. Disabled, the
// renderer gets a plain sprite material.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>

namespace quarnis::Lumetra::Framework::Visuals {

class FireSpriteSheet : public engine::ScriptBehaviour {
public:
    std::shared_ptr<engine::Material> ForceMaterial;
    bool ActiveChange = true;
    std::string shader = "lm/anim/FireSheet";
    float _Alpha = 1.0f;
    std::shared_ptr<engine::Texture> __MainTex2;
    float _Value1 = 64.0f;
    float _Value2 = 1.0f;
    float _Value3 = 1.0f;
    float _Value4 = 0.0f;
    // Kept for old data; never read.
    bool _AutoScrollX = false;
    float _AutoScrollSpeedX = 0.0f;
    bool _AutoScrollY = false;
    float _AutoScrollSpeedY = 0.0f;
    int ShaderChange = 0;
    engine::Ref<engine::Image> CanvasImage;

    // The material the renderer draws with: the sprite renderer's shared one, else the image's.
    std::shared_ptr<engine::Material> CurrentMaterial() const;

    template <class V>
    void Fields(V& v) {
        v("ForceMaterial", ForceMaterial);
        v("ActiveChange", ActiveChange);
        v("shader", shader);
        v("_Alpha", _Alpha);
        v("_Value1", _Value1);
        v("_Value2", _Value2);
        v("_Value3", _Value3);
        v("_Value4", _Value4);
        v("_AutoScrollX", _AutoScrollX);
        v("_AutoScrollSpeedX", _AutoScrollSpeedX);
        v("_AutoScrollY", _AutoScrollY);
        v("_AutoScrollSpeedY", _AutoScrollSpeedY);
    }

    static constexpr const char* kTexture = "Art/Textures/FireSheet";

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Give(const std::shared_ptr<engine::Material>& material);

    std::shared_ptr<engine::Material> tempMaterial;
    std::shared_ptr<engine::Material> defaultMaterial;
    bool _setAtlases = false;
};

} // namespace quarnis::Lumetra::Framework::Visuals
