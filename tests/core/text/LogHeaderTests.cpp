#include "core/text/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/runtime/TypeCatalogue.h"
#include "core/text/ClassName.h"
#include "core/text/LogCP.h"

namespace quarnis::logheadertests {

struct Plain {};
struct Registered {};
struct Base {
    // Makes the type polymorphic, without which typeid on a Base reference would give the static
    // type.
    virtual ~Base() = default;
};
struct Derived : Base {};
template <class T>
struct Box {};
struct Outer {
    struct Inner {};
};

// The registered name differs from the C++ name, so the header shows which of the two was used;
// only its last dotted part is printed.
PLATFORM_REGISTER_TYPE(Registered, "Vanto.Tests.CatalogueName", "Tests");

std::string Text(const RichText& header) { return header.ToString(); }

TEST(LogHeader, ObjectGivesItsShortClassName) {
    Plain plain;
    EXPECT_EQ(Text(Log::I(plain)), "[Plain] ");
    EXPECT_EQ(Text(Log::I(&plain)), "[Plain] ");
    EXPECT_EQ(Text(Log::I(plain, "M")), "[Plain] M ");
}

TEST(LogHeader, RunTimeClassNamesThePolymorphicCaller) {
    Derived derived;
    // The static type is Base, yet the header must name Derived, for a reference and for a pointer
    // alike.
    const Base& asBase = derived;
    EXPECT_EQ(Text(Log::I(asBase)), "[Derived] ");
    EXPECT_EQ(Text(Log::I(&asBase, "Run")), "[Derived] Run ");
}

TEST(LogHeader, RegisteredTypeUsesTheCatalogueName) { EXPECT_EQ(Text(Log::I(Registered{})), "[CatalogueName] "); }

TEST(LogHeader, NamesDropNamespacesAlsoInsideTemplateArguments) {
    EXPECT_EQ(Text(Log::I(Box<std::map<int, Plain>>{})),
              "[Box<map<int, Plain, less<int>, allocator<pair<int const, Plain> > > >] ");
    EXPECT_EQ(Text(Log::I(Outer::Inner{})), "[Inner] ");
    // Qualifiers are dropped at each nesting level, including the anonymous namespace, whose name
    // contains a space and parentheses.
    EXPECT_EQ(StripQualifiers("(anonymous namespace)::A<b::C*, (anonymous namespace)::D>"), "A<C*, D>");
}

TEST(LogHeader, TextCallersAndAbsentTexts) {
    EXPECT_EQ(Text(Log::I("Loader")), "[Loader] ");
    EXPECT_EQ(Text(Log::I(std::string("Loader"), "Load")), "[Loader] Load ");
    // A null text counts as empty. As a caller it leaves the brackets empty; as a method it still
    // gets its separator, hence the two spaces in the next case.
    EXPECT_EQ(Text(Log::I(static_cast<const char*>(nullptr))), "[] ");
    EXPECT_EQ(Text(Log::I("Loader", static_cast<const char*>(nullptr))), "[Loader]  ");
}

TEST(LogHeader, ColourPresetIsAcceptedAndNotApplied) {
    Plain plain;
    // The preset leaves no color tag in the rendered header.
    EXPECT_EQ(Text(Log::I(plain, LogCP::Yellow())), "[Plain] ");
    EXPECT_EQ(Text(Log::I(plain, "M", LogCP::Red())), "[Plain] M ");
    EXPECT_EQ(Text(Log::I("S", LogCP::Blue())), "[S] ");
    EXPECT_EQ(Text(Log::I("S", "M", LogCP::Green())), "[S] M ");
}

TEST(LogHeader, NullCallerPointerIsAnArgumentError) {
    // Unlike a null text, a null object pointer has no type to name at run time and throws.
    const Plain* none = nullptr;
    EXPECT_THROW(Log::I(none), std::invalid_argument);
}

TEST(LogCP, PresetsUseTheirDarkColour) {
    const std::vector<std::pair<const EditorSkinColorHtmlTagPreset*, const char*>> presets = {
        {&LogCP::Yellow(), "#FFFA5C"}, {&LogCP::Red(), "#FF5947"},  {&LogCP::Blue(), "#757AF0"},
        {&LogCP::Green(), "#00CC05"},  {&LogCP::Cyan(), "#00DBDB"}, {&LogCP::Magenta(), "#E04FE0"},
    };
    // Color() must give the dark variant of every preset; the light one is reached through its own
    // member, as the last check shows.
    for (const auto& [preset, dark] : presets)
        EXPECT_EQ(("t" / preset->Color()).ToString(), std::string("<color=") + dark + ">t</color>");
    EXPECT_EQ(("t" / LogCP::Magenta().LightColor).ToString(), "<color=#8C0096>t</color>");
}

} // namespace quarnis::logheadertests
