#pragma once
// The backend service as its windows reach it: the registered one, or else the one whose start-up login
// (its loading routine) still runs. It registers only once that login has ended, and the register and
// log-in windows are shown from inside it.

#include "persistence/backend/BackendManager.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"

namespace quarnis {

inline BackendManager* BackendService() {
    if (BackendManager* registered = Service<BackendManager>()) return registered;
    return engine::SceneObject::FindObjectOfType<BackendManager>();
}

} // namespace quarnis
