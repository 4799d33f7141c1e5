// The catalogue registrations of the stat model and its displays.
#include "combat/units/ADynamicAttribute.h"
#include "combat/units/AnimatedFloatAttributeDisplay.h"
#include "combat/units/AvatarConfig.h"
#include "combat/units/BaseValueModifier.h"
#include "combat/units/BoolDynamicAttribute.h"
#include "combat/units/DynamicAttributesList.h"
#include "combat/units/DynamicAttributesManager.h"
#include "combat/units/FloatAttributeDisplay.h"
#include "combat/units/FloatDynamicAttribute.h"
#include "combat/units/IntAttributeDisplay.h"
#include "combat/units/IntDynamicAttribute.h"
#include "combat/units/PlayerAttributesStatic.h"
#include "combat/units/TriggerDynamicAttribute.h"
#include "combat/units/UnitData.h"

#include "combat/attack/AreaDamageDealer.h"
#include "combat/attack/AttackManager.h"
#include "combat/attack/HitEffect.h"
#include "combat/attack/HitModifier.h"
#include "combat/attack/ParticleDestroy.h"
#include "combat/enemies/AIUnitMovement.h"
#include "combat/enemies/BaseBrain.h"
#include "combat/enemies/DividerBrain.h"
#include "combat/enemies/SelfHealerBrain.h"
#include "combat/enemies/TemplateReferenceHolder.h"
#include "combat/units/APlayer.h"
#include "combat/units/DamagableUnit.h"
#include "combat/units/DummyUnit.h"
#include "combat/units/EffectsController.h"
#include "combat/units/Enemy.h"
#include "combat/units/HealthBar.h"
#include "combat/units/ManaBar.h"
#include "combat/units/ShieldController.h"
#include "combat/units/SpriteTrapFadeOut.h"
#include "combat/units/Trap.h"
#include "combat/units/TrapConfig.h"
#include "combat/units/Unit.h"
#include "combat/units/UnitDisableBehaviour.h"

#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/render/AnimationEventHandlers.h"

namespace quarnis {

// The common base of the stat types below. Being an asset, a stat is authored as data and shared
// by reference rather than placed on a scene object.
ENGINE_REGISTER_TYPE(ADynamicAttribute, "Quarnis.ADynamicAttribute", "Quarnis", engine::Asset).Abstract();
ENGINE_REGISTER_TYPE(FloatDynamicAttribute, "Quarnis.FloatDynamicAttribute", "Quarnis", ADynamicAttribute);
ENGINE_REGISTER_TYPE(IntDynamicAttribute, "Quarnis.IntDynamicAttribute", "Quarnis", ADynamicAttribute);
// The authored data is the default and the evaluation; modifiers and the current value are not
// among its fields and exist only at run time.
ENGINE_REGISTER_TYPE(BoolDynamicAttribute, "Quarnis.BoolDynamicAttribute", "Quarnis", ADynamicAttribute);
ENGINE_REGISTER_TYPE(TriggerDynamicAttribute, "Quarnis.TriggerDynamicAttribute", "Quarnis", ADynamicAttribute);
ENGINE_REGISTER_TYPE(DynamicAttributesList, "Quarnis.DynamicAttributesList", "Quarnis", engine::Asset);
// The loading interface is listed beside the engine base, so the catalogue knows this type under
// both.
ENGINE_REGISTER_TYPE(DynamicAttributesManager, "Quarnis.DynamicAttributesManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);
ENGINE_REGISTER_TYPE(PlayerAttributesStatic, "Quarnis.PlayerAttributesStatic", "Quarnis", engine::Asset);
// Registered without an engine base: a modifier is a plain value object, neither an asset nor a
// component. Abstract because Modify is still pure here; the two types below supply it.
ENGINE_REGISTER_TYPE(AFloatValueModifier, "Quarnis.AFloatValueModifier", "Quarnis").Abstract();
// The modifiers also travel in remote JSON (the shop's deal weights).
ENGINE_REGISTER_TYPE(FloatAddModifier, "Quarnis.FloatAddModifier", "Quarnis", AFloatValueModifier)
    .Extension(typeid(base::json::JsonTypeHooks), &base::json::JsonTypeHooksFor<FloatAddModifier>::Table);
// Carries its own JSON hooks, as the add modifier does; the hooks are made per concrete type, so a
// further modifier meant for JSON needs its own extension line. Order matters in a list of both:
// 10 plus 5 then times 2 gives 30, the other way round 25.
ENGINE_REGISTER_TYPE(FloatMultiplyModifier, "Quarnis.FloatMultiplyModifier", "Quarnis", AFloatValueModifier)
    .Extension(typeid(base::json::JsonTypeHooks), &base::json::JsonTypeHooksFor<FloatMultiplyModifier>::Table);
ENGINE_REGISTER_TYPE(FloatAttributeDisplay, "Quarnis.FloatAttributeDisplay", "Quarnis", AViewBehaviour);
ENGINE_REGISTER_TYPE(IntAttributeDisplay, "Quarnis.IntAttributeDisplay", "Quarnis", AViewBehaviour);
// Names the plain float display as its base, matching its Fields, which visits the inherited
// fields before its own.
ENGINE_REGISTER_TYPE(AnimatedFloatAttributeDisplay, "Quarnis.AnimatedFloatAttributeDisplay", "Quarnis",
                     FloatAttributeDisplay);

// Unit data and the avatar, with the animation events the avatar answers.
ENGINE_REGISTER_TYPE(UnitData, "Quarnis.UnitData", "Quarnis", engine::Asset);
// The type is registered first, then each method a clip may call on it. TrapConfig below builds on
// this type and adds two events of its own.
ENGINE_REGISTER_TYPE(AvatarConfig, "Quarnis.AvatarConfig", "Quarnis", engine::ScriptBehaviour);
// Events are registered under the method's own name, and clips refer to them by that text.
// Renaming a handler therefore also means changing the authored clips.
ENGINE_REGISTER_ANIMATION_EVENT(AvatarConfig, PrepareAttackByAnim);
// Takes the whole event, because the clip and the time in it are needed to find the matching stop
// event and work out the attack's length.
ENGINE_REGISTER_ANIMATION_EVENT(AvatarConfig, PerformAttackByAnim);
// Has two roles: it dispatches the stop signal when it fires, and its name is the end mark that
// PerformAttackByAnim searches for.
ENGINE_REGISTER_ANIMATION_EVENT(AvatarConfig, StopAttackByAnim);
ENGINE_REGISTER_ANIMATION_EVENT(AvatarConfig, JumpUpByAnim);
// Shares its end mark, JumpEndByAnim, with the plain jump, but reports on a signal of its own.
ENGINE_REGISTER_ANIMATION_EVENT(AvatarConfig, RunToJumpUpByAnim);
// The handler does nothing when it fires. The event matters for its place on the clip, which gives
// both kinds of jump their duration.
ENGINE_REGISTER_ANIMATION_EVENT(AvatarConfig, JumpEndByAnim);
ENGINE_REGISTER_ANIMATION_EVENT(AvatarConfig, StopPerformingByAnim);
// HasDropLootEvent searches the death clip for this same name as text, so the handler and that
// string must change together.
ENGINE_REGISTER_ANIMATION_EVENT(AvatarConfig, DropLootByAnim);
ENGINE_REGISTER_ANIMATION_EVENT(AvatarConfig, FindTargetByAnim);
ENGINE_REGISTER_ANIMATION_EVENT(AvatarConfig, StartRotateTowardsTargetByAnim);
ENGINE_REGISTER_ANIMATION_EVENT(AvatarConfig, StopRotateTowardsTargetByAnim);
// The multiplier is the number authored on the event, passed on to the signal unchanged.
ENGINE_REGISTER_ANIMATION_EVENT(AvatarConfig, SetMovementSpeedMultiplierByAnim);
// This and the next event feed one signal, with true here and false there, so listeners need a
// single subscription.
ENGINE_REGISTER_ANIMATION_EVENT(AvatarConfig, SetCanBeTargetedByAnim);
ENGINE_REGISTER_ANIMATION_EVENT(AvatarConfig, SetCanNotBeTargetedByAnim);
ENGINE_REGISTER_ANIMATION_EVENT(AvatarConfig, StartAbilityByAnim);
// An empty handler like JumpEndByAnim: its time on the clip ends the duration sent by
// StartAbilityByAnim.
ENGINE_REGISTER_ANIMATION_EVENT(AvatarConfig, StopAbilityByAnim);
// Gets the object authored on the event. An asset of another type becomes a null preset in the
// handler's cast.
ENGINE_REGISTER_ANIMATION_EVENT(AvatarConfig, ShakeCameraByAnim);
// The one handler here without the ByAnim ending; code can call it directly as well as a clip.
ENGINE_REGISTER_ANIMATION_EVENT(AvatarConfig, FadeOut);

// Units, their effects and shields, and the neighbours they call.
ENGINE_REGISTER_TYPE(Unit, "Quarnis.Unit", "Quarnis", UnitRecord);
// Abstract: the concrete types are registered further down with this as a direct or indirect base.
ENGINE_REGISTER_TYPE(DamagableUnit, "Quarnis.DamagableUnit", "Quarnis", Unit).Abstract();
ENGINE_REGISTER_TYPE(APlayer, "Quarnis.APlayer", "Quarnis", DamagableUnit).Abstract();
ENGINE_REGISTER_TYPE(Enemy, "Quarnis.Enemy", "Quarnis", DamagableUnit);
// A dummy counts as an Enemy, so whatever looks for enemies by type finds it too.
ENGINE_REGISTER_TYPE(DummyUnit, "Quarnis.DummyUnit", "Quarnis", Enemy);
// Derives from Unit directly and so has none of the health, shield and death handling of
// DamagableUnit.
ENGINE_REGISTER_TYPE(Trap, "Quarnis.Trap", "Quarnis", Unit);
// An avatar with two more events, which are registered on this type and not on AvatarConfig, so a
// plain avatar does not answer them.
ENGINE_REGISTER_TYPE(TrapConfig, "Quarnis.TrapConfig", "Quarnis", AvatarConfig);
ENGINE_REGISTER_ANIMATION_EVENT(TrapConfig, SetAsActiveByAnim);
ENGINE_REGISTER_ANIMATION_EVENT(TrapConfig, SetAsPassiveByAnim);
// Abstract, with the sprite fade-out below as the concrete type registered for it here.
ENGINE_REGISTER_TYPE(UnitDisableBehaviour, "Quarnis.UnitDisableBehaviour", "Quarnis", engine::ScriptBehaviour)
    .Abstract();
ENGINE_REGISTER_TYPE(SpriteTrapFadeOut, "Quarnis.SpriteTrapFadeOut", "Quarnis", UnitDisableBehaviour);
ENGINE_REGISTER_TYPE(EffectsController, "Quarnis.EffectsController", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(ShieldController, "Quarnis.ShieldController", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(AttackManager, "Quarnis.AttackManager", "Quarnis", engine::ScriptBehaviour);
// Has no base in the catalogue and is abstract, so only a concrete modifier registered under it
// can be created.
ENGINE_REGISTER_TYPE(HitModifier, "Quarnis.HitModifier", "Quarnis").Abstract();
ENGINE_REGISTER_TYPE(AreaDamageDealer, "Quarnis.AreaDamageDealer", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(BaseBrain, "Quarnis.BaseBrain", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(SelfHealerBrain, "Quarnis.SelfHealerBrain", "Quarnis", BaseBrain);
// The base comes from the pathfinding library, unlike the script behaviours around it.
ENGINE_REGISTER_TYPE(AIUnitMovement, "Quarnis.AIUnitMovement", "Quarnis", platform::pathfinding::PathAgent);
ENGINE_REGISTER_TYPE(HealthBar, "Quarnis.HealthBar", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(ManaBar, "Quarnis.ManaBar", "Quarnis", engine::ScriptBehaviour);

// The dividing enemy's brain and the template holder.
ENGINE_REGISTER_TYPE(DividerBrain, "Quarnis.DividerBrain", "Quarnis", BaseBrain);
// An asset among components: it is referenced as data, not attached to a scene object.
ENGINE_REGISTER_TYPE(TemplateReferenceHolder, "Quarnis.TemplateReferenceHolder", "Quarnis", engine::Asset);

// The hit effects.
ENGINE_REGISTER_TYPE(HitEffect, "Quarnis.HitEffect", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(AnimationDestroy, "Quarnis.AnimationDestroy", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(ParticleDestroy, "Quarnis.ParticleDestroy", "Quarnis", engine::ScriptBehaviour);

} // namespace quarnis
