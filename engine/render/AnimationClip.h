#pragma once
// A clip: a length in seconds, whether it loops, its events in time order (AnimationEvent.h) and its
// curves (AnimationClipCurve.h). Animator states play clips; the legacy clip player (Animation.h) keeps
// time with them and uses the wrap mode for what happens at the end. Both pose the object by sampling
// the curves at the clip's time.
//
// Data: {"$type": "AnimationClip", "length": 1.5, "loop": true, "wrapMode": "Loop", "legacy": true,
//        "frameRate": 60, "events": [{"functionName": "PerformAttackByAnim", "time": 0.2}],
//        "curves": [{"path": "", "property": "LocalPositionX", "curve": {"keys": [...]}}]}

#include "engine/assets/Asset.h"
#include "engine/render/AnimationClipCurve.h"
#include "engine/render/AnimationEvent.h"
#include "engine/render/DataCheck.h"
#include "engine/render/WrapMode.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class AnimationClip : public Asset {
public:
    AnimationClip() = default;

    // Throws std::invalid_argument for a length below 0 or not finite.
    static std::shared_ptr<AnimationClip> Create(std::string name, float length, WrapMode wrapMode = WrapMode::Default);

    float Length() const { return _length; }
    engine::WrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(engine::WrapMode mode) { _wrapMode = mode; }
    bool Legacy() const { return _legacy; }
    void SetLegacy(bool legacy) { _legacy = legacy; }
    float FrameRate() const { return _frameRate; }
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }

    // In time order; events of one time keep the order they were given in.
    const std::vector<AnimationEvent>& Events() const { return _events; }
    // Throws std::invalid_argument for a time outside [0, Length()]; the clip then keeps its events.
    void AddEvent(AnimationEvent event);
    void SetEvents(std::vector<AnimationEvent> events);

    const std::vector<AnimationClipCurve>& Curves() const { return _curves; }
    // Replaces the curve of that path and property, or adds it.
    void SetCurve(std::string path, ClipProperty property, AnimationCurve curve);
    void ClearCurves() { _curves.clear(); }
    // Poses the object (and those its curves name below it) as the clip stands at `time` seconds; a
    // path that names no object is skipped. Allocates nothing.
    void SampleAnimation(SceneObject& root, float time) const;

    template <class V>
    void Fields(V& v) {
        v("length", _length);
        v("loop", _loop);
        v("wrapMode", _wrapMode);
        v("legacy", _legacy);
        v("frameRate", _frameRate);
        v("events", _events);
        v("curves", _curves);
        if constexpr (ReadsData<V>) {
            std::string field;
            const std::string problem = Problem(_length, _events, field);
            if (!problem.empty()) RefuseData(v, field, problem);
            Order();
        }
    }

private:
    // Why these events cannot be on a clip of this length, or "" (the place in `field`).
    static std::string Problem(float length, const std::vector<AnimationEvent>& events, std::string& field);
    // Sorts the events by time and points them at this clip.
    void Order();

    float _length = 0.0f;
    bool _loop = false;
    engine::WrapMode _wrapMode = engine::WrapMode::Default;
    bool _legacy = true;
    float _frameRate = 60.0f;
    std::vector<AnimationEvent> _events;
    std::vector<AnimationClipCurve> _curves;
};

} // namespace engine
