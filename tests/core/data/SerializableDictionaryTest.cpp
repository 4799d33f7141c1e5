/*
 * Exercises a dictionary that keeps its pairs in an ordered stored list beside a key lookup. Load
 * mimics deserialization: Fields exposes the list, the list is filled, and OnAfterDeserialize
 * builds the lookup from it. Many tests then change the dictionary and compare the list as text,
 * because a key has to lead to the right list position even after removals. Null and repeated keys
 * can stay in the list without an entry in the lookup, so Count and the list length may differ.
 */
#include "core/data/SerializableDictionary.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using quarnis::Vanto::DataStructures::SerializableDictionary;
using quarnis::Vanto::DataStructures::SerializableDictionaryExtensions;

namespace {

struct Def {
    std::string name;
};
// Keys compare by address, so these have to be distinct objects that outlive the dictionaries; the
// names serve the text form.
const Def A{"A"}, B{"B"}, C{"C"};
const Def* const None = nullptr;

using Dict = SerializableDictionary<const Def*, int>;
using Pair = Dict::SerializableKeyValuePair;

// Stands in for the engine: finds the stored list through the field description and fills it.
template <class D>
struct ListLoader {
    std::vector<typename D::SerializableKeyValuePair>* list = nullptr;
    std::string_view name;
    bool acceptsOldNames = false;
    template <class T>
    void operator()(std::string_view fieldName, T& field, const base::runtime::Former& former) {
        // The type test has to happen at compile time, since the address of a field of another
        // type would not convert to list.
        if constexpr (std::is_same_v<T, std::vector<typename D::SerializableKeyValuePair>>) {
            list = &field;
            name = fieldName;
            acceptsOldNames = former.Contains("_list") && former.Contains("backingList") &&
                              former.Contains("backingDictionary") && former.Contains("list");
        }
    }
    template <class T>
    void operator()(std::string_view, T&) {}
};

template <class D>
D Load(const std::vector<typename D::SerializableKeyValuePair>& stored) {
    D dict;
    ListLoader<D> loader;
    // Fields has to run first, as it gives the loader the address of the list inside dict.
    dict.Fields(loader);
    *loader.list = stored;
    // Without this call the pairs would be stored but not found by key.
    dict.OnAfterDeserialize();
    return dict;
}

// The stored list as text, e.g. "A1 B2 -0" (a null key is "-").
std::string Stored(const Dict& dict) {
    std::string text;
    for (const Pair& p : dict.StoredList()) {
        if (!text.empty()) text += ' ';
        text += (p.Key() ? p.Key()->name : "-") + std::to_string(p.Value());
    }
    return text;
}

} // namespace

TEST(SerializableDictionary, StoredUnderItsNamesWithTheOlderOnes) {
    Dict dict;
    ListLoader<Dict> loader;
    dict.Fields(loader);
    ASSERT_NE(loader.list, nullptr);
    EXPECT_EQ(loader.name, "_List");
    EXPECT_TRUE(loader.acceptsOldNames);
}

TEST(SerializableDictionary, RepeatedKeyLoadsOnceAndStaysStored) {
    Dict dict = Load<Dict>({{&A, 1}, {&B, 2}, {&A, 3}});
    EXPECT_EQ(dict.Count(), 2u);
    // The first pair for a key wins, so A is 1; the later {A, 3} stays in the list and raises the
    // flag.
    EXPECT_EQ(dict.Get(&A), 1);
    EXPECT_TRUE(dict.KeyCollision());
    EXPECT_EQ(Stored(dict), "A1 B2 A3");
    dict.Set(&A, 5);
    EXPECT_EQ(Stored(dict), "A5 B2 A3");
}

TEST(SerializableDictionary, NullKeyIsSkippedOnLoad) {
    Dict dict = Load<Dict>({{None, 7}, {&B, 2}});
    EXPECT_EQ(dict.Count(), 1u);
    // A null key raises the collision flag too, though no key repeats here.
    EXPECT_TRUE(dict.KeyCollision());
    EXPECT_EQ(Stored(dict), "-7 B2");
    EXPECT_FALSE(Load<Dict>({{&A, 1}}).KeyCollision());
}

TEST(SerializableDictionary, SetAppendsNewKeysAndRewritesPresentOnesInPlace) {
    Dict dict;
    dict.Set(&A, 1);
    dict.Set(&B, 2);
    dict.Set(&A, 3);
    EXPECT_EQ(Stored(dict), "A3 B2");
    EXPECT_EQ(dict.Count(), 2u);
    dict.Set(None, 9);
    EXPECT_EQ(Stored(dict), "A3 B2");
}

TEST(SerializableDictionary, RemovingMovesLaterPairsForward) {
    Dict dict;
    dict.Add(&A, 1);
    dict.Add(&B, 2);
    dict.Add(&C, 3);
    EXPECT_TRUE(dict.Remove(&A));
    EXPECT_EQ(Stored(dict), "B2 C3");
    // C moved from index 2 to 1, so a stale position would write past the end of the list.
    dict.Set(&C, 30);
    EXPECT_EQ(Stored(dict), "B2 C30");
    EXPECT_FALSE(dict.Remove(&A));
    EXPECT_FALSE(dict.Remove(None));
    EXPECT_EQ(dict.Count(), 2u);
}

TEST(SerializableDictionary, RemovingBesideNullAndRepeatedKeysKeepsPositionsRight) {
    Dict dict = Load<Dict>({{&A, 1}, {None, 0}, {&B, 2}, {&A, 3}, {&C, 4}});
    // The list is A, null, B, A, C, with B at 2 and C at 4. Removing the first A shifts them to 1
    // and 3, counting the null and repeated pairs that have no lookup entry.
    ASSERT_TRUE(dict.Remove(&A));
    EXPECT_EQ(Stored(dict), "-0 B2 A3 C4");
    dict.Set(&C, 9);
    dict.Set(&B, 7);
    EXPECT_EQ(Stored(dict), "-0 B7 A3 C9");
    ASSERT_TRUE(dict.Remove(&B));
    EXPECT_EQ(Stored(dict), "-0 A3 C9");
    dict.Set(&C, 8);
    EXPECT_EQ(Stored(dict), "-0 A3 C8");
    // The removed key's stored repeat stays; setting the key again appends.
    EXPECT_THROW(dict.Get(&A), std::out_of_range);
    dict.Set(&A, 6);
    EXPECT_EQ(Stored(dict), "-0 A3 C8 A6");
    dict.OnAfterDeserialize();
    // Reloading takes the first stored A, value 3, over the appended 6; with C that makes two
    // keys, and the null pair is left out.
    EXPECT_EQ(dict.Get(&A), 3);
    EXPECT_EQ(dict.Count(), 2u);
}

TEST(SerializableDictionary, AddRefusesPresentKeysAndIgnoresNull) {
    Dict dict;
    dict.Add(&A, 1);
    dict.Add(None, 5);
    EXPECT_EQ(dict.Count(), 1u);
    EXPECT_THROW(dict.Add(&A, 2), std::invalid_argument);
    EXPECT_THROW(dict.Add(Dict::KeyValuePair(&A, 2)), std::invalid_argument);
    EXPECT_EQ(dict.Count(), 1u);
    EXPECT_EQ(dict.Get(&A), 1);
    EXPECT_EQ(Stored(dict), "A1");
    dict.Add(&B, 2);
    dict.Set(&B, 3); // B's recorded position is still right
    EXPECT_EQ(Stored(dict), "A1 B3");
}

TEST(SerializableDictionary, NullKeyLookups) {
    Dict dict;
    dict.Add(&A, 1);
    // A null key yields the default value, while an absent key that is not null throws.
    EXPECT_EQ(dict.Get(None), 0);
    EXPECT_FALSE(dict.ContainsKey(None));
    // Starts at 42 so that the reset to 0 on failure is visible.
    int value = 42;
    EXPECT_FALSE(dict.TryGetValue(None, value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(dict.TryGetValue(&A, value));
    EXPECT_EQ(value, 1);
    EXPECT_THROW(dict.Get(&B), std::out_of_range);
    EXPECT_THROW(dict.Contains(Dict::KeyValuePair(None, 0)), std::invalid_argument);
}

TEST(SerializableDictionary, PairsCompareTheirValues) {
    Dict dict;
    dict.Add(&A, 1);
    dict.Add(&B, 2);
    EXPECT_TRUE(dict.Contains({&A, 1}));
    EXPECT_FALSE(dict.Contains({&A, 2}));
    // Removal by pair needs the value to match too; A holds 1, so this leaves it in place.
    EXPECT_FALSE(dict.Remove(Dict::KeyValuePair(&A, 2)));
    EXPECT_TRUE(dict.Remove(Dict::KeyValuePair(&A, 1)));
    EXPECT_EQ(Stored(dict), "B2");
}

TEST(SerializableDictionary, ClearKeepsTheCollisionFlag) {
    Dict dict = Load<Dict>({{&A, 1}, {&A, 2}});
    dict.Clear();
    EXPECT_EQ(dict.Count(), 0u);
    EXPECT_EQ(Stored(dict), "");
    // The flag describes the last load, so emptying the dictionary leaves it set until
    // OnAfterDeserialize runs again.
    EXPECT_TRUE(dict.KeyCollision());
    dict.OnAfterDeserialize();
    EXPECT_FALSE(dict.KeyCollision());
}

TEST(SerializableDictionary, CopiesShareTheStorage) {
    Dict dict;
    dict.Add(&A, 1);
    Dict copy = dict.GetCopy();
    copy.Add(&B, 2);
    // Both handles use the same storage, so B added through copy appears here.
    EXPECT_EQ(dict.Get(&B), 2);
    dict.Remove(&A);
    EXPECT_FALSE(copy.ContainsKey(&A));
    EXPECT_EQ(Stored(copy), "B2");
    Dict moved = std::move(copy);
    EXPECT_EQ(moved.Count(), 1u);
    EXPECT_EQ(copy.Count(), 0u); // NOLINT(bugprone-use-after-move): left empty on purpose
    copy.Add(&C, 3);
    // The moved-from copy has storage of its own now, so C does not reach dict.
    EXPECT_FALSE(dict.ContainsKey(&C));
}

TEST(SerializableDictionary, EnumerationZeroIsAnOrdinaryKey) {
    enum class Slot { Weapon, Armor };
    SerializableDictionary<Slot, std::string> dict;
    // Slot::Weapon has the value 0, but it is not treated as null, so the pair is stored.
    dict.Set(Slot::Weapon, "sword");
    dict.Add(Slot::Armor, "plate");
    EXPECT_EQ(dict.Get(Slot::Weapon), "sword");
    EXPECT_TRUE(dict.Remove(Slot::Weapon));
    dict.ClearNullKeys();
    EXPECT_EQ(dict.Count(), 1u);
    EXPECT_EQ(dict.StoredList().size(), 1u);
}

TEST(SerializableDictionary, CopyToChecksTheDestination) {
    Dict dict;
    dict.Add(&A, 1);
    dict.Add(&B, 2);
    std::vector<Dict::KeyValuePair> exact(2);
    dict.CopyTo(&exact, 0);
    EXPECT_EQ(exact[0].second + exact[1].second, 3);
    std::vector<Dict::KeyValuePair> untouched(2, {&C, 9});
    try {
        // Two pairs starting at index 1 need three slots, but there are two.
        dict.CopyTo(&untouched, 1);
        ADD_FAILURE() << "CopyTo from index 1 did not fail";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The destination array has fewer elements than the collection.");
    }
    EXPECT_EQ(untouched[0].first, &C);
    EXPECT_THROW(dict.CopyTo(nullptr, 0), std::invalid_argument);
    EXPECT_THROW(dict.CopyTo(&exact, -1), std::out_of_range);
    EXPECT_THROW(dict.CopyTo(&exact, 5), std::invalid_argument);
    std::vector<Dict::KeyValuePair> wider(3);
    dict.CopyTo(&wider, 1);
    EXPECT_EQ(wider[0].first, nullptr);
}

TEST(SerializableDictionary, ClearNullKeysRemovesNullPairsAndLowersPositions) {
    Dict dict = Load<Dict>({{&A, 1}, {None, 0}, {&B, 2}});
    dict.ClearNullKeys();
    EXPECT_EQ(Stored(dict), "A1 B2");
    EXPECT_EQ(dict.Count(), 2u);
    dict.Set(&B, 5);
    EXPECT_EQ(Stored(dict), "A1 B5");
}

TEST(SerializableDictionary, BuiltFromAnyDictionaryInItsOrder) {
    const std::map<std::string, int> source{{"b", 2}, {"a", 1}};
    const auto dict = SerializableDictionaryExtensions::ToSerializable(source);
    EXPECT_EQ(dict.Count(), 2u);
    // std::map iterates in key order, so "a" comes first although "b" was listed first.
    EXPECT_EQ(dict.StoredList()[0].Key(), "a");
    EXPECT_EQ(dict.Get("b"), 2);
    int sum = 0;
    for (const auto& [key, value] : dict) sum += value;
    for (int value : dict.Values()) sum += value;
    EXPECT_EQ(sum, 6);
    EXPECT_EQ(std::ranges::distance(dict.Keys()), 2);
}

class SerializableDictionaryEngineKeys : public ::testing::Test {
protected:
    // Resetting in both constructor and destructor keeps the engine objects of one test away from
    // the next.
    SerializableDictionaryEngineKeys() {
        engine::World::Reset();
        engine::Scenes::CreateScene("Test");
    }
    ~SerializableDictionaryEngineKeys() override { engine::World::Reset(); }
};

TEST_F(SerializableDictionaryEngineKeys, DestroyedKeysStayUntilClearNullKeys) {
    using Ref = engine::Ref<engine::SceneObject>;
    engine::SceneObject* gone = engine::SceneObject::Create("gone");
    engine::SceneObject* kept = engine::SceneObject::Create("kept");
    SerializableDictionary<Ref, int> dict;
    dict.Add(Ref(gone), 1);
    dict.Add(Ref(kept), 2);
    // Made before the destruction, so later lookups need no raw pointer to the dead object.
    const Ref goneRef(gone);
    engine::Object::DestroyImmediate(gone);
    // The plain null test: a destroyed object is still a key.
    EXPECT_TRUE(dict.ContainsKey(goneRef));
    EXPECT_EQ(dict.Count(), 2u);
    dict.ClearNullKeys();
    EXPECT_EQ(dict.StoredList().size(), 1u);
    EXPECT_FALSE(dict.ContainsKey(goneRef));
    dict.Set(Ref(kept), 7);
    // kept moved from index 1 to 0, and setting it has to rewrite that pair, not append a second.
    ASSERT_EQ(dict.StoredList().size(), 1u);
    EXPECT_EQ(dict.StoredList()[0].Value(), 7);
    dict.Set(Ref(), 3); // an empty handle is null
    EXPECT_EQ(dict.Count(), 1u);
}
