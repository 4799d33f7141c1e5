/*
 * Checks that saves store definitions as ids and get the authored objects back when read. A
 * translator asset holds the definitions and owns a converter, which sits in the shared JSON
 * serializer while the translator is enabled or registered as global data. The fixture loads such
 * an asset, and the tests read and write a small loadout through that serializer. Others follow
 * the converter itself: where it stands in the list, when it leaves, and what it does once its
 * translator is gone.
 */
#include "persistence/definitions/ADefinitionsTranslator.h"
#include "persistence/definitions/DefinitionsConverter.h"
#include "persistence/definitions/DefinitionsTranslatorUtils.h"
#include "persistence/definitions/SavedDefinition.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/storage/JsonFileStorageUtils.h"
#include "persistence/storage/SharedJsonSerializer.h"

#include "base/json/JsonException.h"
#include "base/json/JsonSerializer.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/Resources.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace definitions_test {

class TestItem : public quarnis::SavedDefinition {
public:
    int power = 0;
    template <class V>
    void Fields(V& v) {
        // The base class reads its own fields here; without this call they would be left out for
        // every TestItem.
        SavedDefinition::Fields(v);
        v("power", power);
    }
};
// Adds nothing but a type of its own, which shows that reading keeps the subtype and that a typed
// lookup tells the two apart.
class SpecialItem : public TestItem {};

class TestItems : public quarnis::ADefinitionsTranslator<TestItem> {};
// A second translator class for the same definition type, needed to see two of them compete for
// one converter.
class OtherItems : public quarnis::ADefinitionsTranslator<TestItem> {};

// What a save holds of definitions: one, and a list.
struct Loadout {
    std::shared_ptr<TestItem> main;
    std::vector<std::shared_ptr<TestItem>> spares;
    template <class V>
    void JsonMembers(V& v) {
        // The members are written in this order, and the tests compare the exact JSON text.
        v("main", main);
        v("spares", spares);
    }
};

} // namespace definitions_test

// The last argument names the base type, so the chain runs from SpecialItem through TestItem to
// SavedDefinition.
ENGINE_REGISTER_TYPE(definitions_test::TestItem, "Tests.Definitions.TestItem", "Tests", quarnis::SavedDefinition);
ENGINE_REGISTER_TYPE(definitions_test::SpecialItem, "Tests.Definitions.SpecialItem", "Tests",
                     definitions_test::TestItem);
ENGINE_REGISTER_TYPE(definitions_test::TestItems, "Tests.Definitions.TestItems", "Tests", engine::Asset);
ENGINE_REGISTER_TYPE(definitions_test::OtherItems, "Tests.Definitions.OtherItems", "Tests", engine::Asset);

namespace definitions_test {
namespace QUARNIS_FILE_SCOPE {

using quarnis::DefinitionsConverter;
using quarnis::GlobalData;
using quarnis::JsonFileStorageUtils;
using quarnis::SharedJsonSerializer;

// How many converters of this class the shared serializer holds, and where the first one stands.
struct Place {
    int count = 0;
    // Stays -1 when the given converter is not in the list, even if count has found another of its
    // class.
    int first = -1;
};
Place ConverterPlace(const base::json::JsonConverter* ours) {
    Place place;
    const auto& items = SharedJsonSerializer::Serializer().Converters().Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (dynamic_cast<const DefinitionsConverter<TestItem>*>(items[i].get()) == nullptr) continue;
        ++place.count;
        // The position is taken only for the very object passed in. If another converter of the
        // class stands at 0 and ours is absent, the result is count 1 and first -1.
        if (items[i].get() == ours && place.first < 0) place.first = static_cast<int>(i);
    }
    return place;
}

class Translators : public engine::test::EngineTest {
protected:
    Translators() {
        // The root has to be set before Load, which looks for the asset below it.
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/persistence/definitions");
        items = engine::Resources::Load<TestItems>("Items");
    }

    Loadout Read(const std::string& json) { return JsonFileStorageUtils::Deserialize<Loadout>(json); }

    // A strong reference to the asset; tests that need the translator gone must reset it as well
    // as unload the asset.
    std::shared_ptr<TestItems> items;
};

TEST_F(Translators, KnownIdsReadAsTheAuthoredDefinitionsOfAnySubtypeAndWriteBackAsTheirIds) {
    const Loadout loadout = Read(R"({"main":"shield","spares":["sword","shield"]})");
    ASSERT_NE(loadout.main, nullptr);
    // The pointers are equal, so reading hands out the authored object itself and not a copy.
    EXPECT_EQ(loadout.main, items->Definitions()[1]);
    EXPECT_NE(std::dynamic_pointer_cast<SpecialItem>(loadout.main), nullptr);
    ASSERT_EQ(loadout.spares.size(), 2u);
    EXPECT_EQ(loadout.spares[0]->power, 7);
    EXPECT_TRUE(loadout.spares[0]->IsValid());
    EXPECT_EQ(JsonFileStorageUtils::Serialize(loadout), R"({"main":"shield","spares":["sword","shield"]})");
}

TEST_F(Translators, AnUnknownIdGivesOneInvalidPlaceholderThatWritesTheSameIdAgain) {
    const Loadout first = Read(R"({"main":"removed","spares":["removed","sword"]})");
    ASSERT_NE(first.main, nullptr);
    EXPECT_FALSE(first.main->IsValid());
    EXPECT_EQ(first.main->SaveID(), "removed");
    // One placeholder serves every use of the id, within one read and across reads: "removed" is
    // read three times in all, yet one entry is recorded.
    EXPECT_EQ(first.spares[0], first.main);
    EXPECT_EQ(Read(R"({"main":"removed"})").main, first.main);
    EXPECT_EQ(items->InvalidatedDefinitions().size(), 1u);
    EXPECT_EQ(first.main->ToString(), " [removed]");
    // The unknown id survives loading and saving, so a save keeps it even while no definition
    // matches.
    EXPECT_EQ(JsonFileStorageUtils::Serialize(first), R"({"main":"removed","spares":["removed","sword"]})");
}

TEST_F(Translators, WithThrowTranslationExceptionAnUnknownIdIsAnErrorNamingTheTranslator) {
    items->SetThrowTranslationException(true);
    try {
        items->GetDefinition("removed");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "[TestItems] GetDefinition - definition with id 'removed' not found!");
    }
    // Reading through JSON fails as well, but only the general exception type is required here,
    // since the error passes through the serializer.
    EXPECT_THROW(Read(R"({"main":"removed"})"), std::exception);
    // The error replaces the placeholder, so none is recorded.
    EXPECT_TRUE(items->InvalidatedDefinitions().empty());
}

TEST_F(Translators, NullReadsAsNoneAndNoneOrAnEmptySaveIdIsWrittenAsNull) {
    Loadout loadout = Read(R"({"main":null,"spares":[null,"sword"]})");
    EXPECT_EQ(loadout.main, nullptr);
    // The null entry keeps its place in the list, so the positions of the others do not shift.
    ASSERT_EQ(loadout.spares.size(), 2u);
    EXPECT_EQ(loadout.spares[0], nullptr);
    // A real object whose save id was never set. It is written as null, so reading the text again
    // would give none in its place.
    auto unnamed = engine::Asset::CreateInstance<TestItem>();
    loadout.spares[1] = unnamed;
    EXPECT_EQ(JsonFileStorageUtils::Serialize(loadout), R"({"main":null,"spares":[null,null]})");
}

TEST_F(Translators, ScalarTokensAreTakenAsIdTextAndObjectsFailTheRead) {
    // The number becomes the text "12"; no definition has that id, so the placeholder carries it.
    EXPECT_EQ(Read(R"({"main":12})").main->SaveID(), "12");
    EXPECT_THROW(Read(R"({"main":{"id":"sword"}})"), base::json::JsonException);
    EXPECT_THROW(Read(R"({"spares":[["sword"]]})"), base::json::JsonException);
}

TEST_F(Translators, TryGetDefinitionOfAnUnknownIdIsFalseAndRecordsNoPlaceholder) {
    std::shared_ptr<TestItem> found;
    // Unlike GetDefinition, a failed try leaves no trace in the translator.
    EXPECT_FALSE(items->TryGetDefinition("removed", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(items->InvalidatedDefinitions().empty());
    std::shared_ptr<SpecialItem> special;
    // The id exists, but its definition is not a SpecialItem, so the typed lookup fails as it
    // would for an unknown id.
    EXPECT_FALSE(items->TryGetDefinition<SpecialItem>("sword", special));
    EXPECT_TRUE(items->TryGetDefinition<SpecialItem>("shield", special));
    EXPECT_EQ(special, items->Definitions()[1]);
}

TEST_F(Translators, ATranslatorEnabledAndRegisteredKeepsOneConverterAtTheFront) {
    const auto converter = items->Converter();
    // Loading the asset was enough to put the converter in; nothing has been registered yet.
    EXPECT_EQ(ConverterPlace(converter.get()).count, 1);
    EXPECT_EQ(ConverterPlace(converter.get()).first, 0);
    GlobalData::RegisterData<TestItems>(items);
    // Registered twice on purpose: the converter must neither appear twice nor lose the front
    // place.
    GlobalData::RegisterData<TestItems>(items);
    EXPECT_EQ(ConverterPlace(converter.get()).count, 1);
    EXPECT_EQ(ConverterPlace(converter.get()).first, 0);
    EXPECT_EQ(items->GetConverter(), converter);

    // Unregistering takes the converter out although the asset is still loaded, and registering
    // again brings it back to the front.
    GlobalData::UnregisterData<TestItems>();
    EXPECT_EQ(ConverterPlace(converter.get()).count, 0);
    GlobalData::RegisterData<TestItems>(items);
    EXPECT_EQ(ConverterPlace(converter.get()).first, 0);
    engine::Resources::UnloadAsset(items);
    GlobalData::UnregisterData<TestItems>();
    items.reset();
    // The local variable still holds the converter, so a count of 0 means that it left the list,
    // not merely that it was destroyed.
    EXPECT_EQ(ConverterPlace(converter.get()).count, 0);
}

TEST_F(Translators, ASecondTranslatorOfTheSameDefinitionTypeAddsNoSecondConverter) {
    auto other = engine::Asset::CreateInstance<OtherItems>();
    // The one converter counted belongs to the fixture's translator; the -1 below shows that the
    // new translator's own was not added.
    EXPECT_EQ(ConverterPlace(other->Converter().get()).count, 1);
    EXPECT_EQ(ConverterPlace(other->Converter().get()).first, -1);
}

TEST_F(Translators, TheRegisteredTranslatorsConvertersGoIntoAnOwnSerializerOnce) {
    GlobalData::RegisterData<TestItems>(items);
    base::json::JsonSerializer own;
    quarnis::DefinitionsTranslatorUtils::AddConvertersToSerializer(own);
    // The second call finds the converter already there and adds nothing, so the count stays 1.
    quarnis::DefinitionsTranslatorUtils::AddConvertersToSerializer(own);
    ASSERT_EQ(own.Converters().Count(), 1u);
    EXPECT_EQ(own.Converters().Items()[0], items->Converter());
    // False reports that nothing was added, because this serializer already has the converter.
    EXPECT_FALSE(quarnis::DefinitionsTranslatorUtils::AddConverterIfNotAvailable(items->Converter(), own));
}

TEST_F(Translators, AConverterKeptAfterItsTranslatorIsGoneReadsNone) {
    base::json::JsonSerializer own;
    // This serializer keeps the converter alive by itself, beyond the life of the translator.
    own.Converters().Add(items->Converter());
    engine::Resources::UnloadAsset(items);
    items.reset();
    Loadout loadout;
    // The id "sword" is a known one, so the null can only come from the missing translator; the
    // read itself does not fail.
    own.Populate(R"({"main":"sword"})", loadout);
    EXPECT_EQ(loadout.main, nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace definitions_test
