// The catalogue registrations of the game's behaviour-tree tasks, their shared field types, the
// sequences component, the jetpack and the attack-speed state behaviour.
#include "combat/enemies/BaseUnitAction.h"
#include "combat/enemies/BehaviourTreeSequences.h"
#include "combat/enemies/ControlAdditiveAction.h"
#include "combat/enemies/ControlLevitate.h"
#include "combat/enemies/ControlShield.h"
#include "combat/enemies/ControlTouchDamage.h"
#include "combat/enemies/JetpackController.h"
#include "combat/enemies/KillSelf.h"
#include "combat/enemies/PickRandomPoint.h"
#include "combat/enemies/PlayAbility.h"
#include "combat/enemies/SequenceSelector.h"
#include "combat/enemies/SetAnimSpeed.h"
#include "combat/enemies/SetCanBeTargeted.h"
#include "combat/enemies/SharedTaskTypes.h"
#include "combat/enemies/UnitIsAlive.h"
#include "combat/enemies/WhileUnitReady.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

using platform::behaviour::Action;
using platform::behaviour::SharedVariable;
using platform::behaviour::VariableOf;

// The shared variables are instances of one template, so each needs its own registration and a
// readable data name that differs from its C++ type.
ENGINE_REGISTER_TYPE(VariableOf<engine::Ref<Weapon>>, "Quarnis.SharedWeapon", "Quarnis", SharedVariable);
ENGINE_REGISTER_TYPE(VariableOf<UnitAbility>, "Quarnis.SharedUnitAbility", "Quarnis", SharedVariable);
ENGINE_REGISTER_TYPE(VariableOf<platform::tween::Ease>, "Quarnis.SharedEase", "Quarnis", SharedVariable);
// The variable holds a Ref to the particle system, as SharedWeapon does for a weapon, whereas
// SharedEase and SharedUnitAbility hold the value itself.
ENGINE_REGISTER_TYPE(VariableOf<engine::Ref<engine::ParticleSystem>>, "Quarnis.SharedParticleSystem", "Quarnis",
                     SharedVariable);

// A script behaviour, so a component on an object and not a node of the tree.
ENGINE_REGISTER_TYPE(BehaviourTreeSequences, "Quarnis.BehaviourTreeSequences", "Quarnis", engine::ScriptBehaviour);
// A composite, so it takes its place in a tree as a parent of other tasks.
ENGINE_REGISTER_TYPE(SequenceSelector, "Quarnis.SequenceSelector", "Quarnis", platform::behaviour::Composite);
// Abstract: it is registered to serve as a base for other tasks, not to be created from data
// itself.
ENGINE_REGISTER_TYPE(BaseUnitAction, "Quarnis.BaseUnitAction", "Quarnis", Action).Abstract();
// Names BaseUnitAction as its base, while the control tasks below name Action directly; the last
// argument has to follow the class's real base.
ENGINE_REGISTER_TYPE(ControlLevitate, "Quarnis.ControlLevitate", "Quarnis", BaseUnitAction);
ENGINE_REGISTER_TYPE(ControlAdditiveAction, "Quarnis.ControlAdditiveAction", "Quarnis", Action);
ENGINE_REGISTER_TYPE(ControlShield, "Quarnis.ControlShield", "Quarnis", Action);
ENGINE_REGISTER_TYPE(ControlTouchDamage, "Quarnis.ControlTouchDamage", "Quarnis", Action);
ENGINE_REGISTER_TYPE(PlayAbility, "Quarnis.PlayAbility", "Quarnis", Action);
ENGINE_REGISTER_TYPE(UnitIsAlive, "Quarnis.UnitIsAlive", "Quarnis", Action);
ENGINE_REGISTER_TYPE(SetCanBeTargeted, "Quarnis.SetCanBeTargeted", "Quarnis", Action);
ENGINE_REGISTER_TYPE(KillSelf, "Quarnis.KillSelf", "Quarnis", Action);
// A decorator, unlike the actions around it: it wraps a child task and decides whether that child
// may run.
ENGINE_REGISTER_TYPE(WhileUnitReady, "Quarnis.WhileUnitReady", "Quarnis", platform::behaviour::Decorator);
ENGINE_REGISTER_TYPE(PickRandomPoint, "Quarnis.PickRandomPoint", "Quarnis", Action);
ENGINE_REGISTER_TYPE(JetpackController, "Quarnis.JetpackController", "Quarnis", engine::ScriptBehaviour);
// Based on the state machine behaviour, so it belongs to a state of a state machine and not to a
// tree or an object.
ENGINE_REGISTER_TYPE(SetAnimSpeed, "Quarnis.SetAnimSpeed", "Quarnis", engine::StateMachineBehaviour);

} // namespace quarnis
