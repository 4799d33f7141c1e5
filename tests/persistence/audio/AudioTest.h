#pragma once
// The small audio world of the sound tests: a game, a mixer with the three volume parameters (at 5 dB,
// so that every write shows), a middleware whose groups each hold one variation named after the group
// ("Menu", "Boss", "Forest", "Click", "Coins+", "Coins-", "Hit") plus "Steps" with "L" and "R", and a
// sound model naming the menu, boss and click groups.

#include "persistence/audio/SoundModel.h"

#include "core/services/DefaultGame.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineTest.h"

#include <string>
#include <vector>

namespace quarnis::test {

class AudioTest : public engine::test::EngineTest {
protected:
    AudioTest() {
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        mixer = engine::SceneObject::Create("Mixer")->AddComponent<engine::AudioMixer>();
        for (const char* name : {"MasterVolumedB", "MusicVolumedB", "SoundEffectVolumedB"})
            mixer->ExposeParameter(name, 5.0f);
        sounds = engine::SceneObject::Create("Sounds");
        for (const char* group : {"Menu", "Boss", "Forest", "Click", "Coins+", "Coins-", "Hit"}) {
            Variation(Child(sounds, group)->AddComponent<engine::SoundGroup>()->GetSceneObject(), group);
        }
        engine::SceneObject* steps = Child(sounds, "Steps");
        steps->AddComponent<engine::SoundGroup>();
        Variation(steps, "L");
        Variation(steps, "R");
        sounds->AddComponent<engine::SoundMiddleware>();
        model = engine::SceneObject::Create("Model")->AddComponent<SoundModel>();
        model->MenuMusic = "Menu";
        model->BossMusic = "Boss";
        model->ButtonClick = "Click";
    }

    static engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
        engine::SceneObject* child = engine::SceneObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform(), false);
        return child;
    }
    static void Variation(engine::SceneObject* group, const std::string& name) {
        Child(group, name)->AddComponent<engine::SoundGroupVariation>();
    }
    engine::SoundGroupVariation* VariationOf(const std::string& group, const std::string& name) const {
        engine::Transform* groupObject = sounds->GetTransform()->Find(group);
        engine::Transform* found = groupObject ? groupObject->Find(name) : nullptr;
        return found ? found->GetSceneObject()->GetComponent<engine::SoundGroupVariation>() : nullptr;
    }
    float Parameter(const char* name) const {
        float value = 0.0f;
        mixer->GetFloat(name, value);
        return value;
    }
    // The groups asked to play, in order.
    static std::vector<std::string> PlayedGroups() {
        std::vector<std::string> groups;
        for (const auto& played : engine::SoundMiddleware::PlayedSounds()) groups.push_back(played.group);
        return groups;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) driver.Step();
    }

    engine::SceneObject* sounds = nullptr;
    engine::AudioMixer* mixer = nullptr;
    SoundModel* model = nullptr;
};

} // namespace quarnis::test
