#pragma once
// A renderer fade-out for combat tests: records each fade it is asked for, and completes a fade when
// the test says so.

#include "combat/units/IRendererFadeOut.h"

#include "base/signals/Signal.h"
#include "engine/core/ScriptBehaviour.h"

#include <vector>

namespace quarnis::test {

class FakeRendererFadeOut : public engine::ScriptBehaviour, public IRendererFadeOut {
public:
    struct Fade {
        float fadeTime = 0.0f;
        float delay = 0.0f;
        bool authored = false;
    };

    // The authored timing the plain form uses.
    float fadeTime = 1.0f;
    float delay = 0.0f;
    std::vector<Fade> fades;

    void FadeOutImplementation(float time, float wait) override { fades.push_back({time, wait, false}); }
    void FadeOutImplementation() override { fades.push_back({fadeTime, delay, true}); }
    base::signals::Signal<>& FadeComplete() override { return _fadeComplete; }

    void Complete() { _fadeComplete.Dispatch(); }

    template <class V>
    void Fields(V&) {}

private:
    base::signals::Signal<> _fadeComplete;
};

} // namespace quarnis::test
