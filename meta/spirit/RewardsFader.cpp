/*
 * Runs the picture cycle as one tween sequence that builds its successor when it completes. Play
 * clears the pictures and starts the cycle, and BuildCycle queues one step per picture. _sequence
 * holds a single sequence, so Play kills an active one before it starts again.
 */
#include "meta/spirit/RewardsFader.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/Graphic.h"
#include "platform/tween/Ease.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/tween/Tweens.h"

#include <cstddef>

namespace quarnis {

ENGINE_REGISTER_TYPE(RewardsFader, "Quarnis.RewardsFader", "Quarnis", engine::ScriptBehaviour);

namespace {

using platform::tween::Ease;
using platform::tween::GraphicTweens;
using platform::tween::Tweens;

constexpr float kPauseBetweenSteps = 0.1f;

} // namespace

void RewardsFader::Play() {
    if (_sequence.IsActive()) _sequence.Kill(false);
    for (const engine::Ref<engine::Graphic>& image : images)
        if (engine::Graphic* graphic = image.Get()) {
            engine::Color color = graphic->GetColor();
            color.a = 0;
            graphic->SetColor(color);
        }
    if (!images.empty()) BuildCycle();
}

void RewardsFader::BuildCycle() {
    _sequence = Tweens::NewSequence();
    const std::size_t count = images.size();
    for (std::size_t i = 0; i < count; ++i) {
        engine::Graphic* current = images[i].Get();
        // The modulo wraps the last step to the first picture: with three pictures the fades in
        // are 1, 2, 0 and the fades out 0, 1, 2.
        engine::Graphic* next = images[(i + 1) % count].Get();
        if (next != nullptr)
            _sequence.Append(GraphicTweens::Fade(next, 1.0f, fadeTime).SetEase(Ease::OutSine));
        else
            _sequence.AppendInterval(fadeTime);
        if (current != nullptr) _sequence.Join(GraphicTweens::Fade(current, 0.0f, fadeTime).SetEase(Ease::InSine));
        _sequence.AppendInterval(kPauseBetweenSteps);
    }
    // Goes on without Play's reset, because the first picture, faded in by the last step, is still
    // visible and is faded out by the next cycle's first step.
    _sequence.OnComplete([this] { BuildCycle(); });
}

void RewardsFader::OnDestroy() {
    // The completion callback holds a plain this, so the sequence must not outlive the object.
    if (_sequence.IsActive()) _sequence.Kill(false);
}

} // namespace quarnis
