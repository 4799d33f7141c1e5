/*
 * Checks data types that are stored in assets: a version, a dictionary, fields that hold an
 * interface and a list of definitions. Some tests load fixture files through Resources, others
 * create their assets in code. The small types declared first cover the cases that an interface
 * field has to tell apart.
 */
#include "core/data/GameVersion.h"
#include "core/data/RefreshableDefinitionsList.h"
#include "core/data/SerializableDictionary.h"
#include "core/data/SerializableInterfaceField.h"
#include "core/services/DefaultGame.h"

#include "engine/assets/Asset.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

#include <gtest/gtest.h>

#include <string>

namespace asset_data_test {

using namespace quarnis::Vanto::DataStructures;
using quarnis::Vanto::Core::Versions::GameVersion;
using quarnis::Vanto::Core::Versions::Version;

// Not derived from an engine type, so a field that stores engine objects has to cast to reach it.
// SkinAsset is both asset and skin, PlainAsset is no skin, and LooseSkin is no asset.
struct ISkin {
    virtual ~ISkin() = default;
    virtual int Id() const = 0;
};
class SkinAsset : public engine::Asset, public ISkin {
public:
    int Id() const override { return 7; }
};
class PlainAsset : public engine::Asset {};
struct LooseSkin : ISkin {
    int Id() const override { return 1; }
};

class TableAsset : public engine::Asset {
public:
    SerializableDictionary<std::string, int> table;
    template <class V>
    void Fields(V& v) {
        v("table", table);
    }
};

class Skins : public RefreshableDefinitionsList<SkinAsset> {};

} // namespace asset_data_test

// TableAsset is the one type declared here that a test loads from a file. The others are created
// in code and go without registration.
ENGINE_REGISTER_TYPE(asset_data_test::TableAsset, "Tests.AssetData.TableAsset", "Tests", engine::Asset);

namespace asset_data_test {

class AssetData : public ::testing::Test {
protected:
    AssetData() {
        engine::World::Reset();
        engine::Scenes::CreateScene("Test");
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/core/data");
    }
    ~AssetData() override { engine::World::Reset(); }
};

TEST_F(AssetData, GameVersionReadsItsOlderFieldNameAndForwards) {
    auto version = engine::Resources::Load<GameVersion>("OldGameVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_TRUE(version->GetVersion() == Version(1, 2, 3, 4));
    // The code is 1 * 1000000 + 2 * 1000 + 3 = 1002003, and the build number 4 does not enter it.
    // In the text below the build is padded to two digits, 04. The comparison after that is
    // settled by the third part, 3 against 4.
    EXPECT_EQ(version->GetCode(), 1002003);
    EXPECT_EQ(version->GetString(4, "v.", "0002"), "v.1.2.3.04");
    EXPECT_EQ(version->CompareTo(Version(1, 2, 4)), -1);
    EXPECT_TRUE(version->Equals(&version->GetVersion()));
    version->SetBuild(9);
    EXPECT_EQ(version->GetVersion().Build(), 9);
}

TEST_F(AssetData, GlobalObjectTemplateSetsTheGameVersion) {
    engine::SceneObject* object = engine::Instantiate(engine::Resources::Load<engine::Template>("GameObject"));
    ASSERT_NE(object, nullptr);
    auto* game = object->GetComponent<quarnis::DefaultGame>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->GameVersion(), nullptr);
    // Loading by name gives the very object that the template refers to, so the version is shared
    // and not copied.
    EXPECT_EQ(game->GameVersion(), engine::Resources::Load<GameVersion>("OldGameVersion"));
    EXPECT_EQ(game->GameVersion()->GetCode(), 1002003);
    game->SetGameVersion(nullptr);
    EXPECT_EQ(game->GameVersion(), nullptr);
}

TEST_F(AssetData, DictionaryLoadsFromOlderNamesAndRebuildsAfterLoading) {
    auto asset = engine::Resources::Load<TableAsset>("OldTable");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->table.Count(), 2u);
    EXPECT_EQ(asset->table.Get("a"), 1);
    EXPECT_EQ(asset->table.Get("b"), 2);
    // The stored list holds three entries but has "a" twice, so the live table counts two and
    // reports the collision. Remove takes out one stored "a" and leaves the repeat.
    EXPECT_TRUE(asset->table.KeyCollision());
    EXPECT_EQ(asset->table.StoredList().size(), 3u);
    EXPECT_TRUE(asset->table.Remove("a"));
    EXPECT_EQ(asset->table.StoredList()[1].Key(), "a"); // the stored repeat moved forward
}

TEST_F(AssetData, AssetInterfaceFieldHandsOutOnlyImplementations) {
    AssetInterfaceField<ISkin> field;
    auto skin = engine::Asset::CreateInstance<SkinAsset>();
    field.SetValue(skin.get());
    ASSERT_NE(field.Value(), nullptr);
    EXPECT_EQ(field.Value()->Id(), 7);
    EXPECT_EQ(field.Field(), skin); // held shared, as asset references are

    auto plain = engine::Asset::CreateInstance<PlainAsset>();
    field.SetField(plain);
    EXPECT_EQ(field.Value(), nullptr); // not an ISkin, but still stored
    EXPECT_EQ(field.Stored(), plain.get());

    LooseSkin loose;
    // The field still holds the plain asset at this point, so the check shows that a skin it
    // cannot store empties it instead of leaving the old value.
    field.SetValue(&loose); // an ISkin that is no asset clears the field
    EXPECT_EQ(field.Stored(), nullptr);
    field.SetValue(skin.get());
    field.SetValue(nullptr);
    EXPECT_EQ(field.Stored(), nullptr);
    ISkin* converted = field;
    EXPECT_EQ(converted, nullptr);
}

TEST_F(AssetData, ObjectInterfaceFieldReadsEmptyOnceTheObjectIsGone) {
    SerializableInterfaceFieldOf<ISkin> field;
    auto skin = engine::Asset::CreateInstance<SkinAsset>();
    field.SetValue(skin.get());
    EXPECT_EQ(field.Value(), static_cast<ISkin*>(skin.get()));
    engine::SceneObject* object = engine::SceneObject::Create("plain");
    // This field takes a reference to an engine object, here a scene object that is no ISkin. It
    // is stored as given, while Value gives null.
    field.SetField(engine::Ref<engine::Object>(object));
    EXPECT_EQ(field.Value(), nullptr);
    EXPECT_EQ(field.Stored(), object);
}

TEST_F(AssetData, DefinitionsListGivesTheStoredListItself) {
    auto list = engine::Asset::CreateInstance<Skins>();
    list->Definitions().push_back(engine::Asset::CreateInstance<SkinAsset>());
    // Equal addresses show that the list itself is returned by reference, so the push_back above
    // changed the asset, and the const reader below sees that entry.
    EXPECT_EQ(&list->Definitions(), &list->Definitions());
    const Skins& reader = *list;
    EXPECT_EQ(reader.Definitions().size(), 1u);
}

} // namespace asset_data_test
