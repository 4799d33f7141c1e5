// The catalogue registrations of the enemies' movement tasks and the sway.
#include "combat/enemies/CustomWander.h"
#include "combat/enemies/PathAgentMovement.h"
#include "combat/enemies/RotateTowardsByDistance.h"
#include "combat/enemies/RotateTowardsTask.h"
#include "combat/enemies/RotateTowardsVector3.h"
#include "combat/enemies/TweenRotate.h"
#include "combat/enemies/ZigZagMovement.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

// Each line ties a class to its catalogue name and to its base, which has to agree with the C++
// class: CustomWander derives from PathAgentMovement and names it here. Abstract marks the two
// types that serve as bases for others in this list.
ENGINE_REGISTER_TYPE(PathAgentMovement, "Quarnis.PathAgentMovement", "Quarnis", platform::behaviour::Action).Abstract();
ENGINE_REGISTER_TYPE(CustomWander, "Quarnis.CustomWander", "Quarnis", PathAgentMovement);
ENGINE_REGISTER_TYPE(RotateTowardsTask, "Quarnis.RotateTowardsTask", "Quarnis", platform::behaviour::Action).Abstract();
ENGINE_REGISTER_TYPE(RotateTowardsByDistance, "Quarnis.RotateTowardsByDistance", "Quarnis", RotateTowardsTask);
ENGINE_REGISTER_TYPE(RotateTowardsVector3, "Quarnis.RotateTowardsVector3", "Quarnis", RotateTowardsTask);
ENGINE_REGISTER_TYPE(TweenRotate, "Quarnis.TweenRotate", "Quarnis", platform::behaviour::Action);
// Its base is a script behaviour, while the types above lead back to the behaviour tree's Action.
ENGINE_REGISTER_TYPE(ZigZagMovement, "Quarnis.ZigZagMovement", "Quarnis", engine::ScriptBehaviour);

} // namespace quarnis
