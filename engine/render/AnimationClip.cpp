#include "engine/render/AnimationClip.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(AnimationClip, "Engine.AnimationClip", "Engine", Asset);

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, engine::WrapMode wrapMode) {
    if (!(length >= 0.0f) || !std::isfinite(length))
        throw std::invalid_argument("Clip '" + name + "' cannot have a length of " + std::to_string(length));
    auto clip = Asset::CreateInstance<AnimationClip>();
    clip->SetName(std::move(name));
    clip->_length = length;
    clip->_wrapMode = wrapMode;
    return clip;
}

std::string AnimationClip::Problem(float length, const std::vector<AnimationEvent>& events, std::string& field) {
    if (!(length >= 0.0f) || !std::isfinite(length)) {
        field = "length";
        return "a clip's length cannot be below 0";
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        const float time = events[i].time;
        if (!(time >= 0.0f && time <= length)) {
            field = "events[" + std::to_string(i) + "].time";
            return "event '" + events[i].functionName + "' at " + std::to_string(time) +
                   " s is outside the clip (0 to " + std::to_string(length) + " s)";
        }
    }
    return "";
}

void AnimationClip::Order() {
    std::stable_sort(_events.begin(), _events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (AnimationEvent& e : _events) e._clip = this;
}

void AnimationClip::AddEvent(AnimationEvent event) {
    std::vector<AnimationEvent> events = _events;
    events.push_back(std::move(event));
    SetEvents(std::move(events));
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    std::string field;
    const std::string problem = Problem(_length, events, field);
    if (!problem.empty()) throw std::invalid_argument("Clip '" + Name() + "' at " + field + ": " + problem);
    _events = std::move(events);
    Order();
}

} // namespace engine
