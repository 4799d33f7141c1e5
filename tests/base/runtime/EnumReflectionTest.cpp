/*
 * Checks that a reflected enum lists its values and names in value order, and that names and
 * values can be looked up in both directions.
 */
#include "base/runtime/EnumReflection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace enum_test {

enum class Status : std::int8_t { Idle = 3, Running = -1, Done = 10, Paused = 3 };
PLATFORM_REFLECT_ENUM(Status, Idle, Running, Done, Paused);

struct Holder {
    enum Mode { First, Second };
    PLATFORM_REFLECT_NESTED_ENUM(Mode, Second, First);
};

using namespace base::runtime;

TEST(EnumReflection, ValuesInUnderlyingOrderWithTheirNames) {
    // Sorted by value: -1, 3, 3, 10. Idle and Paused share 3 and keep the order in which they were
    // listed.
    EXPECT_EQ(EnumValues<Status>(), (std::vector<Status>{Status::Running, Status::Idle, Status::Paused, Status::Done}));
    EXPECT_EQ(EnumNames<Status>(), (std::vector<std::string>{"Running", "Idle", "Paused", "Done"}));
    // Listed as Second, First above, but First has value 0 and so comes first.
    EXPECT_EQ(EnumNames<Holder::Mode>(), (std::vector<std::string>{"First", "Second"}));
}

TEST(EnumReflection, NameAndValueLookups) {
    EXPECT_EQ(EnumName(Status::Done), "Done");
    EXPECT_EQ(EnumName(Status::Paused), "Idle"); // an alias value answers with its first listed name
    EXPECT_EQ(EnumName(static_cast<Status>(42)), "");
    Status parsed = Status::Idle;
    EXPECT_TRUE(TryParseEnum("Running", parsed));
    EXPECT_EQ(parsed, Status::Running);
    // Matching is case-sensitive, and a failed parse leaves the output as the earlier success set
    // it.
    EXPECT_FALSE(TryParseEnum("running", parsed));
    EXPECT_EQ(parsed, Status::Running);
    static_assert(ReflectedEnum<Status> && !ReflectedEnum<std::byte>);
}

} // namespace enum_test
