#include "combat/enemies/PlayAbility.h"

#include "combat/enemies/FindTaskComponent.h"

#include "engine/routines/Waits.h"

namespace quarnis {

namespace {
using platform::behaviour::TaskStatus;
} // namespace

void PlayAbility::OnStart() {
    StopRoutine(Ctr);
    Ctr = StartRoutine(Play(FindTaskComponent<Unit>(*this, "Unit")));
}

TaskStatus PlayAbility::OnUpdate() { return IsPlaying.Value() ? TaskStatus::Running : TaskStatus::Success; }

void PlayAbility::OnEnd() {
    StopRoutine(Ctr);
    Ctr = {};
}

engine::Routine PlayAbility::Play(engine::Ref<Unit> unit) {
    if (!unit) {
        IsPlaying = false;
        co_return;
    }
    IsPlaying = true;
    unit->UnitRunAbility(AbilityType.Value());
    if (!WaitForFinish.Value()) {
        IsPlaying = false;
        co_return;
    }
    co_await engine::EndOfFrame{};
    if (!unit) {
        IsPlaying = false;
        co_return;
    }
    const float length = unit->GetAnimationClipLenght(-1, 0);
    const engine::Seconds half{length * 0.5f};
    co_await half;
    if (Unit* alive = unit.Get()) alive->UnitPassiveIdle(IsUnitPassiveIdleAfter.Value());
    co_await half;
    co_await engine::EndOfFrame{};
    IsPlaying = false;
}

} // namespace quarnis
