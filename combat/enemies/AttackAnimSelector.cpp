/*
 * Writes a newly drawn index into the animator on each entry: six entries give 0 to 5.
 */
#include "combat/enemies/AttackAnimSelector.h"

#include "engine/core/Random.h"
#include "engine/render/Animator.h"

namespace quarnis {

void AttackAnimSelector::OnStateMachineEnter(engine::Animator& animator, int) {
    const int count = static_cast<int>(m_stateIDArray.size());
    animator.SetInteger(m_parameterName, count > 0 ? engine::Random::Range(0, count) : 0);
}

} // namespace quarnis
