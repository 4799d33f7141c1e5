/*
 * Tweens a material's shader properties through getter and setter callables that share one counted
 * handle to the material. The shorter overloads hold no logic: they end in the overload taking a
 * property id, where the tween is built. A name is therefore turned into an id once, when the
 * tween is made, and not at each step.
 */
#include "platform/tween/MaterialTweens.h"

#include "platform/tween/PropertyTween.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace platform::tween {
namespace {

using engine::Material;

} // namespace

Tween MaterialTweens::Color(Material* material, engine::Color end, float duration) {
    return Color(material, end, Material::kMainColor, duration);
}
Tween MaterialTweens::Color(Material* material, engine::Color end, std::string_view property, float duration) {
    return Color(material, end, engine::Shader::PropertyToID(property), duration);
}
// Built on Tweens::To directly, since the callables must capture the property id and PropertyTween
// expects captureless lambdas.
Tween MaterialTweens::Color(Material* material, engine::Color end, int propertyId, float duration) {
    // A null material throws here, before a tween exists.
    const engine::Ref<Material> ref = detail::RequireObject(material);
    return Tweens::To<engine::Color>([ref, propertyId] { return ref->GetColor(propertyId); },
                                     [ref, propertyId](engine::Color c) { ref->SetColor(propertyId, c); }, end,
                                     duration)
        .SetTarget(material);
}

Tween MaterialTweens::Fade(Material* material, float endAlpha, float duration) {
    return Fade(material, endAlpha, Material::kMainColor, duration);
}
Tween MaterialTweens::Fade(Material* material, float endAlpha, std::string_view property, float duration) {
    return Fade(material, endAlpha, engine::Shader::PropertyToID(property), duration);
}
// Reads and writes a whole colour, as alpha is one channel of the property.
Tween MaterialTweens::Fade(Material* material, float endAlpha, int propertyId, float duration) {
    const engine::Ref<Material> ref = detail::RequireObject(material);
    return Tweens::To<float>([ref, propertyId] { return ref->GetColor(propertyId).a; },
                             [ref, propertyId](float a) {
                                 // The colour is read afresh at each step, so red, green and blue
                                 // changed meanwhile survive: (0.2, 0.4, 0.6, 1) with a = 0.5 is
                                 // written back as (0.2, 0.4, 0.6, 0.5).
                                 engine::Color c = ref->GetColor(propertyId);
                                 c.a = a;
                                 ref->SetColor(propertyId, c);
                             },
                             endAlpha, duration)
        .SetTarget(material);
}

Tween MaterialTweens::Float(Material* material, float end, std::string_view property, float duration) {
    return Float(material, end, engine::Shader::PropertyToID(property), duration);
}
Tween MaterialTweens::Float(Material* material, float end, int propertyId, float duration) {
    const engine::Ref<Material> ref = detail::RequireObject(material);
    return Tweens::To<float>([ref, propertyId] { return ref->GetFloat(propertyId); },
                             [ref, propertyId](float v) { ref->SetFloat(propertyId, v); }, end, duration)
        .SetTarget(material);
}

} // namespace platform::tween
