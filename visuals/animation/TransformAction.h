#pragma once
// A designer-set reaction of a transform animator to one of its events: set the position, rotation or
// scale of the animator's own object, switch its renderers, or reset, play or stop other animators.
// It runs only while the animator's channel named by Target is switched on.

#include "visuals/animation/BasicT.h"

#include "base/runtime/EnumReflection.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace quarnis::Lumetra::Framework::Animation::TransformAnimator {

class TransformAnimatorUltimate;

class TransformAction {
public:
    // Stored by number.
    enum class Events : int { Enable = 0, StartDelayFirstTime = 1, Start = 2, End = 3, OnPlay = 4 };
    PLATFORM_REFLECT_NESTED_ENUM(Events, Enable, StartDelayFirstTime, Start, End, OnPlay);
    enum class Targets : int { Position = 0, Rotation = 1, Scale = 2 };
    PLATFORM_REFLECT_NESTED_ENUM(Targets, Position, Rotation, Scale);
    enum class ActionTypes : int {
        Position = 0,
        Rotation = 1,
        Scale = 2,
        Renderer = 3,
        RendererWithChildrens = 4,
        ResetTimer = 5,
        ResetAllTimersChildren = 6,
        Play = 7,
        Stop = 8,
    };
    PLATFORM_REFLECT_NESTED_ENUM(ActionTypes, Position, Rotation, Scale, Renderer, RendererWithChildrens, ResetTimer,
                                 ResetAllTimersChildren, Play, Stop);

    Events Event = Events::Enable;
    Targets Target = Targets::Position;
    ActionTypes ActionType = ActionTypes::ResetTimer;
    engine::Vector2 Position{0.0f, 0.0f};
    float Rotation = 0.0f;
    engine::Vector2 Scale{0.0f, 0.0f};
    std::vector<engine::Ref<TransformAnimatorUltimate>> AnimatorToReset;
    std::vector<engine::Ref<TransformAnimatorUltimate>> AnimatorsPlay;
    std::vector<engine::Ref<TransformAnimatorUltimate>> AnimatorsStop;
    engine::Ref<engine::SceneObject> AnimatorsToReset;
    bool Active = true;
    TransformAnimatorUltimate* _animator = nullptr;

    // Hooks this action to its event on the animator. The animator holds delegates to this object, so
    // an action must stay where it is while registered.
    void RegisterAnimator(TransformAnimatorUltimate* animator);
    void ProcessActionIfPossible();
    void ProcessActionIfPossible(TimeControler::BasicT::ActionTypes obj);
    bool CanProcessCall(TimeControler::BasicT::ActionTypes obj) const;
    bool IsSettingActivated() const;
    void ProcessAction();
    void EnableRenderer(bool enable);
    void EnableAllRenderers(bool enable);

    // Whether a callback list is set and holds the callback; whether it holds any.
    template <class List, class Callback>
    static bool IsActionRegistred(const List* source, const Callback& callBack) {
        return source != nullptr && source->Contains(callBack);
    }
    template <class List>
    static bool IsActionRegistred(const List* source) {
        return source != nullptr && !source->Empty();
    }

    template <class V>
    void Fields(V& v) {
        v("Event", Event);
        v("Target", Target);
        v("ActionType", ActionType);
        v("Position", Position);
        v("Rotation", Rotation);
        v("Scale", Scale);
        v("AnimatorToReset", AnimatorToReset);
        v("AnimatorsPlay", AnimatorsPlay);
        v("AnimatorsStop", AnimatorsStop);
        v("AnimatorsToReset", AnimatorsToReset);
        v("Active", Active);
    }
};

} // namespace quarnis::Lumetra::Framework::Animation::TransformAnimator
