#pragma once
// The colour and sprite of whatever its object shows, through a renderer wrapper bound to it (bound
// again while it has found nothing), with colour and fade tweens.

#include "visuals/materials/RendererWrapper.h"

#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace quarnis::Lumetra::Framework::Visuals {

class MonoGraphic : public engine::ScriptBehaviour {
public:
    MonoGraphic();

    engine::Color color();
    void set_color(engine::Color value);
    std::shared_ptr<engine::Sprite> sprite();
    void set_sprite(std::shared_ptr<engine::Sprite> value);

    void SetColor(engine::Color value) { m_wrapper.SetColor(value); }
    void SetSprite(std::shared_ptr<engine::Sprite> value) { m_wrapper.SetSprite(std::move(value)); }
    std::shared_ptr<engine::Sprite> GetSprite() { return m_wrapper.GetSprite(); }

    void DOColor(engine::Color value, float animationTime);
    void DOFade(float value, float animationTime);

    template <class V>
    void Fields(V&) {}

protected:
    void Awake() override { EnsureBound(); }

private:
    void EnsureBound();

    RendererWrapper m_wrapper;
};

} // namespace quarnis::Lumetra::Framework::Visuals
