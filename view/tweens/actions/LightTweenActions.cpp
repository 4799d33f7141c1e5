/*
 * Builds tweens for a light's colour, intensity and shadow strength. The plain ones go through
 * ObjectPropertyTween with accessors that are handed the light, while the blendable colour calls
 * Tweens::BlendableTo directly and so must hold the light and set the target itself.
 */
#include "view/tweens/actions/LightTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Ref.h"
#include "platform/tween/Tweens.h"
#include "view/tweens/ObjectPropertyTween.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LightBlendableColorTweenAction, "Vanto.Tweens.LightBlendableColorTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(LightColorTweenAction, "Vanto.Tweens.LightColorTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(LightIntensityTweenAction, "Vanto.Tweens.LightIntensityTweenAction", "Vanto", ATweenObjectAction);
ENGINE_REGISTER_TYPE(LightShadowStrengthTweenAction, "Vanto.Tweens.LightShadowStrengthTweenAction", "Vanto",
                     ATweenObjectAction);

platform::tween::Tween LightBlendableColorTweenAction::GetTween(engine::Light& t) const {
    // The accessors below take no light parameter, so both capture this Ref. They copy it because
    // the tween outlives this call, and a reference to the local would dangle.
    const engine::Ref<engine::Light> light(&t);
    // BlendableTo sees only two lambdas and cannot tell which object they act on, so SetTarget
    // names the light explicitly.
    return platform::tween::Tweens::BlendableTo([light] { return light->GetColor(); },
                                                [light](engine::Color c) { light->SetColor(c); }, _EndColor, _Duration)
        .SetTarget(&t);
}

platform::tween::Tween LightColorTweenAction::GetTween(engine::Light& t) const {
    return ObjectPropertyTween<engine::Color>(
        t, [](engine::Light& l) { return l.GetColor(); }, [](engine::Light& l, engine::Color c) { l.SetColor(c); },
        _EndColor, _Duration);
}

platform::tween::Tween LightIntensityTweenAction::GetTween(engine::Light& t) const {
    return ObjectPropertyTween<float>(
        t, [](engine::Light& l) { return l.Intensity(); }, [](engine::Light& l, float v) { l.SetIntensity(v); },
        _EndValue, _Duration);
}

platform::tween::Tween LightShadowStrengthTweenAction::GetTween(engine::Light& t) const {
    // Getter and setter must name the same property, or the tween would read one value and write
    // another.
    return ObjectPropertyTween<float>(
        t, [](engine::Light& l) { return l.ShadowStrength(); },
        [](engine::Light& l, float v) { l.SetShadowStrength(v); }, _EndValue, _Duration);
}

} // namespace quarnis
