#pragma once
// Animates one value of the dynamic material on the same object over its time controller's progress:
// the five value transitions go through the material's offsets, so they add to the designer's values
// and vanish in pauses and after the end; colour and alpha overwrite the material's colour. Nothing
// happens without a dynamic material.

#include "visuals/animation/TimeAnimatorEngine.h"

#include "base/runtime/EnumReflection.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Gradient.h"

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial {
class DynamicMaterial;
}

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator {

class DynamicMaterialAnimator : public Animation::TimeControler::TimeAnimatorEngine {
public:
    // Stored by number.
    enum class Transition : int {
        BrightnessMultiply = 0,
        BrightnessAdditive = 1,
        Alpha = 2,
        Color = 3,
        Saturation = 4,
        Contrast = 5,
        Hue = 6,
    };
    PLATFORM_REFLECT_NESTED_ENUM(Transition, BrightnessMultiply, BrightnessAdditive, Alpha, Color, Saturation, Contrast,
                                 Hue);

    Transition _Transition = Transition::BrightnessMultiply;
    engine::Vector2 FromTo{0.0f, 0.75f};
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
    void Awake() override;

private:
    engine::Ref<DynamicMaterial> m_DynamicMaterial;
};

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator
