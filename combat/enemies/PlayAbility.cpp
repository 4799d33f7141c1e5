/*
 * Runs the ability in a routine while OnUpdate turns two flags into a status: _failed gives
 * failure, IsPlaying running, neither success. Without a unit the routine just clears IsPlaying,
 * so the action succeeds.
 */
#include "combat/enemies/PlayAbility.h"

#include "combat/enemies/FindTaskComponent.h"

#include "engine/core/Log.h"
#include "engine/routines/Waits.h"

#include <exception>

namespace quarnis {

namespace {
using platform::behaviour::TaskStatus;
} // namespace

void PlayAbility::OnStart() {
    StopRoutine(Ctr);
    _failed = false;
    Ctr = StartRoutine(Play(FindTaskComponent<Unit>(*this, "Unit")));
}

TaskStatus PlayAbility::OnUpdate() {
    // Tested first because a failed run clears IsPlaying too and would otherwise pass for a
    // success.
    if (_failed) return TaskStatus::Failure;
    return IsPlaying.Value() ? TaskStatus::Running : TaskStatus::Success;
}

void PlayAbility::OnEnd() {
    StopRoutine(Ctr);
    Ctr = {};
}

engine::Routine PlayAbility::Play(engine::Ref<Unit> unit) {
    // An error ends the ability as failed: left playing, the brain would wait on it for good.
    try {
        if (unit) {
            IsPlaying = true;
            unit->UnitRunAbility(AbilityType.Value());
        }
        if (unit && WaitForFinish.Value()) {
            co_await engine::EndOfFrame{};
            if (unit) {
                const float length = unit->GetAnimationClipLenght(-1, 0);
                // Two halves put the idle call mid-clip, at 1 s of a 2 s clip. The unit is looked
                // up again after the wait, as it may have gone meanwhile.
                const engine::Seconds half{length * 0.5f};
                co_await half;
                if (Unit* alive = unit.Get()) alive->UnitPassiveIdle(IsUnitPassiveIdleAfter.Value());
                co_await half;
                co_await engine::EndOfFrame{};
            }
        }
    } catch (...) {
        engine::Log::Exception(std::current_exception());
        _failed = true;
    }
    IsPlaying = false;
}

} // namespace quarnis
