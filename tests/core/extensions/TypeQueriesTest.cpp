/*
 * Queries the run-time type catalogue through three helpers: readable type names, searches for
 * assignable subtypes, and creation of the one type that implements an interface. Small type
 * families are registered at namespace scope under made-up modules, and each type differs from its
 * neighbours in a trait that a query must respect. The tests only read these registrations, so
 * adding a type to a family can change the expected lists.
 */
#include "core/extensions/GenericTypeUtils.h"
#include "core/extensions/ReflectionHelper.h"
#include "core/extensions/TypeExtensions.h"

#include "base/runtime/TypeCatalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace type_queries_test {

// Interfaces without pure members are registered abstract, as interfaces are.
struct IWeaponLike {
    virtual ~IWeaponLike() = default;
};
// The pure member already makes this type abstract, so its registration needs no Abstract() mark,
// and the subtype search still leaves it out.
struct AWeaponLike : IWeaponLike {
    virtual int Damage() const = 0;
};
struct Sword : AWeaponLike {
    int Damage() const override { return 3; }
};
// Registered as internal, so it appears only when the search is told not to limit itself to public
// types. It also has no attribute of its own, unlike its base.
struct SecretSword : Sword {};
// Registered as a generic instance for int alone. The subtype search skips it, while the friendly
// name test uses it both with and without a catalogue entry.
template <class T>
struct Holder : IWeaponLike {};
struct Bow : IWeaponLike {};       // in a module that references the weapons' module
struct Stray : IWeaponLike {};     // in a module that does not
struct Generated : IWeaponLike {}; // in a module made at run time
// An ordinary match by default; it drops out when a search passes a prefix that fits its name.
struct Excluded : IWeaponLike {};

struct IBundle {
    virtual ~IBundle() = default;
    virtual int Value() const = 0;
};
// Registered as internal, yet the bundle look-up must still find and create it.
struct OnlyBundle : IBundle {
    int Value() const override { return 42; }
};
struct ITwice {
    virtual ~ITwice() = default;
};
struct TwiceA : ITwice {};
struct TwiceB : ITwice {};
// No registered type implements this interface, which gives the look-up its empty case.
struct IOrphan {
    virtual ~IOrphan() = default;
};
struct IStubborn {
    virtual ~IStubborn() = default;
};
// The only constructor besides copy and move takes an int, so the look-up finds the type but
// cannot create it without arguments.
struct Stubborn : IStubborn {
    explicit Stubborn(int) {}
};

PLATFORM_REGISTER_TYPE(IWeaponLike, "Tq.IWeaponLike", "Tq.Weapons").Abstract();
PLATFORM_REGISTER_TYPE(AWeaponLike, "Tq.AWeaponLike", "Tq.Weapons", IWeaponLike);
PLATFORM_REGISTER_TYPE(Sword, "Tq.Sword", "Tq.Weapons", AWeaponLike).Attribute("Category", "Blade");
PLATFORM_REGISTER_TYPE(SecretSword, "Tq.SecretSword", "Tq.Weapons", Sword).Internal();
PLATFORM_REGISTER_TYPE(Holder<int>, "Tq.Holder`1", "Tq.Weapons", IWeaponLike)
    .GenericInstance("Holder`1", {typeid(int)});
PLATFORM_REGISTER_TYPE(Bow, "Tq.Bow", "Tq.Archery", IWeaponLike);
PLATFORM_REGISTER_TYPE(Stray, "Tq.Stray", "Tq.Elsewhere", IWeaponLike);
PLATFORM_REGISTER_TYPE(Generated, "Tq.Generated", "Tq.Dynamic", IWeaponLike);
PLATFORM_REGISTER_TYPE(Excluded, "Tq.Excluded", "Tq.Excluded", IWeaponLike);
// The reference is what brings Bow into the results. Tq.Elsewhere declares none, so Stray stays
// out although it derives from the same interface.
PLATFORM_REGISTER_MODULE("Tq.Archery").References("Tq.Weapons");
// This module has the reference too, so the Generated() mark is what keeps its type out of the
// results.
PLATFORM_REGISTER_MODULE("Tq.Dynamic").References("Tq.Weapons").Generated();
PLATFORM_REGISTER_MODULE("Tq.Excluded").References("Tq.Weapons");

PLATFORM_REGISTER_TYPE(IBundle, "Tq.IBundle", "Tq.Bundles");
PLATFORM_REGISTER_TYPE(OnlyBundle, "Tq.OnlyBundle", "Tq.Bundles", IBundle).Internal();
PLATFORM_REGISTER_TYPE(ITwice, "Tq.ITwice", "Tq.Bundles").Abstract();
PLATFORM_REGISTER_TYPE(TwiceA, "Tq.TwiceA", "Tq.Bundles", ITwice);
PLATFORM_REGISTER_TYPE(TwiceB, "Tq.TwiceB", "Tq.Bundles", ITwice);
PLATFORM_REGISTER_TYPE(IOrphan, "Tq.IOrphan", "Tq.Bundles").Abstract();
PLATFORM_REGISTER_TYPE(IStubborn, "Tq.IStubborn", "Tq.Bundles").Abstract();
PLATFORM_REGISTER_TYPE(Stubborn, "Tq.Stubborn", "Tq.Bundles", IStubborn);

using quarnis::GenericTypeUtils;
using quarnis::ReflectionHelper;
using quarnis::TypeExtensions;

// Keeps the order of the input, so the tests below check the order of the results as well as their
// content.
std::vector<std::string> Names(const std::vector<const base::runtime::TypeInfo*>& types) {
    std::vector<std::string> names;
    for (const auto* t : types) names.push_back(t->Name());
    return names;
}

TEST(TypeExtensions, FriendlyNamesOfPlatformAndContainerTypes) {
    // The extra parentheses keep the commas between template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ((TypeExtensions::GetFriendlyName<std::map<std::string, std::vector<int>>>()),
              "Dictionary<String,List<Int32>>");
    EXPECT_EQ((TypeExtensions::GetFriendlyName<std::unordered_map<std::int64_t, bool>>()), "Dictionary<Int64,Boolean>");
    EXPECT_EQ(TypeExtensions::GetFriendlyName<std::vector<std::string>[3]>(), "List<String>[]");
    EXPECT_EQ((TypeExtensions::GetFriendlyName<std::array<double, 2>>()), "Double[]");
    EXPECT_EQ(TypeExtensions::GetFriendlyName<float>(), "Single");
    EXPECT_EQ(TypeExtensions::GetFriendlyName<Sword>(), "Sword");
    EXPECT_EQ(TypeExtensions::GetFriendlyName<std::vector<Holder<int>>>(), "List<Holder<Int32>>");
    // Without an entry the argument keeps its C++ spelling, char, where the registered Holder<int>
    // above shows Int32.
    EXPECT_EQ(TypeExtensions::GetFriendlyName<Holder<char>>(), "Holder<char>"); // not in the catalogue
}

TEST(TypeExtensions, SpecificallyDefinedAttributesAreNotInherited) {
    EXPECT_TRUE(TypeExtensions::SpecificallyDefinesAttribute(typeid(Sword), "Category"));
    // Its base Sword carries the attribute, so a search that walked up the bases would return true
    // here.
    EXPECT_FALSE(TypeExtensions::SpecificallyDefinesAttribute(typeid(SecretSword), "Category"));
    EXPECT_FALSE(TypeExtensions::SpecificallyDefinesAttribute(typeid(int), "Category"));
}

TEST(ReflectionHelper, AssignableSubtypesAreConcreteNonGenericTypesOfTheModulesThatSeeTheTarget) {
    EXPECT_EQ(Names(ReflectionHelper::GetAssignableSubtypes(typeid(IWeaponLike))),
              (std::vector<std::string>{"Sword", "Bow", "Excluded"}));
    // Passing false admits the internal SecretSword, and the prefix "Tq.Exc" removes Excluded; the
    // abstract, generic, unreferenced and generated types stay out as before.
    EXPECT_EQ(Names(ReflectionHelper::GetAssignableSubtypes(typeid(IWeaponLike), false, {"Tq.Exc"})),
              (std::vector<std::string>{"Sword", "SecretSword", "Bow"}));
    // A concrete type counts as its own subtype. SecretSword derives from it but is internal, so
    // the default search omits it.
    EXPECT_EQ(Names(ReflectionHelper::GetAssignableSubtypes(typeid(Sword))), std::vector<std::string>{"Sword"});
    EXPECT_TRUE(ReflectionHelper::GetAssignableSubtypes(typeid(std::string)).empty());
}

TEST(GenericTypeUtils, MakesTheOneImplementationOrNothing) {
    std::shared_ptr<IBundle> bundle;
    ASSERT_TRUE(GenericTypeUtils::TryGetGenericMethodBundle(bundle));
    EXPECT_EQ(bundle->Value(), 42);

    // Starts non-null so the test can see that a failed look-up clears the pointer. Two types
    // implement ITwice, and the helper picks neither.
    std::shared_ptr<ITwice> twice = std::make_shared<TwiceA>();
    EXPECT_FALSE(GenericTypeUtils::TryGetGenericMethodBundle(twice));
    EXPECT_EQ(twice, nullptr);
    std::shared_ptr<IOrphan> orphan;
    EXPECT_FALSE(GenericTypeUtils::TryGetGenericMethodBundle(orphan));
    std::shared_ptr<IStubborn> stubborn;
    // Exactly one implementation exists, so this is not reported as "nothing found": failing to
    // create it throws instead of returning false.
    EXPECT_THROW(GenericTypeUtils::TryGetGenericMethodBundle(stubborn), std::logic_error);
}

} // namespace type_queries_test
