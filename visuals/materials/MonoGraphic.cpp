/*
 * Gives one component's colour and sprite to callers by way of a single renderer wrapper. The
 * property methods bind the wrapper first if it holds no renderer, then pass the call on. The
 * tweens read and write through the same wrapper.
 */
#include "visuals/materials/MonoGraphic.h"

#include "platform/tween/Tweens.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Ref.h"

namespace quarnis::Lumetra::Framework::Visuals {

ENGINE_REGISTER_TYPE(MonoGraphic, "Lumetra.Framework.Visuals.MonoGraphic", "Lumetra", engine::ScriptBehaviour);

MonoGraphic::MonoGraphic() = default;

void MonoGraphic::EnsureBound() {
    // An object that gets its renderer after Awake is picked up here at the next property access.
    if (m_wrapper.IsEmpty()) m_wrapper.SetSceneObject(GetSceneObject());
}

engine::Color MonoGraphic::color() {
    EnsureBound();
    return m_wrapper.GetColor();
}

void MonoGraphic::set_color(engine::Color value) {
    EnsureBound();
    m_wrapper.SetColor(value);
}

std::shared_ptr<engine::Sprite> MonoGraphic::sprite() {
    EnsureBound();
    return m_wrapper.GetSprite();
}

void MonoGraphic::set_sprite(std::shared_ptr<engine::Sprite> value) {
    EnsureBound();
    m_wrapper.SetSprite(std::move(value));
}

// The tween writes all four channels, so a fade running at the same time competes with it for
// alpha.
void MonoGraphic::DOColor(engine::Color value, float animationTime) {
    // The tween holds a handle: it stops touching the wrapper once the component is gone.
    const engine::Ref<MonoGraphic> self(this);
    platform::tween::Tweens::To<engine::Color>(
        [self] { return self.IsAlive() ? self->m_wrapper.GetColor() : engine::Color::White(); },
        [self](engine::Color c) {
            if (MonoGraphic* g = self.Get()) g->m_wrapper.SetColor(c);
        },
        value, animationTime);
}

// SetAlpha reads the current colour at each step, so red, green and blue set by others during the
// fade are kept.
void MonoGraphic::DOFade(float value, float animationTime) {
    const engine::Ref<MonoGraphic> self(this);
    platform::tween::Tweens::To<float>([self] { return self.IsAlive() ? self->m_wrapper.GetAlpha() : 0.0f; },
                                       [self](float a) {
                                           if (MonoGraphic* g = self.Get()) g->m_wrapper.SetAlpha(a);
                                       },
                                       value, animationTime);
}

} // namespace quarnis::Lumetra::Framework::Visuals
