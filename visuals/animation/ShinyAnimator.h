#pragma once
// The shiny sweep of a dynamic material on the same object: while its time controller runs it keeps
// the material's shine variant on and moves a light texture across it (the distortion from ShinyMove.x
// at progress 0 to ShinyMove.y at 1), coloured by ShinyColor; in pauses, after the end and when
// disabled it switches the shine off. The light is one of the four shared textures by type, or the
// designer's own (CUSTOM). Nothing happens without a dynamic material.

#include "visuals/animation/ShinySettings.h"
#include "visuals/animation/ShinyShared.h"
#include "visuals/animation/ShinyWrapper.h"
#include "visuals/animation/TimeAnimatorEngine.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Gradient.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial {
class DynamicMaterial;
}

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny {

class ShinyAnimator : public Animation::TimeControler::TimeAnimatorEngine {
public:
    using ShinyType = Shiny::ShinyType;

    ShinyType _ShinyType = ShinyType::CLASSIC;
    std::shared_ptr<engine::Texture> ShinyTexture;
    engine::Vector2 ShinyMove{1.18f, 0.0f};
    engine::Gradient ShinyColor;
    ShinySettings Settings;
    std::shared_ptr<engine::Texture> CustomTexture;

    void UpdateProgress(float progressValue, bool turnOff) override;
    void Init();
    void SetAllValues();

    const ShinyWrapper* GetShinyWrapper() const { return m_ShinyWrapper.get(); }

    template <class V>
    void Fields(V& v) {
        TimeAnimatorEngine::Fields(v);
        v("_ShinyType", _ShinyType);
        v("ShinyTexture", ShinyTexture);
        v("ShinyMove", ShinyMove);
        v("ShinyColor", ShinyColor);
        v("Settings", Settings);
        v("CustomTexture", CustomTexture);
    }

protected:
    void Awake() override { Init(); }
    void OnEnable() override;

private:
    engine::Ref<DynamicMaterial> m_DynamicMaterial;
    std::unique_ptr<ShinyWrapper> m_ShinyWrapper;
    std::string m_LastCodeWraper;
};

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny
