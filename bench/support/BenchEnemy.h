#pragma once
// An enemy as the benchmarks build it: a body with an avatar and an effects controller, made in one
// construction batch so that `configure` can set what the enemy reads when it wakes.

#include "combat/units/AvatarConfig.h"
#include "combat/units/EffectsController.h"
#include "combat/units/Enemy.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <string>

namespace bench {

template <class Configure>
quarnis::Enemy* MakeBenchEnemy(const std::string& name, Configure configure) {
    engine::ConstructionBatch batch;
    engine::SceneObject* body = engine::SceneObject::Create(name);
    engine::SceneObject* avatar = engine::SceneObject::Create("Avatar");
    avatar->GetTransform()->SetParent(body->GetTransform(), false);
    quarnis::Enemy* enemy = body->AddComponent<quarnis::Enemy>();
    enemy->avatarConfig = avatar->AddComponent<quarnis::AvatarConfig>();
    enemy->effectsController = body->AddComponent<quarnis::EffectsController>();
    configure(*enemy);
    return enemy;
}

} // namespace bench
