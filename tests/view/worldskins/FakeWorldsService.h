/*
 * Answers the skin service's queries from public fields at the time of the call, so a test sets up
 * a situation by assigning them. Assigning bundle is silent, while ChangeBundle also tells the
 * listeners. Bundles are held by plain pointer and must outlive their use here.
 */
#pragma once
// A worlds service for the switcher tests: a bundle of a world skin and a level flow with fixed
// colour grading, changed by hand.

#include "persistence/worldskins/IGameModeSkinService.h"

#include <memory>
#include <string>

namespace quarnis::test {

struct FakeLevelFlow : IBundleLevelFlow {
    ShaderSettings settings;
    int LevelCount() const override { return 0; }
    ShaderSettings GetCurrentShaderSettings() const override { return settings; }
};

struct FakeBundle : IGameBundle {
    std::shared_ptr<AGameWorldSkin> skin;
    FakeLevelFlow flow;
    std::string id = "Bundle";
    const std::string& UniqueID() const override { return id; }
    std::shared_ptr<AGameWorldSkin> WorldSkin() const override { return skin; }
    const IBundleLevelFlow* LevelFlow() const override { return &flow; }
};

class FakeWorldsService : public IGameModeSkinService {
public:
    IGameBundle* bundle = nullptr;
    ShaderSettings shader;

    base::signals::Signal<IGameBundle*>& CurrentModeBundleChanged() override { return _changed; }
    IGameBundle* CurrentModeBundle() override { return bundle; }
    // With no bundle set, the skin is null.
    std::shared_ptr<AGameWorldSkin> CurrentGameSkin() override { return bundle ? bundle->WorldSkin() : nullptr; }
    // Comes from the service's own field, not from the settings in the bundle's level flow.
    ShaderSettings CurrentShaderSettings() override { return shader; }

    // Stores first, so a listener that asks the service for the bundle already gets the new one.
    void ChangeBundle(IGameBundle* next) {
        bundle = next;
        _changed.Dispatch(next);
    }

private:
    base::signals::Signal<IGameBundle*> _changed;
};

} // namespace quarnis::test
