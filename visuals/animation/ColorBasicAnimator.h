#pragma once
// Animates the colour or alpha of what its object shows (image, raw image or sprite renderer) over its
// time controller's progress; alpha is 0 while nothing moves. Writes nothing without a renderer.

#include "visuals/animation/TimeAnimatorEngine.h"
#include "visuals/materials/RendererWrapper.h"

#include "base/runtime/EnumReflection.h"
#include "engine/math/Vector2.h"
#include "engine/render/Gradient.h"

#include <memory>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator {

class ColorBasicAnimator : public Animation::TimeControler::TimeAnimatorEngine {
public:
    // Stored by number; there is no 0.
    enum class Transition : int { Alpha = 1, Color = 2 };
    PLATFORM_REFLECT_NESTED_ENUM(Transition, Alpha, Color);

    Transition _Transition = Transition::Alpha;
    engine::Vector2 FromTo{0.0f, 1.0f};
    engine::Gradient Color;

    void UpdateProgress(float progressValue, bool turnOff) override;

    template <class V>
    void Fields(V& v) {
        TimeAnimatorEngine::Fields(v);
        v("_Transition", _Transition);
        v("FromTo", FromTo);
        v("Color", Color);
    }

protected:
    void Awake() override { EnsureWrapper(); }
    void OnEnable() override;

private:
    void EnsureWrapper();

    std::unique_ptr<RendererWrapper> m_RendererWrapper;
};

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator
