// The catalogue registrations of the unit-carried spawners and spawner weapons, the teleport task, the
// attack-animation choice and the blessing book, so that templates, trees and rooms can hold them.
#include "combat/enemies/AttackAnimSelector.h"
#include "combat/enemies/BlessingBook.h"
#include "combat/enemies/EnemySpawner.h"
#include "combat/enemies/HoleSpawner.h"
#include "combat/enemies/RandomTeleport.h"
#include "combat/enemies/Spawner.h"
#include "combat/enemies/SpawnerWeapon.h"
#include "combat/enemies/SupportSpawnerWeapon.h"
#include "combat/enemies/TargetSpawnerWeapon.h"
#include "combat/units/Enemy.h"

#include "view/windows/WindowDefinition.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(Spawner, "Quarnis.Spawner", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(HoleSpawner, "Quarnis.HoleSpawner", "Quarnis", Spawner);
ENGINE_REGISTER_TYPE(EnemySpawner, "Quarnis.EnemySpawner", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(SpawnerWeapon, "Quarnis.SpawnerWeapon", "Quarnis", Weapon).Abstract();
ENGINE_REGISTER_TYPE(SupportSpawnerWeapon, "Quarnis.SupportSpawnerWeapon", "Quarnis", SpawnerWeapon);
ENGINE_REGISTER_TYPE(TargetSpawnerWeapon, "Quarnis.TargetSpawnerWeapon", "Quarnis", SpawnerWeapon);
ENGINE_REGISTER_TYPE(RandomTeleport, "Quarnis.RandomTeleport", "Quarnis", BaseUnitAction);
ENGINE_REGISTER_TYPE(AttackAnimSelector, "Quarnis.AttackAnimSelector", "Quarnis", engine::StateMachineBehaviour);
ENGINE_REGISTER_TYPE(BlessingBook, "Quarnis.BlessingBook", "Quarnis", engine::ScriptBehaviour);

} // namespace quarnis
