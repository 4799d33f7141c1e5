/*
 * The test builds the shipped audio template under a fresh DefaultGame and checks the wiring that
 * leads from it: the volume service to its mixer, and the sound model's roles to the groups of the
 * sound middleware. It then starts the menu music and reads what was played.
 */
#include "persistence/audio/SoundModel.h"
#include "persistence/audio/VolumeManager.h"
#include "persistence/worldskins/GameWorldSkin.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ShippedAudio = engine::test::EngineTest;

TEST_F(ShippedAudio, TheAudioTemplateGivesAVolumeServiceOnItsMixerAndEverySoundRoleAGroup) {
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets");
    engine::LogCapture log;
    engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    engine::Instantiate(engine::Resources::Load<engine::Template>("Audio/Audio"));
    auto* volume = Service<VolumeManager>();
    ASSERT_NE(volume, nullptr);
    ASSERT_NE(volume->_masterMixer.Get(), nullptr);
    float music = 1.0f;
    // The start value 1.0 is not compared; what counts is that the mixer knows a parameter of this
    // name.
    EXPECT_TRUE(volume->_masterMixer.Get()->GetFloat("MusicVolumedB", music));

    SoundModel* model = SoundModel::Instance();
    ASSERT_NE(model, nullptr);
    auto* middleware = engine::SceneObject::FindObjectOfType<engine::SoundMiddleware>();
    ASSERT_NE(middleware, nullptr);
    // Fields calls this for the model's fields; the trailing pack swallows whatever further
    // arguments it passes.
    auto expectGroup = [&](const char* role, const std::string& group, auto&&...) {
        EXPECT_NE(middleware->FindGroup(group), nullptr) << role << " -> " << group;
    };
    model->Fields(expectGroup);
    volume->EnableMenuMusic();
    ASSERT_FALSE(engine::SoundMiddleware::PlayedSounds().empty());
    // A played sound with no variation named would mean that the group was found but gave nothing
    // to play.
    EXPECT_FALSE(engine::SoundMiddleware::PlayedSounds().back().playedVariation.empty());

    EXPECT_NE(engine::Resources::Load<GameWorldSkin>("Worlds/DefaultWorldSkin"), nullptr);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
