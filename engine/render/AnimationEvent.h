#pragma once
// A call placed on an animation clip: at `time` seconds into the clip, the animator playing it calls
// the handlers named `functionName` on its object (AnimationEventHandlers.h), with one of the
// arguments. The clip that holds the event is readable from it, so a handler can look at the clip's
// other events.

#include "engine/assets/Asset.h"

#include <memory>
#include <string>

namespace engine {

class AnimationClip;

struct AnimationEvent {
    std::string functionName;
    float time = 0.0f;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
    std::shared_ptr<Asset> objectReferenceParameter;

    // The clip the event is on; null for an event not (yet) on a clip.
    const AnimationClip* Clip() const { return _clip; }

    template <class V>
    void Fields(V& v) {
        v("functionName", functionName);
        v("time", time);
        v("floatParameter", floatParameter);
        v("intParameter", intParameter);
        v("stringParameter", stringParameter);
        v("objectReferenceParameter", objectReferenceParameter);
    }

private:
    friend class AnimationClip;
    const AnimationClip* _clip = nullptr;
};

} // namespace engine
