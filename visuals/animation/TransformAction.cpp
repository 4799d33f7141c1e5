/*
 * Hooks a configured action to one animator event and carries it out when that event arrives.
 * Enable and on-play reach it through plain signals, the timing events through the controllers'
 * action lists, which also report kinds this action did not ask for. Both entry points therefore
 * end in the same test, that the channel named by Target is switched on, and only the timing one
 * compares the kind first. The work is then done on the animator's own object or on other
 * animators.
 */
#include "visuals/animation/TransformAction.h"

#include "visuals/animation/TransformAnimatorUltimate.h"

#include "visuals/core/ObjectExtensions.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <string>

namespace quarnis::Lumetra::Framework::Animation::TransformAnimator {
namespace {

using Kind = TimeControler::BasicT::ActionTypes;

template <class T>
void Switch(engine::SceneObject& object, bool enable) {
    if (T* component = object.GetComponent<T>()) component->SetEnabled(enable);
}

template <class T>
void SwitchAll(engine::SceneObject& object, bool enable) {
    for (T* component : ObjectExtensions::GetComponentsWithChildren<T>(object, false)) component->SetEnabled(enable);
}

} // namespace

void TransformAction::RegisterAnimator(TransformAnimatorUltimate* animator) {
    // Stored before hooking, because the callbacks read it: while it is null, IsSettingActivated
    // answers false and the action does nothing.
    _animator = animator;
    using Plain = TransformAnimatorUltimate::Callbacks::Callback;
    switch (Event) {
    case Events::Enable:
        animator->AddActionEnabled(
            Plain::Bind(this, static_cast<void (TransformAction::*)()>(&TransformAction::ProcessActionIfPossible)));
        break;
    case Events::OnPlay:
        animator->AddActionOnPlay(
            Plain::Bind(this, static_cast<void (TransformAction::*)()>(&TransformAction::ProcessActionIfPossible)));
        break;
    default:
        // The kind is not chosen here: one callback serves start delay, start and end, and
        // CanProcessCall sorts them when they arrive. Target decides which channel's list is
        // joined besides the shared one.
        animator->AddActionAnimation(
            Target, TransformAnimatorUltimate::AnimationAction::Bind(
                        this, static_cast<void (TransformAction::*)(Kind)>(&TransformAction::ProcessActionIfPossible)));
        break;
    }
}

void TransformAction::ProcessActionIfPossible() {
    if (IsSettingActivated()) ProcessAction();
}

void TransformAction::ProcessActionIfPossible(Kind obj) {
    if (CanProcessCall(obj)) ProcessAction();
}

bool TransformAction::CanProcessCall(Kind obj) const {
    Events mapped;
    switch (obj) {
    case Kind::FirstTimeDelayStart: mapped = Events::StartDelayFirstTime; break;
    case Kind::ProgressStart: mapped = Events::Start; break;
    case Kind::ProgressCompleted: mapped = Events::End; break;
    // The end of each loop is no event of an action.
    default: return false;
    }
    // An action set to End that hears ProgressStart gets Start here, fails the comparison and
    // stays idle.
    return mapped == Event && IsSettingActivated();
}

bool TransformAction::IsSettingActivated() const {
    if (_animator == nullptr) return false;
    switch (Target) {
    case Targets::Position: return _animator->Position;
    case Targets::Rotation: return _animator->Rotation;
    case Targets::Scale: return _animator->Scale;
    }
    // Reached when Target holds a number outside the three names, which keeps the action off.
    return false;
}

void TransformAction::ProcessAction() {
    if (_animator == nullptr) return;
    engine::Log::Message("ProcessAction: " + std::string(base::runtime::EnumName(ActionType)));
    // This is the transform of the animator's own object, which differs from the animated one when
    // the animator's Target points elsewhere.
    engine::Transform* own = _animator->GetTransform();
    switch (ActionType) {
    case ActionTypes::Position: own->SetLocalPosition({Position.x, Position.y, 0.0f}); break;
    // Written in world space, unlike the local position and scale beside it, so a turned parent
    // does not add to the angle.
    case ActionTypes::Rotation: own->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, Rotation)); break;
    case ActionTypes::Scale: own->SetLocalScale({Scale.x, Scale.y, 0.0f}); break;
    case ActionTypes::Renderer: EnableRenderer(Active); break;
    case ActionTypes::RendererWithChildrens: EnableAllRenderers(Active); break;
    case ActionTypes::ResetTimer:
        for (const engine::Ref<TransformAnimatorUltimate>& animator : AnimatorToReset) {
            // EnableStep also dispatches the enable actions of that animator, so one reset can set
            // off others in a chain. Empty or destroyed entries are skipped and the rest still
            // run.
            if (!ObjectExtensions::IsNullOrDestroyed(animator)) animator->EnableStep();
        }
        break;
    case ActionTypes::ResetAllTimersChildren:
        if (!ObjectExtensions::IsNullOrDestroyed(AnimatorsToReset)) {
            for (TransformAnimatorUltimate* animator :
                 ObjectExtensions::GetComponentsWithChildren<TransformAnimatorUltimate>(*AnimatorsToReset, false))
                animator->EnableStep();
        }
        break;
    case ActionTypes::Play:
        for (const engine::Ref<TransformAnimatorUltimate>& animator : AnimatorsPlay) {
            if (!ObjectExtensions::IsNullOrDestroyed(animator)) animator->Play();
        }
        break;
    case ActionTypes::Stop:
        for (const engine::Ref<TransformAnimatorUltimate>& animator : AnimatorsStop) {
            if (!ObjectExtensions::IsNullOrDestroyed(animator)) animator->Stop();
        }
        break;
    }
}

// Relies on ProcessAction having ruled out a null animator. A kind of component the object lacks
// is passed over.
void TransformAction::EnableRenderer(bool enable) {
    engine::SceneObject& object = *_animator->GetSceneObject();
    Switch<engine::Image>(object, enable);
    Switch<engine::RawImage>(object, enable);
    Switch<engine::SpriteRenderer>(object, enable);
    Switch<engine::Text>(object, enable);
}

void TransformAction::EnableAllRenderers(bool enable) {
    engine::SceneObject& object = *_animator->GetSceneObject();
    SwitchAll<engine::Image>(object, enable);
    SwitchAll<engine::RawImage>(object, enable);
    // Asks for engine::Renderer, where the single-object switch asks for SpriteRenderer.
    SwitchAll<engine::Renderer>(object, enable);
    SwitchAll<engine::Text>(object, enable);
}

} // namespace quarnis::Lumetra::Framework::Animation::TransformAnimator
