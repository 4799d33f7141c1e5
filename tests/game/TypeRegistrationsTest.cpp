// Every registration of the game's libraries names, as its parents, the nearest C++ bases that the
// catalogue knows: a type that named a more distant base instead would be missed by a look-up of its
// real base (SubtypesOf, IsAssignableFrom). The C++ bases are read from the run-time type
// information that each registration records, so the check covers every registered type at once.

#include "base/runtime/TypeCatalogue.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::TypeCatalogue;
using base::runtime::TypeInfo;

// The public direct bases of a class type; none for other types.
std::vector<const std::type_info*> DirectBases(const std::type_info& type) {
    std::vector<const std::type_info*> bases;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        bases.push_back(single->__base_type);
    } else if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (unsigned i = 0; i < multiple->__base_count; ++i) {
            const abi::__base_class_type_info& base = multiple->__base_info[i];
            if ((base.__offset_flags & abi::__base_class_type_info::__public_mask) != 0)
                bases.push_back(base.__base_type);
        }
    }
    return bases;
}

// The parents a type should list: walking up its C++ bases, the first known type on each path.
std::set<std::type_index> NearestKnownBases(const std::type_info& type, const std::set<std::type_index>& known) {
    std::set<std::type_index> nearest;
    std::vector<const std::type_info*> pending = DirectBases(type);
    while (!pending.empty()) {
        const std::type_info* base = pending.back();
        pending.pop_back();
        if (known.contains(*base)) {
            nearest.insert(*base);
            continue;
        }
        for (const std::type_info* above : DirectBases(*base)) pending.push_back(above);
    }
    return nearest;
}

std::string Names(const std::set<std::type_index>& types) {
    std::string text;
    for (std::type_index type : types) text += (text.empty() ? "" : ", ") + TypeCatalogue::DemangledName(type);
    return "{" + text + "}";
}

// Three levels, to show that the walk finds the nearest known base through one that is not known.
struct Root {
    virtual ~Root() = default;
};
struct Middle : Root {};
struct Side {};
struct Leaf : Middle, Side {};

TEST(TypeRegistrationsTest, TheNearestKnownBasesAreFoundThroughLevelsThatAreNotKnown) {
    using Set = std::set<std::type_index>;
    EXPECT_EQ(NearestKnownBases(typeid(Leaf), {typeid(Root), typeid(Leaf)}), Set{typeid(Root)});
    EXPECT_EQ(NearestKnownBases(typeid(Leaf), {typeid(Root), typeid(Middle)}), Set{typeid(Middle)});
    EXPECT_EQ(NearestKnownBases(typeid(Leaf), {typeid(Root), typeid(Side)}), (Set{typeid(Root), typeid(Side)}));
    EXPECT_TRUE(NearestKnownBases(typeid(Root), {typeid(Root)}).empty());
    EXPECT_TRUE(NearestKnownBases(typeid(int), {typeid(Root)}).empty());
}

TEST(TypeRegistrationsTest, EveryRegisteredTypeNamesItsNearestKnownCppBases) {
    const std::vector<const TypeInfo*> all = TypeCatalogue::All();
    ASSERT_GT(all.size(), 100u) << "the game's libraries are not linked";
    // Known are the registered types and every type that a registration names as a parent.
    std::set<std::type_index> known;
    for (const TypeInfo* info : all) {
        known.insert(info->Type());
        for (const TypeInfo::BaseLink& base : info->Bases()) known.insert(base.type);
    }
    // A parent named beside the nearest one (an interface that it implements as well) is harmless;
    // every named parent is a C++ base, which the registration checks when it compiles.
    std::string wrong;
    for (const TypeInfo* info : all) {
        ASSERT_NE(info->CppType(), nullptr) << info->FullName();
        std::set<std::type_index> registered;
        for (const TypeInfo::BaseLink& base : info->Bases()) registered.insert(base.type);
        std::set<std::type_index> missing;
        for (std::type_index base : NearestKnownBases(*info->CppType(), known))
            if (!registered.contains(base)) missing.insert(base);
        if (!missing.empty())
            wrong += "  " + info->FullName() + " names " + Names(registered) + " but not " + Names(missing) + "\n";
    }
    EXPECT_EQ(wrong, "");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
