/*
 * Exercises small platform helpers: an asset's play-start hook, a pick list that hands parameters
 * to an action, style presets, build settings and a cheat menu template. The fixture constructor
 * points the asset loader at the core/platform test data before a test body loads anything by
 * name. Most expected values, such as the loaded counter's 3 or the accent colour, live in those
 * data files, so a change to the data needs a matching change here.
 */
#include "core/platform/CheatsInitializer.h"
#include "core/platform/ColorStylePreset.h"
#include "core/platform/DiagnosticsUseFakeTokenSetting.h"
#include "core/platform/EnhancedAsset.h"
#include "core/platform/PListAdditionalEntries.h"
#include "core/platform/ParamPickList.h"
#include "core/platform/SpriteStylePreset.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetFormatError.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/Resources.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace development_helpers_test {

// Resets its run-time counter from its designer value whenever play starts.
class ResettingAsset : public quarnis::EnhancedAsset {
public:
    // Of this class's fields, only this one is passed to Fields, so an asset file can set it; the
    // two below are run-time state.
    int start = 0;
    // Starts at -1, which differs from the default start of 0, so reading 0 later proves that the
    // hook ran.
    int current = -1;
    int playStarts = 0;

    template <class V>
    void Fields(V& v) {
        v("start", start);
    }

protected:
    // Copies start as it is at the moment of the call. If this ran before the fields of the
    // Resetting asset were read, current would be 0 instead of 3.
    void PlayModeStarted() override {
        current = start;
        ++playStarts;
    }
};

} // namespace development_helpers_test

ENGINE_REGISTER_TYPE(development_helpers_test::ResettingAsset, "Tests.ResettingAsset", "Tests", quarnis::EnhancedAsset);

namespace development_helpers_test {
namespace QUARNIS_FILE_SCOPE {

using quarnis::ParamPickList;

class DevelopmentHelpersTest : public engine::test::EngineTest {
protected:
    DevelopmentHelpersTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/core/platform");
    }
};

TEST_F(DevelopmentHelpersTest, PlayModeStartedRunsWhenTheAssetIsEnabled) {
    // No file is read here, so start keeps its default and the hook moves current from -1 to 0.
    const auto made = engine::Asset::CreateInstance<ResettingAsset>();
    EXPECT_EQ(made->playStarts, 1);
    EXPECT_EQ(made->current, 0);

    const auto loaded = engine::Resources::Load<ResettingAsset>("Resetting");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->playStarts, 1);
    EXPECT_EQ(loaded->current, 3) << "after its fields were read";
}

TEST_F(DevelopmentHelpersTest, APickListHandsThePickedParameterToItsAction) {
    ParamPickList<int> list;
    list.AddParam("Add 100 gold", 100);
    list.AddParam("Add 5 gems", 5);
    EXPECT_EQ(list.ButtonNames(), (std::vector<std::string>{"Add 100 gold", "Add 5 gems"}));

    list.Pick(0); // no action yet: nothing
    std::vector<int> picked;
    // The lambda holds picked by reference, so the vector must live for as long as the delegate
    // can be called.
    list.OnParamPicked = base::runtime::Delegate<void(int)>::FromLambda([&picked](int p) { picked.push_back(p); });
    list.Pick(1);
    list.Pick(0);
    // With two parameters the valid indexes are 0 and 1. Both 2, one past the end, and 7 are
    // ignored without an exception, so picked stays {5, 100} in pick order.
    list.Pick(2);
    list.Pick(7);
    EXPECT_EQ(picked, (std::vector<int>{5, 100}));
    // A negative index is not ignored like one that is too large: with an action set, it throws.
    EXPECT_THROW(list.Pick(-1), std::out_of_range);

    list.OnParamPicked = {};
    // The missing action is noticed before the index is checked, so the -1 that threw above now
    // returns quietly.
    list.Pick(-1);
    EXPECT_EQ(picked.size(), 2u);
}

TEST_F(DevelopmentHelpersTest, TheStylePresetsLoadFromData) {
    const auto accent = engine::Resources::Load<quarnis::ColorStylePreset>("presets/Accent");
    ASSERT_NE(accent, nullptr);
    EXPECT_EQ(accent->Color, (engine::Color{1, 0.5f, 0.25f, 1}));

    const auto badge = engine::Resources::Load<quarnis::SpriteStylePreset>("presets/Badge");
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(badge->Sprite, nullptr);
    // The preset must refer to the very sprite that a direct load returns, not to an equal copy.
    EXPECT_EQ(badge->Sprite, engine::Resources::Load<engine::Sprite>("presets/DotSprite"));
}

TEST_F(DevelopmentHelpersTest, ABadPresetFailsNamingTheFileAndTheField) {
    try {
        engine::Resources::Load("presets/BadAccent");
        ADD_FAILURE() << "a colour channel given as text was accepted";
    } catch (const engine::AssetFormatError& e) {
        // Matches only fragments, so the wording of the error may change as long as the file and
        // the field are still named.
        EXPECT_NE(e.File().find("BadAccent"), std::string::npos) << e.File();
        EXPECT_NE(std::string(e.what()).find("Color"), std::string::npos) << e.what();
    }
}

TEST_F(DevelopmentHelpersTest, TheBuildSettingsLoadWithTheirDefaults) {
    const auto token =
        engine::Resources::Load<quarnis::DiagnosticsUseFakeTokenSetting>("DiagnosticsUseFakeTokenSetting");
    ASSERT_NE(token, nullptr);
    EXPECT_TRUE(token->Enabled());

    const auto plist = engine::Resources::Load<quarnis::PListAdditionalEntries>("PListAdditionalEntries");
    ASSERT_NE(plist, nullptr);
    // Stops the test on a wrong size, because the lines below index entry 1 and would read past
    // the end of a shorter list.
    ASSERT_EQ(plist->BoolEntries().size(), 2u);
    EXPECT_EQ(plist->BoolEntries()[1]._EntryID, "UIRequiresFullScreen");
    EXPECT_TRUE(plist->BoolEntries()[1]._Value);
    ASSERT_EQ(plist->StringEntries().size(), 1u);
    EXPECT_EQ(plist->StringEntries()[0]._Value, "Ads");
    EXPECT_TRUE(plist->LinkEngineFramework());
    EXPECT_TRUE(plist->LinkEngineFrameworkAsOptional());
}

TEST_F(DevelopmentHelpersTest, TheCheatMenuEntryKeepsItsDesignerData) {
    engine::SceneObject* cheats = engine::Instantiate(engine::Resources::Load<engine::Template>("Cheats"));
    const auto* entry = cheats->GetComponent<quarnis::CheatsInitializer>();
    ASSERT_NE(entry, nullptr);
    // The first child of the new instance is the yardstick for the checks below: the references
    // stored in the template must resolve to this object or its components.
    engine::SceneObject* spawn = cheats->GetTransform()->GetChild(0)->GetSceneObject();
    EXPECT_FALSE(entry->InstantiateButton);
    EXPECT_EQ(entry->ButtonTemplate.Get(), spawn);
    EXPECT_EQ(entry->ButtonSpawnTransform.Get(), spawn->GetTransform());
    EXPECT_EQ(entry->ButtonOffset, (engine::Vector2{4, -8}));
    EXPECT_EQ(entry->Button.Get(), spawn->GetComponent<engine::Button>());
    EXPECT_EQ(entry->CheatsID, "economy");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace development_helpers_test
