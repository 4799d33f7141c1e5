#pragma once
// Cross-fades a set of reward pictures in an endless cycle: each step fades the next picture in while
// the current one fades out, so the second picture shows first and the first one last.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "platform/tween/Sequence.h"

#include <vector>

namespace engine {
class Graphic;
}

namespace quarnis {

class RewardsFader : public engine::ScriptBehaviour {
public:
    std::vector<engine::Ref<engine::Graphic>> images;
    float fadeTime = 0.5f;

    // Every picture transparent, then the cycle from the start.
    void Play();

    template <class V>
    void Fields(V& v) {
        v("images", images);
        v("fadeTime", fadeTime);
    }

protected:
    void Start() override { Play(); }
    void OnDestroy() override;

private:
    void BuildCycle();

    platform::tween::Sequence _sequence;
};

} // namespace quarnis
