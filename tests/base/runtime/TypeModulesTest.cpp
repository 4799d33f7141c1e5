#include "base/runtime/TypeCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace modules_test {

struct Base {
    virtual ~Base() = default;
};
struct Hidden : Base {};
template <class T>
struct Box : Base {};

PLATFORM_REGISTER_MODULE("ModulesTest.Core").DisplayName("ModulesTest.Core, Version=1.2.0.0");
PLATFORM_REGISTER_TYPE(Base, "ModulesTest.Base", "ModulesTest.Core");
PLATFORM_REGISTER_TYPE(Hidden, "ModulesTest.Hidden", "ModulesTest.Core", Base).Internal();
PLATFORM_REGISTER_TYPE(Box<int>, "ModulesTest.Box`1[Int32]", "ModulesTest.User", Base)
    .GenericInstance("Box`1", {typeid(int)});
PLATFORM_REGISTER_MODULE("ModulesTest.User").References("ModulesTest.Core");
PLATFORM_REGISTER_MODULE("ModulesTest.Dynamic").Generated();

using base::runtime::ModuleInfo;
using base::runtime::TypeCatalogue;
using base::runtime::TypeInfo;

TEST(TypeModules, ModulesAreListedInTheOrderFirstNamedWithTheirReferences) {
    const ModuleInfo* core = TypeCatalogue::FindModule("ModulesTest.Core");
    const ModuleInfo* user = TypeCatalogue::FindModule("ModulesTest.User");
    ASSERT_TRUE(core && user);
    EXPECT_EQ(core->DisplayName(), "ModulesTest.Core, Version=1.2.0.0");
    EXPECT_EQ(user->DisplayName(), "ModulesTest.User, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(user->ReferencedModules(), std::vector<std::string>{"ModulesTest.Core"});
    EXPECT_FALSE(user->IsGenerated());
    EXPECT_TRUE(TypeCatalogue::FindModule("ModulesTest.Dynamic")->IsGenerated());
    EXPECT_EQ(TypeCatalogue::FindModule("ModulesTest.Nowhere"), nullptr);

    std::vector<std::string> order;
    for (const ModuleInfo* m : TypeCatalogue::Modules()) {
        if (m->Name().starts_with("ModulesTest.")) order.push_back(m->Name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"ModulesTest.Core", "ModulesTest.User", "ModulesTest.Dynamic"}));

    std::vector<std::string> types;
    for (const TypeInfo* t : TypeCatalogue::TypesOf(*core)) types.push_back(t->Name());
    EXPECT_EQ(types, (std::vector<std::string>{"Base", "Hidden"}));
}

TEST(TypeModules, TypesCarryExportedAndGenericFlags) {
    EXPECT_TRUE(TypeCatalogue::Find<Base>()->IsExported());
    EXPECT_FALSE(TypeCatalogue::Find<Base>()->IsGeneric());
    EXPECT_FALSE(TypeCatalogue::Find<Hidden>()->IsExported());
    const TypeInfo& box = *TypeCatalogue::Find<Box<int>>();
    EXPECT_TRUE(box.IsGeneric());
    EXPECT_EQ(box.GenericDefinitionName(), "Box`1");
    EXPECT_EQ(box.GenericArguments(), std::vector<std::type_index>{typeid(int)});
}

} // namespace modules_test
