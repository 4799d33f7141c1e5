#pragma once
// A run service for combat tests: registers itself under IGameLevelManager while alive and hands out
// the camera shaker a test gives it. Later combat tests add the members they need.

#include "combat/units/IGameLevelManager.h"
#include "core/services/Services.h"

namespace quarnis::test {

class FakeGameLevelManager : public IGameLevelManager {
public:
    FakeGameLevelManager() { RegisterService<IGameLevelManager>(this); }
    ~FakeGameLevelManager() override { UnregisterService<IGameLevelManager>(this); }
    FakeGameLevelManager(const FakeGameLevelManager&) = delete;
    FakeGameLevelManager& operator=(const FakeGameLevelManager&) = delete;

    engine::CameraShake* shaker = nullptr;

    engine::CameraShake* CameraShaker() override { return shaker; }
};

} // namespace quarnis::test
