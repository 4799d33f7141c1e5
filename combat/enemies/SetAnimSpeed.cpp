/*
 * On entering a state, derives one animator parameter from another and the upcoming clip's length.
 * Both inputs are checked before anything is written.
 */
#include "combat/enemies/SetAnimSpeed.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"

namespace quarnis {

void SetAnimSpeed::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    animator.GetNextAnimatorClipInfo(0, _clips);
    const float defaultMultiplier = animator.GetFloat(m_defMultName);
    // The emptiness test must come before front(), and the zero test guards the division below.
    if (_clips.empty() || !_clips.front().clip || defaultMultiplier == 0.0f) {
        // The flag is not cleared again, so a later failure for the other reason is silent as
        // well.
        if (!_warned) {
            _warned = true;
            const engine::SceneObject* object = animator.GetSceneObject();
            engine::Log::Warning("SetAnimSpeed on '" + (object ? object->Name() : std::string()) +
                                     (_clips.empty() || !_clips.front().clip ? "' has no next clip on layer 0; '"
                                                                             : "' reads a default multiplier of 0; '") +
                                     m_curMultName + "' is left as it is",
                                 object);
        }
        return;
    }
    // A clip of 1.5 seconds with a default multiplier of 0.5 gives 3.
    animator.SetFloat(m_curMultName, (1.0f / defaultMultiplier) * _clips.front().clip->Length());
}

} // namespace quarnis
