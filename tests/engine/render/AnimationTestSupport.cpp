/*
 * Holds the event log shared by the animation tests, builds the controller of a combat unit, and
 * registers the receivers' handlers under the names that clip events use.
 */
#include "tests/engine/render/AnimationTestSupport.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/render/AnimationEventHandlers.h"

namespace engine::test {

// The log is created on first use and lives until the program ends. Nothing empties it between
// tests, so each test that compares it must clear it first.
std::vector<std::string>& AnimationEventLog() {
    static std::vector<std::string> log;
    return log;
}

std::shared_ptr<AnimatorController> MakeUnitController() {
    using Type = AnimatorControllerParameterType;
    using Mode = AnimatorConditionMode;
    auto controller = AnimatorController::Create("Unit");
    controller->AddParameter("Move", Type::Bool).defaultBool = true;
    controller->AddParameter("Shoot", Type::Bool);
    controller->AddParameter("Hit", Type::Trigger);
    controller->AddParameter("Dead", Type::Trigger);
    controller->AddParameter("Speed", Type::Float).defaultFloat = 1.0f;
    controller->AddParameter("Pose", Type::Int);

    // This reference is finished with before the second layer is added, so nothing depends on it
    // staying valid across AddLayer.
    AnimatorStateMachine& base = controller->AddLayer("Base").stateMachine;
    base.defaultState = "Idle";
    base.AddState("Idle", MakeClip("DefaultIdle", 1.0f, true)).AddTransition("Attack").AddCondition(Mode::If, "Shoot");
    base.AddState("Attack", MakeClip("DefaultAttack", 1.0f, false, {{"PerformAttackByAnim", 0.2f}}))
        .AddTransition("Idle")
        .AddCondition(Mode::IfNot, "Shoot");
    // This transition has no condition: it leaves at normalized time 1, which is 0.4 s into the
    // clip.
    base.AddState("Hit", MakeClip("DefaultHit", 0.4f, false)).AddTransition("Idle", true, 1.0f);
    base.AddAnyStateTransition("Hit").AddCondition(Mode::If, "Hit");

    AnimatorStateMachine& dead = controller->AddLayer("Dead").stateMachine;
    dead.AddState("Alive");
    dead.AddState("Dead", MakeClip("DefaultDead", 0.5f, false));
    dead.AddAnyStateTransition("Dead").AddCondition(Mode::If, "Dead");
    return controller;
}

ENGINE_REGISTER_TYPE(EventReceiver, "Tests.EventReceiver", "Tests", ScriptBehaviour);
ENGINE_REGISTER_ANIMATION_EVENT(EventReceiver, PerformAttackByAnim);
ENGINE_REGISTER_ANIMATION_EVENT(EventReceiver, StopAttackByAnim);
ENGINE_REGISTER_ANIMATION_EVENT(EventReceiver, WithFloat);
ENGINE_REGISTER_ANIMATION_EVENT(EventReceiver, WithInt);
ENGINE_REGISTER_ANIMATION_EVENT(EventReceiver, WithString);
ENGINE_REGISTER_ANIMATION_EVENT(EventReceiver, WithObject);
ENGINE_REGISTER_ANIMATION_EVENT(EventReceiver, WithEvent);

// The base type is named here, and through it this receiver also answers to the handlers
// registered for EventReceiver. StopAttackByAnim is not virtual, so its own registration below is
// what makes the subclass version run.
ENGINE_REGISTER_TYPE(LateReceiver, "Tests.LateReceiver", "Tests", EventReceiver);
ENGINE_REGISTER_ANIMATION_EVENT(LateReceiver, StopAttackByAnim);

} // namespace engine::test
