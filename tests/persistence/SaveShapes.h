/*
 * Save types list their fields in a JsonMembers template, which hands a visitor the JSON name and
 * a reference to each field. The save objects add WriteDefaults for their start state, and
 * CounterSave runs optional static hooks there and in OnLoaded, so a test can act in the middle of
 * a storage's work. Static initialisation registers the definition asset and the reward family,
 * whose entries also carry a short name and a table of JSON hooks.
 */
#pragma once
// Save objects for the storage tests and the save-object fuzz target: one member of every shape the
// game's saves use (numbers, texts, enums, lists, dictionaries, optional values, scrambled numbers,
// date and time wrappers, math types, asset references, records, base-typed members holding subclasses).
// Header-only, so that a fuzz target is one source file; the types register with the catalogue once.

#include "persistence/storage/AJsonSaveObjectDirty.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "core/data/Fixed64.h"
#include "core/data/SDouble.h"
#include "core/data/SInt.h"
#include "core/data/SLong.h"
#include "core/data/UDateTime.h"
#include "core/data/UTimeSpan.h"

#include "base/json/JsonTypeRegistration.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace quarnis::test {

// A definition asset that saves refer to by id.
class TestDefinition : public engine::Asset {};

// The virtual destructor makes the type polymorphic, so a pointer to Reward can own a subclass and
// typeid finds the real one. JsonMembers is a template and cannot be virtual: called through a
// Reward it lists only amount, which is why the concrete types register hook tables of their own.
struct Reward {
    virtual ~Reward() = default;
    int amount = 0;
    template <class V>
    void JsonMembers(V& v) {
        v("amount", amount);
    }
};
// Calls the base list first, so amount is visited before gem; without that call the inherited
// field would be missing from the list.
struct GemReward : Reward {
    std::string gem;
    template <class V>
    void JsonMembers(V& v) {
        Reward::JsonMembers(v);
        v("gem", gem);
    }
};
struct CoinReward : Reward {
    bool doubled = false;
    template <class V>
    void JsonMembers(V& v) {
        Reward::JsonMembers(v);
        v("doubled", doubled);
    }
};

// The explicit numbers keep a constant's value unchanged if another is later put between them.
enum class Difficulty { Normal = 0, Hard = 1, Hell = 2 };

// Held by value and never through a base pointer, so it needs neither a virtual destructor nor an
// entry in the catalogue.
struct Slot {
    int index = 0;
    std::string item;
    template <class V>
    void JsonMembers(V& v) {
        v("index", index);
        v("item", item);
    }
};

// Few members, for the storage mechanics.
class CounterSave : public AJsonSaveObjectDirty {
public:
    int count = 0;
    std::string name;
    std::vector<int> list;

    // Called from WriteDefaults when set (the tests of misuse raise a flag from there).
    static inline std::function<void(CounterSave&)> onWriteDefaults;
    // Called from OnLoaded when set.
    static inline std::function<void(CounterSave&)> onLoaded;

    // The hook runs last and therefore sees the finished defaults (count 0, name "default", list
    // 1, 2) and may still change them. It is static, shared by all CounterSave objects, so a test
    // that sets it has to clear it again.
    void WriteDefaults() override {
        count = 0;
        name = "default";
        list = {1, 2};
        if (onWriteDefaults) onWriteDefaults(*this);
    }
    void OnLoaded() override {
        if (onLoaded) onLoaded(*this);
    }
    // The names in the file carry an underscore that the fields lack. A name changed here no
    // longer matches files written under the old one.
    template <class V>
    void JsonMembers(V& v) {
        v("_count", count);
        v("_name", name);
        v("_list", list);
    }
};

// Holds no logic beyond defaults and the member list. A new field belongs in three places: the
// declaration, WriteDefaults and JsonMembers.
class ShapesSave : public AJsonSaveObjectDirty {
public:
    int integer = 0;
    std::int64_t big = 0;
    double real = 0;
    float single = 0;
    bool flag = false;
    std::string text;
    Difficulty difficulty = Difficulty::Normal;
    std::vector<int> numbers;
    std::vector<std::string> versions;
    // Elements may be null, a plain Reward or one of its subclasses, mixed in one list.
    std::vector<std::shared_ptr<Reward>> rewards;
    std::shared_ptr<Reward> bestReward;
    std::map<std::string, int> counts;
    std::map<int, std::string> byLevel;
    std::map<std::string, Slot> slots;
    std::vector<Slot> slotList;
    // Keeps "no value" apart from a stored 0.
    std::optional<int> optionalLevel;
    Vanto::DataStructures::Protected::SInt gems;
    Vanto::DataStructures::Protected::SLong coins;
    Vanto::DataStructures::Protected::SDouble energy;
    Vanto::DataStructures::UDateTime lastLogin;
    Vanto::DataStructures::UTimeSpan played;
    Vanto::DataStructures::Fixed64 exact;
    base::runtime::DateTime stamp;
    base::runtime::TimeSpan span;
    engine::Vector3 position;
    engine::Color tint;
    std::shared_ptr<TestDefinition> definition;
    std::vector<std::shared_ptr<TestDefinition>> definitions;

    void WriteDefaults() override;
    // Only what is listed here is visited, so a field left out would be neither offered to a
    // writer nor filled by a reader.
    template <class V>
    void JsonMembers(V& v) {
        v("_integer", integer);
        v("_big", big);
        v("_real", real);
        v("_single", single);
        v("_flag", flag);
        v("_text", text);
        v("_difficulty", difficulty);
        v("_numbers", numbers);
        v("_versions", versions);
        v("_rewards", rewards);
        v("_bestReward", bestReward);
        v("_counts", counts);
        v("_byLevel", byLevel);
        v("_slots", slots);
        v("_slotList", slotList);
        v("_optionalLevel", optionalLevel);
        v("_gems", gems);
        v("_coins", coins);
        v("_energy", energy);
        v("_lastLogin", lastLogin);
        v("_played", played);
        v("_exact", exact);
        v("_stamp", stamp);
        v("_span", span);
        v("_position", position);
        v("_tint", tint);
        v("_definition", definition);
        v("_definitions", definitions);
    }
};

// Containers and text are emptied, the optional value and the pointers are reset, and the wrappers
// and math types are assigned a value-initialised object.
inline void ShapesSave::WriteDefaults() {
    integer = 0;
    big = 0;
    real = 0;
    single = 0;
    flag = false;
    text.clear();
    difficulty = Difficulty::Normal;
    numbers.clear();
    versions.clear();
    rewards.clear();
    bestReward.reset();
    counts.clear();
    byLevel.clear();
    slots.clear();
    slotList.clear();
    optionalLevel.reset();
    gems = {};
    coins = {};
    energy = {};
    lastLogin = {};
    played = {};
    exact = {};
    stamp = {};
    span = {};
    position = {};
    tint = {};
    definition.reset();
    definitions.clear();
}

// Registers the types above with the catalogue, once per program.
inline bool RegisterSaveShapes() {
    // A static local is initialised once, even with several threads calling, so repeated calls
    // register nothing twice.
    static const bool registered = [] {
        using base::runtime::TypeRegistrar;
        using Vanto::Serialization::JsonTypeNameAttribute;
        // The key under which each reward type's hook table is attached; the same key has to be
        // used for all of them.
        const std::type_index hooks = typeid(base::json::JsonTypeHooks);
        // Registered with its base only: it gets no short JSON name and no hook table, unlike the
        // rewards.
        TypeRegistrar::Of<TestDefinition, engine::Asset>("Tests.Persistence.TestDefinition", "Tests");
        TypeRegistrar::Of<Reward>("Tests.Persistence.Reward", "Tests")
            .Attribute(JsonTypeNameAttribute::Key, "Rew")
            .Extension(hooks, &base::json::JsonTypeHooksFor<Reward>::Table);
        // The second template argument records Reward as the base type.
        TypeRegistrar::Of<GemReward, Reward>("Tests.Persistence.GemReward", "Tests")
            .Attribute(JsonTypeNameAttribute::Key, "GemRew")
            .Extension(hooks, &base::json::JsonTypeHooksFor<GemReward>::Table);
        TypeRegistrar::Of<CoinReward, Reward>("Tests.Persistence.CoinReward", "Tests")
            .Attribute(JsonTypeNameAttribute::Key, "CoinRew")
            .Extension(hooks, &base::json::JsonTypeHooksFor<CoinReward>::Table);
        return true;
    }();
    return registered;
}
// Its initialiser runs the registration during static initialisation, so including the header is
// enough. Being inline, it is one variable for the whole program, however many sources include it.
inline const bool saveShapesRegistered = RegisterSaveShapes();

} // namespace quarnis::test
