#pragma once
// Plays the animator state of the stored name.

#include "engine/render/Animator.h"
#include "view/states/AStateValuePresetOf.h"

#include <string>

namespace quarnis {

class AnimatorPlayPreset : public AStateValuePresetOf<engine::Animator, std::string> {
public:
    using AStateValuePresetOf<engine::Animator, std::string>::AStateValuePresetOf;
    using AStateValuePresetOf<engine::Animator, std::string>::ApplyTo;
    void ApplyTo(engine::Animator* target) override;
};

} // namespace quarnis
