#include "persistence/storage/AssetConverter.h"
#include "persistence/storage/AssetDictionary.h"
#include "persistence/storage/JsonFileStorage.h"
#include "persistence/storage/JsonFileStorageUtils.h"
#include "persistence/storage/JsonTypeBinderFixer.h"
#include "persistence/storage/SavingOptions.h"
#include "persistence/storage/SharedJsonSerializer.h"

#include "tests/persistence/SaveShapes.h"
#include "tests/persistence/StorageTest.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Counter = JsonFileStorage<CounterSave>;
using Shapes = JsonFileStorage<ShapesSave>;
using JsonStorage = StorageTest;

std::string PlainJson(AJsonFileStorage& storage) { return storage.ExternalSaveData(true); }

TEST_F(JsonStorage, ASubclassInABaseTypedMemberGetsItsShortTypeNameFirstAndTheRootNone) {
    Shapes storage("shapes", "", false);
    auto gem = std::make_shared<GemReward>();
    gem->amount = 5;
    gem->gem = "ruby";
    storage.Data()->bestReward = gem;
    storage.Data()->rewards = {std::make_shared<Reward>(), std::make_shared<CoinReward>()};
    const std::string json = PlainJson(storage);
    EXPECT_EQ(json.rfind("{\"_integer\":", 0), 0u) << json;
    EXPECT_NE(json.find("\"_bestReward\":{\"$type\":\"GemRew\",\"amount\":5,\"gem\":\"ruby\"}"), std::string::npos)
        << json;
    EXPECT_NE(json.find("\"_rewards\":[{\"amount\":0},{\"$type\":\"CoinRew\",\"amount\":0,\"doubled\":false}]"),
              std::string::npos)
        << json;
}

TEST_F(JsonStorage, AnObjectAtItsDefaultsWritesEveryMemberNullsIncluded) {
    Shapes storage("shapes", "", false);
    const std::string json = PlainJson(storage);
    for (const char* member : {"\"_bestReward\":null", "\"_definition\":null", "\"_optionalLevel\":null",
                               "\"_gems\":{\"v\":", "\"_lastLogin\":{\"_dateTime\":", "\"_position\":{\"x\":0",
                               "\"_exact\":\"0\"", "\"_numbers\":[]"}) {
        EXPECT_NE(json.find(member), std::string::npos) << member << " in " << json;
    }
}

TEST_F(JsonStorage, EveryMemberShapeRoundTripsThroughTheEncryptedFile) {
    auto definition = engine::Asset::CreateInstance<TestDefinition>();
    definition->SetName("sword");
    AJsonFileStorage::GlobalAssetConverter().Dictionary()->AddEntry(definition);
    std::string written;
    {
        Shapes storage("shapes", "shapeskey", false);
        ShapesSave& s = *storage.Data();
        s.integer = -7;
        s.big = 1LL << 40;
        s.real = 0.1;
        s.single = 2.5f;
        s.flag = true;
        s.text = "Zoë \"quoted\"\n";
        s.difficulty = Difficulty::Hell;
        s.numbers = {3, 1, 4};
        s.versions = {"1.0.0", "1.2.3"};
        s.rewards = {std::make_shared<GemReward>(), std::make_shared<CoinReward>()};
        s.bestReward = std::make_shared<CoinReward>();
        s.counts = {{"wins", 3}};
        s.byLevel = {{2, "two"}};
        s.slots = {{"head", Slot{1, "helmet"}}};
        s.slotList = {Slot{2, "boots"}};
        s.optionalLevel = 12;
        s.gems = 250;
        s.coins = 1LL << 35;
        s.energy = 12.75;
        s.lastLogin = base::runtime::DateTime(2024, 3, 5, 14, 7, 9, base::runtime::DateTimeKind::Utc);
        s.played = base::runtime::TimeSpan(1, 2, 3, 4);
        s.exact = Vanto::DataStructures::Fixed64(3);
        s.stamp = base::runtime::DateTime(2023, 12, 31, 23, 59, 59, base::runtime::DateTimeKind::Utc);
        s.span = base::runtime::TimeSpan(0, 0, 90);
        s.position = engine::Vector3(1.5f, -2, 3);
        s.tint = engine::Color(1, 0.5f, 0.25f, 1);
        s.definition = definition;
        s.definitions = {definition, nullptr};
        storage.Save();
        written = PlainJson(storage);
    }
    Shapes reloaded("shapes", "shapeskey");
    EXPECT_TRUE(reloaded.FileDecrypted());
    EXPECT_EQ(PlainJson(reloaded), written);
    EXPECT_EQ(reloaded.Data()->definition, definition);
    EXPECT_EQ(reloaded.Data()->gems.Value(), 250);
    EXPECT_NE(std::dynamic_pointer_cast<CoinReward>(reloaded.Data()->bestReward), nullptr);
    EXPECT_NE(written.find("\"_definition\":\"sword\""), std::string::npos) << written;
}

TEST_F(JsonStorage, AnAssetOutsideTheDictionaryIsWrittenAndReadAsNull) {
    auto stranger = engine::Asset::CreateInstance<TestDefinition>();
    Shapes storage("shapes", "", false);
    storage.Data()->definition = stranger;
    EXPECT_NE(PlainJson(storage).find("\"_definition\":null"), std::string::npos);
    ASSERT_TRUE(
        storage.ExternalLoadData("{\"_definition\":\"nobody\",\"_definitions\":[\"nobody\",null]}", true, true));
    EXPECT_EQ(storage.Data()->definition, nullptr);
    EXPECT_EQ(storage.Data()->definitions, (std::vector<std::shared_ptr<TestDefinition>>{nullptr, nullptr}));
}

TEST_F(JsonStorage, ACustomDictionaryStandsInForTheSharedOneDuringItsStoragesWork) {
    auto shield = engine::Asset::CreateInstance<TestDefinition>();
    auto custom = std::make_shared<AssetDictionary>();
    custom->AddEntry("shield-id", shield);
    Shapes storage("shapes", "", custom, false);
    storage.Data()->definition = shield;
    EXPECT_NE(PlainJson(storage).find("\"_definition\":\"shield-id\""), std::string::npos);
    EXPECT_EQ(AJsonFileStorage::GlobalAssetConverter().Dictionary()->FindId(shield.get()), std::nullopt);
    EXPECT_EQ(JsonFileStorageUtils::Serialize(*storage.Data()).find("shield-id"), std::string::npos);
}

TEST_F(JsonStorage, AListElementNamingAnUnknownTypeIsDroppedAndTheOthersRead) {
    Shapes storage("shapes", "", false);
    ASSERT_TRUE(storage.ExternalLoadData("{\"_rewards\":[{\"$type\":\"GemRew\",\"amount\":1},"
                                         "{\"$type\":\"NoSuchReward\",\"amount\":2},"
                                         "{\"$type\":\"CoinRew\",\"amount\":3}],\"_integer\":9}",
                                         true, true));
    const auto& rewards = storage.Data()->rewards;
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->amount, 1);
    EXPECT_EQ(rewards[1]->amount, 3);
    EXPECT_NE(std::dynamic_pointer_cast<CoinReward>(rewards[1]), nullptr);
    EXPECT_EQ(storage.Data()->integer, 9);
}

TEST_F(JsonStorage, WithTheSwitchOffAnUnknownTypeFailsTheRead) {
    engine::SceneObject::Create("Options")->AddComponent<SavingOptions>(false, false);
    EXPECT_FALSE(AJsonFileStorage::IgnoreMissingTypeInBinder());
    Shapes storage("shapes", "", false);
    EXPECT_FALSE(storage.ExternalLoadData("{\"_rewards\":[{\"$type\":\"NoSuchReward\"}],\"_integer\":9}", true, true));
    EXPECT_TRUE(storage.Data()->rewards.empty());
    EXPECT_EQ(storage.Data()->integer, 0); // reading stopped at the error
}

TEST_F(JsonStorage, LoadingAppendsToTheDefaultListsAndKeepsAbsentMembers) {
    WriteBytes("counter.dat", "{\"_list\":[3],\"_unknown\":{\"deep\":[1,2]},\"_count\":4}");
    Counter storage("counter", "");
    EXPECT_EQ(storage.Data()->list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(storage.Data()->count, 4);
    EXPECT_EQ(storage.Data()->name, "default");
}

TEST_F(JsonStorage, EmptyTextKeepsTheObjectWhenOverridingAndGivesFreshDefaultsOtherwise) {
    Counter storage("counter", "", false);
    storage.Data()->count = 5;
    const auto before = storage.Data();
    ASSERT_TRUE(storage.ExternalLoadData("", true, true));
    EXPECT_EQ(storage.Data(), before);
    EXPECT_EQ(storage.Data()->count, 5);
    ASSERT_TRUE(storage.ExternalLoadData("", false, true));
    EXPECT_NE(storage.Data(), before);
    EXPECT_EQ(storage.Data()->count, 0);
    // The replaced object no longer saves through the storage.
    EXPECT_FALSE(before->Save());
    EXPECT_TRUE(storage.Data()->Save());
}

TEST_F(JsonStorage, ABrokenFileIsKeptBeforeTheNextSaveAndTheFailureIsLogged) {
    const std::string broken = "{\"_count\":6,\"_name\":\"kept\",\"_list\":[9,";
    for (const std::string key : {"", "appkey"}) {
        std::filesystem::remove(folder / "counter.bkp");
        {
            Counter writer("counter", key, false);
            WriteBytes("counter.dat", key.empty() ? broken : writer.Encrypt(broken));
        }
        const std::string bytes = ReadBytes("counter.dat");
        engine::LogCapture capture;
        Counter storage("counter", key);
        EXPECT_TRUE(capture.Contains("counter")) << key;
        EXPECT_EQ(ReadBytes("counter.bkp"), bytes) << key;
        // What was read up to the broken spot stays.
        EXPECT_EQ(storage.Data()->count, 6);
        EXPECT_EQ(storage.Data()->name, "kept");
        EXPECT_EQ(storage.Data()->list, (std::vector<int>{1, 2, 9}));
        storage.Save();
        EXPECT_EQ(ReadBytes("counter.bkp"), bytes) << key;
    }
}

TEST_F(JsonStorage, ExternalLoadDataIsFalseForTextThatCannotBeReadWhole) {
    Counter storage("counter", "appkey", false);
    const struct {
        const char* text;
        bool whole;
    } cases[] = {
        {"{\"_count\":1}", true},
        {"  ", true},
        {"{\"_count\":1} trailing", false},
        {"{\"_count\":1}{\"_count\":2}", false},
        {"{\"_count\":", false},
        {"{\"_count\":\"many\"}", false},
        {"{\"_count\":99999999999}", false},
        {"[1,2]", false},
        {"nonsense", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(storage.ExternalLoadData(c.text, false, true), c.whole) << c.text;
        EXPECT_EQ(storage.ExternalLoadData(storage.Encrypt(c.text), false), c.whole) << c.text;
    }
    EXPECT_FALSE(storage.ExternalLoadData("{\"_count\":1}", true)); // not the container of this storage
}

TEST_F(JsonStorage, ExternalSaveAndLoadCarryTheObjectWithoutTouchingTheFile) {
    Counter source("source", "sourcekey", false);
    source.Data()->count = 12;
    const std::string container = source.ExternalSaveData();
    const std::string indented = source.ExternalSaveData(true, true);
    EXPECT_NE(indented.find('\n'), std::string::npos);
    Counter target("target", "targetkey", false);
    EXPECT_FALSE(target.ExternalLoadData(container)); // another key word
    EXPECT_TRUE(target.ExternalLoadData(indented, false, true));
    EXPECT_EQ(target.Data()->count, 12);
    EXPECT_FALSE(Exists("source.dat"));
    EXPECT_FALSE(Exists("target.dat"));
}

TEST_F(JsonStorage, AnAsynchronousOperationRefusesAnotherAndQueuesNothing) {
    Counter storage("counter", "appkey", false);
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    AtomicFileWriter::SetStepHook([gate](AtomicWriteStep step, const std::string&) {
        if (step == AtomicWriteStep::TemporaryOpened) gate.wait();
    });
    std::promise<std::thread::id> done;
    auto finished = [&done](ISavableObject*) { done.set_value(std::this_thread::get_id()); };
    ASSERT_TRUE(storage.SaveAsync(ISavableObject::Callback::FromLambda(finished)));
    EXPECT_TRUE(storage.IsAsyncOperationRunning());
    EXPECT_FALSE(storage.SaveAsync({}));
    EXPECT_FALSE(storage.LoadAsync({}));
    release.set_value();
    EXPECT_NE(done.get_future().get(), std::this_thread::get_id());
    storage.Dispose();
    EXPECT_TRUE(Exists("counter.dat"));
    EXPECT_FALSE(storage.Save());
    EXPECT_FALSE(storage.SaveAsync({}));
}

TEST_F(JsonStorage, AnAsynchronousLoadReadsTheFileOnItsWorker) {
    {
        Counter writer("counter", "appkey", false);
        writer.Data()->count = 8;
        writer.Save();
    }
    Counter storage("counter", "appkey", false);
    std::promise<int> loaded;
    auto finished = [&loaded](ISavableObject* saved) { loaded.set_value(static_cast<CounterSave*>(saved)->count); };
    ASSERT_TRUE(storage.LoadAsync(ISavableObject::Callback::FromLambda(finished)));
    EXPECT_EQ(loaded.get_future().get(), 8);
}

TEST_F(JsonStorage, TheSaveObjectSavesThroughItsStorage) {
    Counter storage("counter", "", false);
    storage.Data()->count = 2;
    EXPECT_TRUE(storage.Data()->Save());
    EXPECT_EQ(Counter("counter", "").Data()->count, 2);
    CounterSave detached;
    EXPECT_FALSE(detached.Save());
    EXPECT_FALSE(detached.SaveAsync({}));
}

TEST_F(JsonStorage, AnAliasReadsAsTheTypeOfItsExistingNameAndAnUnknownOneAsNone) {
    engine::SceneObject::Create("Fixer")->AddComponent<JsonTypeBinderFixer>(
        std::vector<JsonTypeBinderFixer::AliasName>{{"OldGem", "GemRew"}, {"Ghost", "NeverRegistered"}});
    Shapes storage("shapes", "", false);
    ASSERT_TRUE(storage.ExternalLoadData(
        "{\"_rewards\":[{\"$type\":\"OldGem\",\"gem\":\"opal\"},{\"$type\":\"Ghost\"},{\"amount\":4}]}", true, true));
    ASSERT_EQ(storage.Data()->rewards.size(), 2u);
    auto gem = std::dynamic_pointer_cast<GemReward>(storage.Data()->rewards[0]);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->gem, "opal");
    EXPECT_EQ(storage.Data()->rewards[1]->amount, 4);
    // Writing keeps the registered name.
    EXPECT_NE(PlainJson(storage).find("\"$type\":\"GemRew\""), std::string::npos);
}

TEST_F(JsonStorage, TheSharedSerializerHasItsConvertersInOrderAndAddsAClassOnce) {
    const auto& items = AJsonFileStorage::GlobalJsonSerializer().Converters().Items();
    ASSERT_GE(items.size(), 3u);
    EXPECT_NE(dynamic_cast<const AssetConverter*>(items.back().get()), nullptr);
    EXPECT_TRUE(AJsonFileStorage::GlobalAssetConverter().CanConvert(typeid(TestDefinition)));
    EXPECT_FALSE(AJsonFileStorage::GlobalAssetConverter().CanConvert(typeid(Reward)));
    const std::size_t count = items.size();
    EXPECT_FALSE(AJsonFileStorage::AddConverterIfNotAvailable(
        std::make_shared<AssetConverter>(std::make_shared<AssetDictionary>())));
    EXPECT_EQ(AJsonFileStorage::GlobalJsonSerializer().Converters().Count(), count);
}

TEST_F(JsonStorage, UtilsReadAndWriteThroughTheSharedSerializer) {
    Slot slot{3, "ring"};
    const std::string text = JsonFileStorageUtils::Serialize(slot);
    EXPECT_EQ(text, "{\"index\":3,\"item\":\"ring\"}");
    EXPECT_EQ(JsonFileStorageUtils::Deserialize<Slot>(text).item, "ring");
    EXPECT_EQ(JsonFileStorageUtils::PreloadStringValue("{\"a\":{\"name\":\"x\"},\"name\":\"y\"}", "name"), "x");
    EXPECT_EQ(JsonFileStorageUtils::PreloadStringValue("{\"name\":5}", "name"), std::nullopt);
    EXPECT_EQ(JsonFileStorageUtils::PreloadStringValue("{\"a\":[}", "name"), std::nullopt);
    const base::runtime::TypeInfo* gemType = base::runtime::TypeCatalogue::Find<GemReward>();
    ASSERT_NE(gemType, nullptr);
    std::shared_ptr<void> gem = JsonFileStorageUtils::Deserialize("{\"gem\":\"jade\"}", *gemType);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(static_cast<GemReward*>(gem.get())->gem, "jade");
}

TEST_F(JsonStorage, TheMissingMemberWarningModeGivesNothingForAnUnknownMember) {
    engine::SceneObject::Create("Options")->AddComponent<SavingOptions>(true, true);
    ASSERT_TRUE(AJsonFileStorage::WarnAboutMissingMember());
    Slot slot{7, "kept"};
    EXPECT_FALSE(JsonFileStorageUtils::TryDeserialize("{\"index\":1,\"extra\":2}", slot));
    EXPECT_EQ(slot.index, 0);
    EXPECT_TRUE(JsonFileStorageUtils::TryDeserialize("{\"index\":1}", slot));
    EXPECT_EQ(slot.index, 1);
    EXPECT_THROW(JsonFileStorageUtils::TryDeserialize("{\"index\":\"x\"}", slot), base::json::JsonException);
    // A storage reads up to the unknown member and says it could not read the whole text.
    Counter storage("counter", "", false);
    EXPECT_FALSE(storage.ExternalLoadData("{\"_count\":3,\"_gone\":1,\"_name\":\"after\"}", true, true));
    EXPECT_EQ(storage.Data()->count, 3);
    EXPECT_EQ(storage.Data()->name, "default");
    // The serializer's own setting is back as it was.
    EXPECT_EQ(AJsonFileStorage::GlobalJsonSerializer().Settings().MissingMembers,
              base::json::MissingMemberHandling::Ignore);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
