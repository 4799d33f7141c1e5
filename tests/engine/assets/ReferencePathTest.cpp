/*
 * Checks that SegmentText and Parse are inverse for names holding path characters, and that
 * malformed texts throw std::invalid_argument.
 */
#include "engine/assets/ReferencePath.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace QUARNIS_FILE_SCOPE {

TEST(ReferencePath, AnyNameSurvivesTheRoundTrip) {
    for (const char* name : {"Plain", "Slot[0]", "Gun#2", "Canvas [UI]", "a/b", "x]", "back\\slash", "[3]"}) {
        SCOPED_TRACE(name);
        const std::string text =
            ReferencePath::SegmentText("Root", 0) + "/" + ReferencePath::SegmentText(name, 2) + "#Health[1]";
        const ReferencePath path = ReferencePath::Parse(text);
        ASSERT_EQ(path.objects.size(), 2u);
        EXPECT_EQ(path.objects[1].name, name);
        EXPECT_EQ(path.objects[1].index, 2u);
        EXPECT_EQ(path.componentType, "Health");
        EXPECT_EQ(path.componentIndex, 1u);
        // ObjectText must give back everything before the component part, character for character,
        // so it has to write segments just as SegmentText does.
        EXPECT_EQ(path.ObjectText(), text.substr(0, text.find("#Health")));
    }
}

TEST(ReferencePath, MalformedTextsAreRefused) {
    // Among these are a component without an object ("#Health"), an index without a name ("a/[2]")
    // and a backslash with nothing after it.
    for (const char* text : {"", "a//b", "a[x]", "a[]", "a]", "a\\", "#Health", "a/[2]"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ReferencePath::Parse(text), std::invalid_argument);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine
