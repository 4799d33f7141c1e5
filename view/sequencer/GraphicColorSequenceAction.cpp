/*
 * Blends a graphic's colour from a start value to a target as progress runs from 0 to 1, through
 * the ordinary action cycle of delay, play and completion. Update drives it all: it starts the
 * action itself once the delay is spent and calls SetAsComplete when progress reaches 1.
 */
#include "view/sequencer/GraphicColorSequenceAction.h"

#include <algorithm>

namespace quarnis {

GraphicColorSequenceAction::GraphicColorSequenceAction(engine::Graphic* graphic, engine::Color color, float duration,
                                                       bool disableOnComplete)
    : _graphic(graphic), _startColor(graphic != nullptr ? graphic->GetColor() : color), _targetColor(color),
      _duration(duration), _disableOnComplete(disableOnComplete) {}

void GraphicColorSequenceAction::Play() {
    ASequenceAction::Play();
    // Read again here because the colour may have changed since construction, for instance while
    // the delay ran.
    if (engine::Graphic* graphic = _graphic.Get()) _startColor = graphic->GetColor();
}

void GraphicColorSequenceAction::Update(float parentDeltaTime) {
    if (IsCompleted()) return;
    const float delta = LocalDelta(parentDeltaTime);
    if (ConsumeDelay(delta)) return;
    if (!IsPlaying() && !IsPaused()) Play();
    // A zero duration would give 0/0 in the zero-delta update a sequence starts with.
    _progress = _duration > 0.0f ? std::min(1.0f, _progress + delta / _duration) : 1.0f;
    if (engine::Graphic* graphic = _graphic.Get()) {
        // With a duration of 2 and a delta of 0.5, the first step mixes in a quarter of the target
        // colour.
        graphic->SetColor(engine::Color::Lerp(_startColor, _targetColor, _progress));
    }
    if (_progress >= 1.0f) SetAsComplete();
}

void GraphicColorSequenceAction::SetAsComplete() {
    if (engine::Graphic* graphic = _graphic.Get()) {
        graphic->SetColor(_targetColor);
        if (_disableOnComplete) graphic->SetEnabled(false);
    }
    ASequenceAction::SetAsComplete();
}

bool GraphicColorSequenceAction::Reset(float delay, bool completeActiveTween, bool withCallbacks) {
    const bool result = ASequenceAction::Reset(delay, completeActiveTween, withCallbacks);
    // Only progress is rewound; the start colour is taken afresh by the next Play.
    _progress = 0.0f;
    return result;
}

} // namespace quarnis
