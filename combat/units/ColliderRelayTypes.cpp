// The catalogue registrations of the collider relays and the placement helpers.
#include "combat/units/ACollider2DEvents.h"
#include "combat/units/Collider2DEvents.h"
#include "combat/units/CompositeCollider2DEvents.h"
#include "combat/units/GlobalPerspectiveOffset2D.h"
#include "combat/units/RotationImunizer.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

// Abstract, since CastingCollider2D is left to the two relay types below; fields typed as this
// base, such as the composite's member list, can hold either.
ENGINE_REGISTER_TYPE(ACollider2DEvents, "Quarnis.ACollider2DEvents", "Quarnis", engine::ScriptBehaviour).Abstract();
ENGINE_REGISTER_TYPE(Collider2DEvents, "Quarnis.Collider2DEvents", "Quarnis", ACollider2DEvents);
// Its base is the relay base and not Collider2DEvents, so a composite can be a member of another
// composite but not its casting collider.
ENGINE_REGISTER_TYPE(CompositeCollider2DEvents, "Quarnis.CompositeCollider2DEvents", "Quarnis", ACollider2DEvents);
ENGINE_REGISTER_TYPE(GlobalPerspectiveOffset2D, "Quarnis.GlobalPerspectiveOffset2D", "Quarnis",
                     engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(RotationImunizer, "Quarnis.RotationImunizer", "Quarnis", engine::ScriptBehaviour);

} // namespace quarnis
