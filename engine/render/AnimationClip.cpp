/*
 * Builds animation clips, keeps their events valid and sorted, and poses a scene object from their
 * curves. Every new event list goes through Problem before it replaces the old one, and then
 * through Order, so stored events lie within the clip and point back at it. Sampling takes each
 * curve in turn: Below finds the object its path names, the curve gives a number, and Apply writes
 * that number into one component of a transform or colour.
 */
#include "engine/render/AnimationClip.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace engine {

ENGINE_REGISTER_TYPE(AnimationClip, "Engine.AnimationClip", "Engine", Asset);

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, engine::WrapMode wrapMode) {
    // The negated comparison also catches NaN, which fails every comparison; isfinite then stops
    // infinity.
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
    // Stops at the first bad event. Both ends count as inside: with a length of 1.5, an event at
    // 1.5 passes and one at 1.6 is refused.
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
    // A stable sort is needed so that events of equal time keep their given order.
    std::stable_sort(_events.begin(), _events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // An event copied from another clip still carries that clip's pointer, so every event is
    // pointed here again after each change.
    for (AnimationEvent& e : _events) e._clip = this;
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Works on a copy, so a refused event leaves the stored list as it was.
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

namespace {

// The object at a path of child names below the root, or null.
SceneObject* Below(SceneObject& root, std::string_view path) {
    // An empty path skips the loop and gives the root itself. For "Door/Panel" the first pass
    // looks for "Door" among the root's children and leaves "Panel" for the second. Of children
    // with equal names the first one is taken.
    Transform* at = root.GetTransform();
    while (!path.empty() && at) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Transform* next = nullptr;
        for (std::size_t i = 0; i < at->ChildCount(); ++i) {
            Transform* child = at->GetChild(i);
            if (child->GetSceneObject()->Name() == name) {
                next = child;
                break;
            }
        }
        // A name with no match sets this to null, which ends the loop.
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at ? at->GetSceneObject() : nullptr;
}

void SetColorPart(SceneObject& object, ClipProperty property, float value) {
    // Changes one channel of the current colour and hands back the rest untouched, so separate
    // curves can drive separate channels.
    auto apply = [&](Color c) {
        switch (property) {
        case ClipProperty::ColorR: c.r = value; break;
        case ClipProperty::ColorG: c.g = value; break;
        case ClipProperty::ColorB: c.b = value; break;
        default: c.a = value; break;
        }
        return c;
    };
    // The kinds bit spares a failed cast through every component of an object that has no graphic.
    const bool hasGraphic = (object.ComponentKinds() & static_cast<std::uint16_t>(Object::CoreType::Graphic)) != 0;
    if (auto* graphic = hasGraphic ? object.GetComponent<Graphic>() : nullptr)
        graphic->SetColor(apply(graphic->GetColor()));
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) sprite->SetColor(apply(sprite->GetColor()));
}

void Apply(SceneObject& object, ClipProperty property, float value) {
    Transform* t = object.GetTransform();
    switch (property) {
    case ClipProperty::LocalPositionX:
    case ClipProperty::LocalPositionY:
    case ClipProperty::LocalPositionZ: {
        // Vectors are read, changed in one component and written back, so that axes without a
        // curve keep their value.
        Vector3 p = t->LocalPosition();
        (property == ClipProperty::LocalPositionX ? p.x : property == ClipProperty::LocalPositionY ? p.y : p.z) = value;
        t->SetLocalPosition(p);
        break;
    }
    case ClipProperty::LocalEulerX:
    case ClipProperty::LocalEulerY:
    case ClipProperty::LocalEulerZ: {
        Vector3 e = t->LocalEulerAngles();
        (property == ClipProperty::LocalEulerX ? e.x : property == ClipProperty::LocalEulerY ? e.y : e.z) = value;
        t->SetLocalEulerAngles(e);
        break;
    }
    case ClipProperty::LocalScaleX:
    case ClipProperty::LocalScaleY:
    case ClipProperty::LocalScaleZ: {
        Vector3 s = t->LocalScale();
        (property == ClipProperty::LocalScaleX ? s.x : property == ClipProperty::LocalScaleY ? s.y : s.z) = value;
        t->SetLocalScale(s);
        break;
    }
    default: SetColorPart(object, property, value); break;
    }
}

} // namespace

void AnimationClip::SetCurve(std::string path, ClipProperty property, AnimationCurve curve) {
    // Path and property together identify a curve; the same path may have one for each property.
    for (AnimationClipCurve& c : _curves) {
        if (c.path == path && c.property == property) {
            c.curve = std::move(curve);
            return;
        }
    }
    _curves.push_back({std::move(path), property, std::move(curve)});
}

void AnimationClip::SampleAnimation(SceneObject& root, float time) const {
    // Paths are looked up again at every sample, so renamed or moved children count from the next
    // call. The time goes to the curves as given; mapping it into the clip is the caller's part.
    for (const AnimationClipCurve& c : _curves) {
        if (SceneObject* object = Below(root, c.path)) Apply(*object, c.property, c.curve.Evaluate(time));
    }
}

} // namespace engine
