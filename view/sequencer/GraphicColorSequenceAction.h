#pragma once
// Moves a UI graphic's colour from the colour it has when the action starts to a target colour over a
// duration, and leaves it at the target (disabled when asked) when it completes. A graphic destroyed
// meanwhile is left alone; the action still runs its time.

#include "view/sequencer/ASequenceAction.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace quarnis {

class GraphicColorSequenceAction : public ASequenceAction {
public:
    // A duration of 0 or less completes in the update in which the action starts.
    GraphicColorSequenceAction(engine::Graphic* graphic, engine::Color color, float duration, bool disableOnComplete);

    void Update(float parentDeltaTime) override;
    void Play() override;
    bool Reset(float delay, bool completeActiveTween, bool withCallbacks) override;
    std::string_view TypeName() const override { return "GraphicColorSequenceAction"; }

    float Progress() const { return _progress; }

protected:
    void SetAsComplete() override;

private:
    engine::Ref<engine::Graphic> _graphic;
    engine::Color _startColor;
    engine::Color _targetColor;
    float _duration;
    bool _disableOnComplete;
    float _progress = 0.0f;
};

} // namespace quarnis
