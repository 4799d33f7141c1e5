#pragma once
// A start-up step that registers the global sequencer (when none is yet) and then removes its own
// scene object.

#include "persistence/loading/IHasLoadingRoutine.h"

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class SequencerInitializer : public engine::ScriptBehaviour, public IHasLoadingRoutine {
public:
    engine::Routine LoadingRoutine() override;
    float GetLoadingProgress() override { return 1.0f; }

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
