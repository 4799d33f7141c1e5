#pragma once
// The stock shared field types. A new one is a line here (or beside the value's type) and a
// registration line of its variable type in a .cpp:
//     using SharedWeapon = platform::behaviour::SharedOf<Weapon*>;
//     ENGINE_REGISTER_TYPE(platform::behaviour::VariableOf<Weapon*>, "Game.SharedWeapon", "Game",
//                          platform::behaviour::SharedVariable);

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "platform/behaviour/SharedOf.h"

#include <string>
#include <vector>

namespace platform::behaviour {

using SharedBool = SharedOf<bool>;
using SharedInt = SharedOf<int>;
using SharedFloat = SharedOf<float>;
using SharedString = SharedOf<std::string>;
using SharedVector2 = SharedOf<engine::Vector2>;
using SharedVector3 = SharedOf<engine::Vector3>;
using SharedSceneObject = SharedOf<engine::Ref<engine::SceneObject>>;
using SharedIntList = SharedOf<std::vector<int>>;

} // namespace platform::behaviour
