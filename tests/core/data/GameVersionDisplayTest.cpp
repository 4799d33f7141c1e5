/*
 * Checks that GameVersionDisplay writes a version into the RichTextLabel on its own scene object.
 * The tests build the scene first and then step the driver, because the display takes its version
 * at its first frame: from the DefaultGame, or from its own asset if the template says so.
 * SetVersion writes at once and needs no frame. Without a version the display shows zeros; without
 * a label it logs a single error.
 */
#include "core/data/GameVersionDisplay.h"

#include "core/data/GameVersion.h"
#include "core/data/Version.h"
#include "core/services/DefaultGame.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Vanto::Core::Versions::GameVersion;
using Vanto::Core::Versions::Version;
using Vanto::Core::Versions::Display::GameVersionDisplay;

class GameVersionDisplayTest : public engine::test::EngineTest {
protected:
    // Set before the test body runs, so that a template loaded by its bare name, such as
    // OwnVersionDisplay, is found in the folder of these fixtures.
    GameVersionDisplayTest() { engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/core/data"); }
    static std::shared_ptr<GameVersion> VersionAsset(Version version) {
        auto asset = engine::Asset::CreateInstance<GameVersion>();
        asset->SetVersion(version);
        return asset;
    }
    // Hands back the label because the tests read its text; the display itself can be reached
    // through the label's scene object.
    static engine::RichTextLabel* NewDisplay(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        auto* label = object->AddComponent<engine::RichTextLabel>();
        object->AddComponent<GameVersionDisplay>();
        return label;
    }
};

TEST_F(GameVersionDisplayTest, ShowsTheGameVersionAtItsFirstFrame) {
    auto* game = engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    game->SetGameVersion(VersionAsset(Version(1, 2, 3, 4)));
    engine::RichTextLabel* label = NewDisplay("Version");
    // Adding the component writes nothing yet, so a version given to the game up to the first
    // frame is still picked up.
    EXPECT_EQ(label->GetText(), "");
    driver.Step();
    // The fourth part is padded to two digits, so 4 is written as "04".
    EXPECT_EQ(label->GetText(), "v.1.2.3.04");
}

TEST_F(GameVersionDisplayTest, WithoutAVersionItShowsTheZeroVersion) {
    engine::RichTextLabel* noGame = NewDisplay("No game");
    engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    engine::RichTextLabel* noVersion = NewDisplay("No version");
    driver.Step();
    // A missing version is shown in the normal pattern with zeros and does not leave the label
    // empty.
    EXPECT_EQ(noGame->GetText(), "v.0.0.0.00");
    EXPECT_EQ(noVersion->GetText(), "v.0.0.0.00");
}

TEST_F(GameVersionDisplayTest, NotUsingTheCurrentVersionItShowsItsOwnAsset) {
    auto* game = engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    // The game gets a version that differs from the one in the asset, so a display that wrongly
    // asked the game would show another text.
    game->SetGameVersion(VersionAsset(Version(1, 2, 3, 4)));
    engine::SceneObject* display = engine::Instantiate(engine::Resources::Load<engine::Template>("OwnVersionDisplay"));
    driver.Step();
    // The text also follows another pattern than the default one: no "v.", three parts, and the
    // last padded to three digits.
    EXPECT_EQ(display->GetComponent<engine::RichTextLabel>()->GetText(), "2.10.007");
}

TEST_F(GameVersionDisplayTest, SetVersionWritesAnyVersionAndNoneAsZero) {
    engine::RichTextLabel* label = NewDisplay("Version");
    auto* display = label->GetSceneObject()->GetComponent<GameVersionDisplay>();
    const Version version(12, 0, 5, 7);
    // No frame has run yet, so this text can come from the call alone.
    display->SetVersion(&version);
    EXPECT_EQ(label->GetText(), "v.12.0.5.07");
    // A null pointer is a valid argument and stands for the zero version.
    display->SetVersion(nullptr);
    EXPECT_EQ(label->GetText(), "v.0.0.0.00");
}

TEST_F(GameVersionDisplayTest, WithoutALabelItLogsOneErrorAtItsFirstFrameAndShowsNothing) {
    // Has to exist before the display does, or an entry logged on adding the component would be
    // missed.
    engine::LogCapture capture;
    auto* display = engine::SceneObject::Create("Bare")->AddComponent<GameVersionDisplay>();
    const std::string error = "[GameVersionDisplay] 'Bare' has no label to show the version in";
    driver.Step();
    EXPECT_EQ(capture.Count(error), 1u) << "at the first frame";
    const Version version(1, 0, 0, 0);
    display->SetVersion(&version);
    display->SetVersion(nullptr);
    // Still one after both calls: SetVersion accepts the missing label silently and does not
    // repeat the error.
    EXPECT_EQ(capture.Count(error), 1u);
    // The total rules out other messages, which a count of the known text alone would not notice.
    EXPECT_EQ(capture.Entries().size(), 1u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
