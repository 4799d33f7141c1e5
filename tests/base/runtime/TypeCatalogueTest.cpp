#include "base/runtime/TypeCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace catalogue_test {

struct IShape {
    virtual ~IShape() = default;
    virtual double Area() const = 0;
};
struct INamed {
    virtual ~INamed() = default;
    virtual std::string Label() const = 0;
};
// An abstract base without pure virtual members: constructible in C++, registered as abstract.
struct AShape : IShape {
    double Area() const override { return 0; }
};
struct Square : AShape, INamed {
    double side = 2;
    double Area() const override { return side * side; }
    std::string Label() const override { return "square"; }
};
struct SmallSquare : Square {
    SmallSquare() { side = 1; }
};
struct Unrelated {
    int value = 7;
};
struct NoDefault {
    explicit NoDefault(int) {}
};

PLATFORM_REGISTER_TYPE(IShape, "Test.Shapes.IShape", "TestModule");
PLATFORM_REGISTER_TYPE(INamed, "Test.Shapes.INamed", "TestModule");
PLATFORM_REGISTER_TYPE(AShape, "Test.Shapes.AShape", "TestModule", IShape).Abstract();
PLATFORM_REGISTER_TYPE(Square, "Test.Shapes.Square", "TestModule", AShape, INamed).Attribute("JsonTypeName", "Sq");
PLATFORM_REGISTER_TYPE(SmallSquare, "Test.Shapes.SmallSquare", "OtherModule", Square);
PLATFORM_REGISTER_TYPE(Unrelated, "Test.Other.Unrelated", "TestModule");
PLATFORM_REGISTER_TYPE(NoDefault, "Test.Other.NoDefault", "TestModule");

using base::runtime::TypeCatalogue;
using base::runtime::TypeInfo;

TEST(TypeCatalogue, LooksUpByTypeFullNameAndShortName) {
    const TypeInfo* info = TypeCatalogue::Find<Square>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Name(), "Square");
    EXPECT_EQ(info->FullName(), "Test.Shapes.Square");
    EXPECT_EQ(info->ModuleName(), "TestModule");
    EXPECT_EQ(TypeCatalogue::FindByFullName("Test.Shapes.Square"), info);
    EXPECT_EQ(TypeCatalogue::FindByName("Square"), info);
    EXPECT_EQ(TypeCatalogue::FindByName("Test.Shapes.Square"), nullptr);
    EXPECT_EQ(TypeCatalogue::Find<int>(), nullptr);
}

TEST(TypeCatalogue, AssignabilityFollowsBasesAndInterfacesTransitively) {
    struct Case {
        std::type_index base, derived;
        bool expected;
    };
    const Case cases[] = {
        {typeid(IShape), typeid(SmallSquare), true}, {typeid(INamed), typeid(SmallSquare), true},
        {typeid(AShape), typeid(Square), true},      {typeid(Square), typeid(Square), true},
        {typeid(Square), typeid(AShape), false},     {typeid(IShape), typeid(Unrelated), false},
        {typeid(INamed), typeid(AShape), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypeCatalogue::IsAssignableFrom(c.base, c.derived), c.expected)
            << c.base.name() << " <- " << c.derived.name();
    }
}

TEST(TypeCatalogue, SubtypesInRegistrationOrder) {
    std::vector<const TypeInfo*> subtypes = TypeCatalogue::SubtypesOf(typeid(IShape));
    std::vector<std::string> names;
    for (const TypeInfo* t : subtypes) names.push_back(t->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"AShape", "Square", "SmallSquare"}));
}

TEST(TypeCatalogue, CreatesOnlyConcreteRegisteredTypes) {
    EXPECT_EQ(TypeCatalogue::Create("Test.Shapes.IShape"), nullptr);
    EXPECT_EQ(TypeCatalogue::Create("AShape"), nullptr);    // marked abstract
    EXPECT_EQ(TypeCatalogue::Create("NoDefault"), nullptr); // no parameterless constructor
    EXPECT_EQ(TypeCatalogue::Create("Nothing.Like.This"), nullptr);
    EXPECT_TRUE(TypeCatalogue::Find<AShape>()->IsAbstract());
    EXPECT_FALSE(TypeCatalogue::Find<NoDefault>()->CanCreate());

    std::shared_ptr<void> made = TypeCatalogue::Create("Test.Shapes.SmallSquare");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(static_cast<SmallSquare*>(made.get())->side, 1);
}

TEST(TypeCatalogue, TypedCreationReachesEveryBaseThroughTheLinks) {
    const TypeInfo& square = *TypeCatalogue::Find<Square>();
    std::shared_ptr<INamed> named = TypeCatalogue::CreateAs<INamed>(square);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->Label(), "square"); // INamed is not the first base: the pointer was adjusted
    std::shared_ptr<IShape> shape = TypeCatalogue::CreateAs<IShape>(square);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->Area(), 4);
    std::unique_ptr<INamed> owned = TypeCatalogue::CreateUniqueAs<INamed>(*TypeCatalogue::Find<SmallSquare>());
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->Label(), "square");
    EXPECT_EQ(TypeCatalogue::CreateAs<IShape>(*TypeCatalogue::Find<Unrelated>()), nullptr);
}

TEST(TypeCatalogue, RuntimeTypeOfAPolymorphicObjectIsItsMostDerivedEntry) {
    std::unique_ptr<IShape> shape = std::make_unique<SmallSquare>();
    EXPECT_EQ(TypeCatalogue::Find(TypeCatalogue::RuntimeType(*shape)), TypeCatalogue::Find<SmallSquare>());
}

TEST(TypeCatalogue, AttributesAreInheritedOnRequest) {
    std::string name;
    EXPECT_TRUE(TypeCatalogue::Find<Square>()->TryGetAttribute("JsonTypeName", name));
    EXPECT_EQ(name, "Sq");
    name.clear();
    EXPECT_FALSE(TypeCatalogue::Find<SmallSquare>()->TryGetAttribute("JsonTypeName", name));
    EXPECT_TRUE(TypeCatalogue::Find<SmallSquare>()->TryGetAttribute("JsonTypeName", name, true));
    EXPECT_EQ(name, "Sq");
}

} // namespace catalogue_test

namespace catalogue_test {

struct Impostor {};
struct SecondSquare {};

TEST(TypeCatalogue, RefusesAFullNameOrJsonTypeNameThatAnotherTypeHolds) {
    try {
        base::runtime::TypeRegistrar::Of<Impostor>("Test.Shapes.Square", "TestModule");
        FAIL() << "a second type under a taken full name was accepted";
    } catch (const std::logic_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Test.Shapes.Square"), std::string::npos) << message;
        EXPECT_NE(message.find("catalogue_test::Square"), std::string::npos) << message;
        EXPECT_NE(message.find("catalogue_test::Impostor"), std::string::npos) << message;
    }
    EXPECT_EQ(TypeCatalogue::FindByFullName("Test.Shapes.Square")->Type(), typeid(Square));
    EXPECT_EQ(TypeCatalogue::Find<Impostor>(), nullptr);

    const auto registrar = base::runtime::TypeRegistrar::Of<SecondSquare>("Test.Shapes.SecondSquare", "TestModule");
    try {
        registrar.Attribute("JsonTypeName", "Sq");
        FAIL() << "a second type under a taken JSON type name was accepted";
    } catch (const std::logic_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("\"Sq\""), std::string::npos) << message;
        EXPECT_NE(message.find("Test.Shapes.Square"), std::string::npos) << message;
        EXPECT_NE(message.find("Test.Shapes.SecondSquare"), std::string::npos) << message;
    }
    std::string name;
    EXPECT_FALSE(TypeCatalogue::Find<SecondSquare>()->TryGetAttribute("JsonTypeName", name));
    // The same type may restate its own name, and other attributes may repeat freely.
    using SquareRegistration = base::runtime::TypeRegistrar;
    EXPECT_NO_THROW((SquareRegistration::Of<Square, AShape, INamed>("Test.Shapes.Square", "TestModule")
                         .Attribute("JsonTypeName", "Sq")));
    EXPECT_NO_THROW(registrar.Attribute("Category", "Shapes"));
}

} // namespace catalogue_test

namespace catalogue_test {

struct LateCircle {};
struct LateCircleElsewhere {};

// Look-ups made before a registration must not hide the type registered after them, and a short
// name that two types share names the one registered first.
TEST(TypeCatalogue, ATypeRegisteredAfterALookUpIsFoundByBothNames) {
    EXPECT_EQ(TypeCatalogue::FindByName("LateCircle"), nullptr);
    EXPECT_EQ(TypeCatalogue::FindByFullName("Test.Late.LateCircle"), nullptr);
    base::runtime::TypeRegistrar::Of<LateCircle>("Test.Late.LateCircle", "TestModule");
    const TypeInfo* circle = TypeCatalogue::Find<LateCircle>();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(TypeCatalogue::FindByFullName("Test.Late.LateCircle"), circle);
    EXPECT_EQ(TypeCatalogue::FindByName("LateCircle"), circle);

    base::runtime::TypeRegistrar::Of<LateCircleElsewhere>("Test.Elsewhere.LateCircle", "TestModule");
    EXPECT_EQ(TypeCatalogue::FindByName("LateCircle"), circle);
    EXPECT_EQ(TypeCatalogue::FindByFullName("Test.Elsewhere.LateCircle"), TypeCatalogue::Find<LateCircleElsewhere>());
}

} // namespace catalogue_test
