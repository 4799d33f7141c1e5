/*
 * Runs persistent variables against Prefs to check when a value is written, under which key, and
 * how it comes back. A variable builds its key from the product name and its save id, reads a
 * stored value when its initial value is applied, and with auto save on writes a change before its
 * handlers are called. Prefs and the product name are shared state, so they have to be set up
 * before a variable is made or loaded.
 */
#include "core/variables/FloatRangeVariable.h"
#include "core/variables/PersistentBoolVariable.h"
#include "core/variables/PersistentFloatVariable.h"
#include "core/variables/PersistentIntVariable.h"
#include "core/variables/PersistentStringVariable.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/core/TempDataFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace QUARNIS_FILE_SCOPE {

using engine::Prefs;

class PersistentVariablesTest : public engine::test::EngineTest {
protected:
    // The root must be set before Load can find the fixtures, and the product name before a key is
    // built from it, as in Quarnis_music.
    PersistentVariablesTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/core");
        engine::Application::SetProductName("Quarnis");
    }

    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        auto asset = engine::Resources::Load<T>("variables/" + path);
        EXPECT_NE(asset, nullptr) << path;
        return asset;
    }

    // Made at run time with a save id, then loaded as the asset system would after reading its fields.
    template <class T>
    std::shared_ptr<T> Make(const std::string& id) {
        auto variable = engine::Asset::CreateInstance<T>();
        // The id comes first because ApplyInitialValue looks up the stored value under the key
        // made from it.
        variable->SetUniqueSaveID(id);
        variable->ApplyInitialValue();
        return variable;
    }

    engine::testing::TempDataFolder data_{"persistent-variables"};
};

TEST_F(PersistentVariablesTest, FirstRunUsesTheAuthoredValueAndWritesNothingUntilAChange) {
    auto music = Load<quarnis::PersistentBoolVariable>("Music");
    EXPECT_EQ(music->SaveID(), "Quarnis_music");
    EXPECT_TRUE(music->Value());
    EXPECT_FALSE(Prefs::HasKey("Quarnis_music"));
    EXPECT_EQ(Prefs::SaveCount(), 0u);
    // The authored value is already true, so this is no change and nothing is saved.
    music->SetValue(true);
    EXPECT_EQ(Prefs::SaveCount(), 0u);
    music->SetValue(false);
    EXPECT_EQ(Prefs::SaveCount(), 1u);
    // False is stored as 0; the default of -1 would show up if the key were missing.
    EXPECT_EQ(Prefs::GetInt("Quarnis_music", -1), 0);
}

TEST_F(PersistentVariablesTest, AStoredBoolReadsTrueOnlyForOne) {
    struct Case {
        int stored;
        bool expected;
    };
    for (const Case c : {Case{2, false}, Case{1, true}, Case{0, false}, Case{-1, false}}) {
        Prefs::SetInt("Quarnis_flag", c.stored);
        auto flag = Make<quarnis::PersistentBoolVariable>("flag");
        EXPECT_EQ(flag->Value(), c.expected) << c.stored;
    }
}

TEST_F(PersistentVariablesTest, TheLoadedValueBecomesTheInitialValue) {
    Prefs::SetInt("Quarnis_coins", 40);
    auto coins = Load<quarnis::PersistentIntVariable>("Coins");
    EXPECT_EQ(coins->Value(), 40);
    EXPECT_EQ(coins->InitialValue(), 40);
    // With the key gone the value still stays 40, because loading had copied the stored number
    // into the initial value.
    Prefs::DeleteKey("Quarnis_coins");
    coins->ApplyInitialValue();
    EXPECT_EQ(coins->Value(), 40);
}

TEST_F(PersistentVariablesTest, ChangesSaveBeforeTheHandlersRun) {
    auto coins = Make<quarnis::PersistentIntVariable>("coins");
    int storedWhenHandled = -1;
    coins->OnChanged().Add(quarnis::AVariable<>::ChangedEvent::DelegateType::FromLambda(
        [&](quarnis::AVariable<>&) { storedWhenHandled = Prefs::GetInt("Quarnis_coins", -1); }));
    coins->SetValue(12);
    EXPECT_EQ(storedWhenHandled, 12);
    // ForceUpdate saves again although the value is still 12, which makes the second save.
    coins->ForceUpdate();
    EXPECT_EQ(Prefs::SaveCount(), 2u);
}

TEST_F(PersistentVariablesTest, WithoutAutoSaveOnlySaveValueWrites) {
    auto name = Make<quarnis::PersistentStringVariable>("name");
    name->SetAutoSave(false);
    name->SetValue("Ada");
    EXPECT_FALSE(Prefs::HasKey("Quarnis_name"));
    name->SaveValue();
    EXPECT_EQ(Prefs::GetString("Quarnis_name"), "Ada");
    EXPECT_EQ(Prefs::SaveCount(), 1u);
}

TEST_F(PersistentVariablesTest, KeysFollowTheProductNameAndTheId) {
    auto volume = Make<quarnis::PersistentFloatVariable>("");
    EXPECT_EQ(volume->SaveID(), "Quarnis_");
    volume->SetValue(0.75f);
    // A second variable with the same id shares the key, so it starts from the 0.75 the first one
    // saved.
    auto sameKey = Make<quarnis::PersistentFloatVariable>("");
    EXPECT_EQ(sameKey->Value(), 0.75f);

    engine::Application::SetProductName("Renamed");
    // The new product name gives a new key with nothing stored, so the value falls back to 0.
    auto renamed = Make<quarnis::PersistentFloatVariable>("");
    EXPECT_EQ(renamed->SaveID(), "Renamed_");
    EXPECT_EQ(renamed->Value(), 0.0f);
}

TEST_F(PersistentVariablesTest, StoredValuesSurviveARestart) {
    Make<quarnis::PersistentIntVariable>("coins")->SetValue(77);
    // The new variable below must get 77 from what was saved, not from the cache dropped here.
    Prefs::ResetCache();
    EXPECT_EQ(Make<quarnis::PersistentIntVariable>("coins")->Value(), 77);
}

TEST_F(PersistentVariablesTest, AnAuthoredRangeVariableLoadsItsInitialValue) {
    auto speed = Load<quarnis::FloatRangeVariable>("Speed");
    EXPECT_EQ(speed->Value(), quarnis::FloatRange(2, 6));
    EXPECT_FLOAT_EQ(speed->Value().GetMidPoint(), 4);
}

} // namespace QUARNIS_FILE_SCOPE
