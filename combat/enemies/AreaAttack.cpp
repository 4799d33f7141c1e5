/*
 * Fires a volley of shots spread over time, run as a routine that the avatar's attack event starts
 * through the base's subscription. Each shot aims afresh at the player character's present
 * position, so a moving player is followed. Ending the action cuts the volley off.
 */
#include "combat/enemies/AreaAttack.h"

#include "core/extensions/FloatMathUtils.h"

#include "engine/core/Random.h"
#include "engine/routines/Waits.h"

namespace quarnis {

void AreaAttack::StartAttack(std::optional<float> /*time*/) {
    StopRoutine(_attackCtr);
    _attackCtr = StartRoutine(Volley());
}

void AreaAttack::OnEnd() {
    Attack::OnEnd();
    StopRoutine(_attackCtr);
    _attackCtr = {};
}

engine::Routine AreaAttack::Volley() {
    const int low = NumberOfProjectilesMin.Value();
    const int high = NumberOfProjectilesMax.Value();
    const int count = low == high ? low : engine::Random::Range(low, high);
    for (int x = 0; x < count; ++x) {
        quarnis::Weapon* weapon = _weapon.Get();
        const std::optional<engine::Vector3> player = PlayerPosition();
        // Nothing to rain on once the weapon or the player character is gone.
        if (!weapon || !player) break;
        engine::Vector3 aim = *player;
        // The agent scales these radii by its spradius: at 5, the first shot lands at most 0.5
        // from the player before snapping. Without an agent it aims straight at the player.
        if (x == 0) {
            if (const AIUnitMovement* agent = _unitMovement.Get())
                aim = agent->PickRandomPoint(*player, kFirstShotSmallRadius, kFirstShotBigRadius);
        } else {
            aim = *player + Utils::FloatMathUtils::RandomBetweenRadius2D(InnerCircle.Value(), OuterCircle.Value());
        }
        weapon->Attack(FloorNavPoint(aim));
        const float pause = TimeBetweenAttack.Value();
        // Without a positive pause the whole volley fires in one go.
        if (pause > 0.0f) {
            const engine::Seconds wait{pause};
            co_await wait;
        }
    }
    _attackCtr = {};
}

} // namespace quarnis
