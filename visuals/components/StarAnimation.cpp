/*
 * Show rewinds the counters and hides the stars, and Update does the rest in three passes: reveal
 * the next star, fade the flashes, run the twinkles. The start delay is in seconds, while
 * everything after it counts updates. The passes write the same material colour, so a twinkle
 * overrides the fade in the same update.
 */
#include "visuals/components/StarAnimation.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace quarnis::Lumetra::Framework::Visuals {

ENGINE_REGISTER_TYPE(StarAnimation, "Lumetra.Framework.Visuals.StarAnimation", "Lumetra", engine::ScriptBehaviour);

namespace {

void SetColour(engine::SpriteRenderer& renderer, engine::Color colour) {
    if (const std::shared_ptr<engine::Material>& material = renderer.GetMaterial()) material->SetColor(colour);
}

} // namespace

void StarAnimation::Show() {
    m_show = true;
    m_currentSpeed = 0;
    m_currentIndex = 0;
    m_CurrentDelay = _StartDelay;
    Reset();
}

void StarAnimation::Hide() {
    m_show = false;
    Reset();
}

void StarAnimation::Reset() {
    spritesToAnimate.clear();
    spritesToAnimate.reserve(sprites.size());
    delayTimes.assign(sprites.size(), DelayTime{});
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (engine::SpriteRenderer* renderer = sprites[i].Get()) renderer->SetEnabled(false);
        DelayTime& d = delayTimes[i];
        d.delay = 100;
        // Staggers the first twinkles: star 0 waits 30 updates, star 1 waits 40, star 2 waits 50.
        // Later waits are `delay` long for every star.
        d.currentDelay = 30 + 10 * static_cast<int>(i);
        d.time = 20;
        d.currentTime = 0;
        d.spriteRenderer = sprites[i];
    }
}

void StarAnimation::Update() {
    // Runs down while hidden too; Show sets it afresh.
    m_CurrentDelay -= engine::Time::DeltaTime();
    if (m_CurrentDelay >= 0.0f || !m_show) return;
    // With speed 5, five updates raise the count from 0 to 5 and the sixth reveals a star.
    if (m_currentIndex < static_cast<int>(sprites.size()) && m_currentSpeed == speed) {
        if (engine::SpriteRenderer* star = sprites[static_cast<std::size_t>(m_currentIndex)].Get()) {
            star->SetEnabled(true);
            SetColour(*star, {1, 1, 1, 2.5f});
        }
        // Added even when the reference is empty, so the list keeps the order and the pace of
        // `sprites`.
        spritesToAnimate.push_back(sprites[static_cast<std::size_t>(m_currentIndex)]);
        m_currentSpeed = 0;
        ++m_currentIndex;
    } else {
        ++m_currentSpeed;
    }
    for (const engine::Ref<engine::SpriteRenderer>& revealed : spritesToAnimate) {
        engine::SpriteRenderer* star = revealed.Get();
        if (!star) continue;
        const std::shared_ptr<engine::Material>& material = star->GetMaterial();
        if (!material) continue;
        engine::Color c = material->GetColor();
        // Halves the distance to 1 each update. The fade already runs in the update of the reveal,
        // so a flash of 2.5 becomes 1.75, then 1.375.
        c.a += (1.0f - c.a) * 0.5f;
        material->SetColor(c);
    }
    for (DelayTime& d : delayTimes) {
        if (d.currentDelay >= 1) {
            --d.currentDelay;
            continue;
        }
        // Over 20 steps s rises from 0 to about 1 at step 10 and falls back to about 0. With the
        // default scales the star grows from 1 to 1.25 and shrinks again.
        const float s = std::sin(static_cast<float>(d.currentTime) / static_cast<float>(d.time) * 3.14f);
        // s is already computed, so the closing step is still drawn. The increment below then
        // leaves the counter at 1, where the next twinkle starts.
        if (d.currentTime == d.time) {
            d.currentDelay = d.delay;
            d.currentTime = 0;
        }
        if (engine::SpriteRenderer* star = d.spriteRenderer.Get()) {
            star->GetTransform()->SetLocalScale(
                {_DefaultScale + s * _OffsetScale, _DefaultScale + s * _OffsetScale, 0});
            SetColour(*star, {1, 1, 1, 1 + s});
        }
        ++d.currentTime;
    }
}

} // namespace quarnis::Lumetra::Framework::Visuals
