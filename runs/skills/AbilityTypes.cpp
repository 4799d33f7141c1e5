// The ability service, its definitions and the behaviours authored inside them, registered with the
// catalogue for the programs that link the runs library.
#include "runs/skills/AbilityDefinition.h"
#include "runs/skills/AbilityDefinitionList.h"
#include "runs/skills/AbilityManager.h"
#include "runs/skills/AttributePackBehaviour.h"
#include "runs/skills/ConstAbilityDescriptionArgument.h"
#include "runs/skills/DynamicAbilityDescriptionArgument.h"
#include "runs/skills/FireArrowBehaviour.h"
#include "runs/skills/FreezeArrowBehaviour.h"
#include "runs/skills/HeadshotBehaviour.h"
#include "runs/skills/HealBehaviour.h"
#include "runs/skills/HealthBoostBehaviour.h"
#include "runs/skills/InvincibilityShieldBehaviour.h"
#include "runs/skills/LifeStealBehaviour.h"
#include "runs/skills/LightningArrowBehaviour.h"
#include "runs/skills/PierceBehaviour.h"
#include "runs/skills/PoisonArrowBehaviour.h"
#include "runs/skills/RageBehaviour.h"
#include "runs/skills/RicochetBehaviour.h"
#include "runs/skills/WallBounceBehaviour.h"

#include "persistence/loading/IHasLoadingRoutine.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

// The quoted type name is a string of its own, so renaming the C++ class leaves it unchanged.
// After the two strings come the bases told to the catalogue; the ALoadableServiceManagerAs
// template that AbilityManager derives from is not among them.
ENGINE_REGISTER_TYPE(AbilityManager, "Quarnis.AbilityManager", "Quarnis", engine::ScriptBehaviour, IHasLoadingRoutine);
ENGINE_REGISTER_TYPE(AbilityDefinition, "Quarnis.AbilityDefinition", "Quarnis", engine::Asset);
// In C++ the list derives from the RefreshableDefinitionsList template; the entry names
// engine::Asset instead.
ENGINE_REGISTER_TYPE(AbilityDefinitionList, "Quarnis.AbilityDefinitionList", "Quarnis", engine::Asset);

// AbilityDefinition::behaviour is declared with this type, while the object it holds has a
// concrete type derived from it.
ENGINE_REGISTER_TYPE(AAbilityBehaviour, "Quarnis.AAbilityBehaviour", "Quarnis").Abstract();
ENGINE_REGISTER_TYPE(ProjectileModifyingBehaviour, "Quarnis.ProjectileModifyingBehaviour", "Quarnis", AAbilityBehaviour)
    .Abstract();
ENGINE_REGISTER_TYPE(AttributePackBehaviour, "Quarnis.AttributePackBehaviour", "Quarnis", AAbilityBehaviour);
// FireArrowBehaviour reaches this base through
// ProjectileModifyingBehaviourOf<ProjectileBurnModifier>. The entry names the plain base without
// the template, the same type AbilityManager searches for when it collects modifiers.
ENGINE_REGISTER_TYPE(FireArrowBehaviour, "Quarnis.FireArrowBehaviour", "Quarnis", ProjectileModifyingBehaviour);
ENGINE_REGISTER_TYPE(FreezeArrowBehaviour, "Quarnis.FreezeArrowBehaviour", "Quarnis", ProjectileModifyingBehaviour);
ENGINE_REGISTER_TYPE(HeadshotBehaviour, "Quarnis.HeadshotBehaviour", "Quarnis", ProjectileModifyingBehaviour);
ENGINE_REGISTER_TYPE(LightningArrowBehaviour, "Quarnis.LightningArrowBehaviour", "Quarnis",
                     ProjectileModifyingBehaviour);
ENGINE_REGISTER_TYPE(PierceBehaviour, "Quarnis.PierceBehaviour", "Quarnis", ProjectileModifyingBehaviour);
ENGINE_REGISTER_TYPE(PoisonArrowBehaviour, "Quarnis.PoisonArrowBehaviour", "Quarnis", ProjectileModifyingBehaviour);
ENGINE_REGISTER_TYPE(RageBehaviour, "Quarnis.RageBehaviour", "Quarnis", ProjectileModifyingBehaviour);
ENGINE_REGISTER_TYPE(RicochetBehaviour, "Quarnis.RicochetBehaviour", "Quarnis", ProjectileModifyingBehaviour);
ENGINE_REGISTER_TYPE(WallBounceBehaviour, "Quarnis.WallBounceBehaviour", "Quarnis", ProjectileModifyingBehaviour);
// HealBehaviour and HealthBoostBehaviour derive from ATriggeredBehaviour, which has no entry in
// this list, so both name AAbilityBehaviour as their base. The inherited trigger is not lost by
// this: each of them lists it in its own Fields.
ENGINE_REGISTER_TYPE(HealBehaviour, "Quarnis.HealBehaviour", "Quarnis", AAbilityBehaviour);
ENGINE_REGISTER_TYPE(HealthBoostBehaviour, "Quarnis.HealthBoostBehaviour", "Quarnis", AAbilityBehaviour);
// Not a triggered behaviour: it heals on a signal of the run service, so it derives from
// AAbilityBehaviour directly in C++ as well.
ENGINE_REGISTER_TYPE(LifeStealBehaviour, "Quarnis.LifeStealBehaviour", "Quarnis", AAbilityBehaviour);
ENGINE_REGISTER_TYPE(InvincibilityShieldBehaviour, "Quarnis.InvincibilityShieldBehaviour", "Quarnis",
                     AAbilityBehaviour);

// The description arguments are a family apart from the behaviours. Value is pure virtual, so no
// plain AbilityDescriptionArgument can be created.
ENGINE_REGISTER_TYPE(AbilityDescriptionArgument, "Quarnis.AbilityDescriptionArgument", "Quarnis").Abstract();
ENGINE_REGISTER_TYPE(ConstAbilityDescriptionArgument, "Quarnis.ConstAbilityDescriptionArgument", "Quarnis",
                     AbilityDescriptionArgument);
// Both concrete arguments use the field name "value", but for a text in the constant one and for a
// stat in this one, so the type decides what the field holds.
ENGINE_REGISTER_TYPE(DynamicAbilityDescriptionArgument, "Quarnis.DynamicAbilityDescriptionArgument", "Quarnis",
                     AbilityDescriptionArgument);

} // namespace quarnis
