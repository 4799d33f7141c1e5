/*
 * Keeps a list of replacements keyed by authored clip name on top of a wrapped controller. The
 * wrapped controller's state clips define which names are slots, and every slot question goes
 * through the Authored search. Set and SetController keep the list within those slots, while
 * Problem checks a list that came from data. Lookups scan the list first and fall back to the
 * authored clip.
 */
#include "engine/render/AnimatorOverrideController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_TYPE(AnimatorOverrideController, "Engine.AnimatorOverrideController", "Engine",
                     RuntimeAnimatorController);

std::shared_ptr<AnimatorOverrideController>
AnimatorOverrideController::Create(std::string name, std::shared_ptr<AnimatorController> controller) {
    auto made = Asset::CreateInstance<AnimatorOverrideController>();
    made->SetName(std::move(name));
    made->_controller = std::move(controller);
    return made;
}

void AnimatorOverrideController::SetController(std::shared_ptr<AnimatorController> controller) {
    _controller = std::move(controller);
    // Runs after the assignment because HasSlot searches the current controller. A null controller
    // has no slots, so all replacements go.
    std::erase_if(_overrides, [this](const Override& o) { return !HasSlot(o.original); });
}

namespace {

// The first clip of that name among the machine's states, its own first; walked in place, so that
// replacing a slot at run time allocates nothing.
const std::shared_ptr<AnimationClip>* Authored(const AnimatorStateMachine& machine, std::string_view clipName) {
    for (const AnimatorState& state : machine.states) {
        if (state.clip && state.clip->Name() == clipName) return &state.clip;
    }
    for (const AnimatorStateMachine& sub : machine.stateMachines) {
        if (const auto* found = Authored(sub, clipName)) return found;
    }
    return nullptr;
}

// Layers are searched in order, and null stands for both a missing controller and an unknown name.
const std::shared_ptr<AnimationClip>* Authored(const AnimatorController* controller, std::string_view clipName) {
    if (!controller) return nullptr;
    for (const AnimatorControllerLayer& layer : controller->Layers()) {
        if (const auto* found = Authored(layer.stateMachine, clipName)) return found;
    }
    return nullptr;
}

} // namespace

bool AnimatorOverrideController::HasSlot(std::string_view clipName) const {
    return Authored(_controller.get(), clipName) != nullptr;
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::Get(std::string_view clipName) const {
    for (const Override& o : _overrides) {
        // An entry read from data may have no clip; it is skipped, and the slot reads as authored.
        if (o.clip && o.original == clipName) return o.clip;
    }
    const auto* authored = Authored(_controller.get(), clipName);
    return authored ? *authored : nullptr;
}

void AnimatorOverrideController::Set(std::string_view clipName, std::shared_ptr<AnimationClip> clip) {
    if (!HasSlot(clipName)) {
        Log::Warning("Override controller '" + Name() + "': '" + std::string(clipName) +
                     "' is no clip of its controller");
        return;
    }
    // Reusing the entry found keeps one per name: setting "DefaultAttack" twice leaves a single
    // entry with the second clip.
    auto found = std::find_if(_overrides.begin(), _overrides.end(),
                              [clipName](const Override& o) { return o.original == clipName; });
    if (!clip) {
        // Clearing a slot that has no replacement does nothing.
        if (found != _overrides.end()) _overrides.erase(found);
    } else if (found != _overrides.end()) {
        found->clip = std::move(clip);
    } else {
        _overrides.push_back({std::string(clipName), std::move(clip)});
    }
}

std::shared_ptr<AnimationClip>
AnimatorOverrideController::ClipFor(const std::shared_ptr<AnimationClip>& authored) const {
    if (!authored) return authored;
    for (const Override& o : _overrides) {
        // Matches by name, not by clip object: with an override for "DefaultAttack", every
        // authored clip of that name is replaced, in whichever state it plays.
        if (o.clip && o.original == authored->Name()) return o.clip;
    }
    return authored;
}

// Stops at the first entry without a slot. With no controller the first entry already fails, but
// an empty list passes.
std::string AnimatorOverrideController::Problem(std::string& field) const {
    for (std::size_t i = 0; i < _overrides.size(); ++i) {
        if (!HasSlot(_overrides[i].original)) {
            field = "overrides[" + std::to_string(i) + "].original";
            return "'" + _overrides[i].original + "' is no clip of " +
                   (_controller ? "controller '" + _controller->Name() + "'"
                                : std::string("a controller: there is none"));
        }
    }
    return "";
}

} // namespace engine
