// The catalogue registrations of the enemies' and traps' weapons, spells and line areas, so that
// templates can hold them.
#include "combat/attack/AreaRangedWeapon.h"
#include "combat/attack/BeamSetup.h"
#include "combat/attack/BeamWeapon.h"
#include "combat/attack/ConnectingBeamWeapon.h"
#include "combat/attack/ConnectingTrap.h"
#include "combat/attack/Flamethrower.h"
#include "combat/attack/LineArea.h"
#include "combat/attack/LineRendererPositionIjector.h"
#include "combat/attack/Shotgun.h"
#include "combat/attack/SniperRifle.h"
#include "combat/attack/Spell.h"
#include "combat/attack/SpellWeapon.h"
#include "combat/attack/SplashMeleeWeapon.h"
#include "combat/units/Collider2DEvents.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace quarnis {

// Each entry gives the class, its registered name, a group and the base type. The base has to
// agree with the class declaration, here RangedWeapon and not Weapon.
ENGINE_REGISTER_TYPE(Shotgun, "Quarnis.Shotgun", "Quarnis", RangedWeapon);
ENGINE_REGISTER_TYPE(SniperRifle, "Quarnis.SniperRifle", "Quarnis", RangedWeapon);
ENGINE_REGISTER_TYPE(AreaRangedWeapon, "Quarnis.AreaRangedWeapon", "Quarnis", RangedWeapon);
ENGINE_REGISTER_TYPE(SplashMeleeWeapon, "Quarnis.SplashMeleeWeapon", "Quarnis", Weapon);
// A plain script and not a weapon, so a lookup for Weapon components does not find it.
ENGINE_REGISTER_TYPE(BeamSetup, "Quarnis.BeamSetup", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(BeamWeapon, "Quarnis.BeamWeapon", "Quarnis", Weapon);
// This one only drives a BeamWeapon on its own object, so a template needs both components for the
// beam to fire.
ENGINE_REGISTER_TYPE(ConnectingBeamWeapon, "Quarnis.ConnectingBeamWeapon", "Quarnis", Weapon);
ENGINE_REGISTER_TYPE(Flamethrower, "Quarnis.Flamethrower", "Quarnis", Weapon);
ENGINE_REGISTER_TYPE(SpellWeapon, "Quarnis.SpellWeapon", "Quarnis", Weapon);
// The spell is a separate script from SpellWeapon above, which is the one that counts as a Weapon.
ENGINE_REGISTER_TYPE(Spell, "Quarnis.Spell", "Quarnis", engine::ScriptBehaviour);
// Registered under Trap because it fires a weapon and is not one itself.
ENGINE_REGISTER_TYPE(ConnectingTrap, "Quarnis.ConnectingTrap", "Quarnis", Trap);
ENGINE_REGISTER_TYPE(LineArea, "Quarnis.LineArea", "Quarnis", engine::ScriptBehaviour);
// The spelling is that of the class and its header; changing the string alone would part the
// registered name from the class name.
ENGINE_REGISTER_TYPE(LineRendererPositionIjector, "Quarnis.LineRendererPositionIjector", "Quarnis",
                     engine::ScriptBehaviour);

} // namespace quarnis
