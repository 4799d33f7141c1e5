/*
 * Checks how missing analytics ids are filled in and how the id type compares, hashes and
 * converts. A small in-memory identifiable stands in for game objects, and a helper builds a set
 * of them from plain strings, runs the numbering and reads the ids back. The table test goes
 * through that helper, while the null test calls the numbering directly because the helper cannot
 * produce null entries.
 */
#include "services/records/AnalyticsIDExtensions.h"

#include "services/records/AnalyticsID.h"
#include "services/records/IAnalyticsIdentifiable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class Identifiable : public IAnalyticsIdentifiable {
public:
    explicit Identifiable(std::string id) : _id(std::move(id)) {}
    // The type is written with its namespace because inside this class the plain name means this
    // method.
    const quarnis::AnalyticsID& AnalyticsID() const override { return _id; }
    void SetAnalyticsID(quarnis::AnalyticsID id) override { _id = std::move(id); }

private:
    quarnis::AnalyticsID _id;
};

// The ids of `targets` after numbering them among `others` (which hold the given ids) and themselves.
std::vector<std::string> Numbered(const std::vector<std::string>& others, const std::vector<std::string>& targetIds) {
    std::vector<Identifiable> owned;
    // The lists below keep pointers to the elements, so the vector must not reallocate while it
    // grows. Reserving the full count up front guarantees that.
    owned.reserve(others.size() + targetIds.size());
    std::vector<IAnalyticsIdentifiable*> all, targets;
    for (const std::string& id : others) all.push_back(&owned.emplace_back(id));
    for (const std::string& id : targetIds) {
        targets.push_back(&owned.emplace_back(id));
        // A target is in both lists, so the id it already has takes part in deciding which numbers
        // are held.
        all.push_back(targets.back());
    }
    AnalyticsIDExtensions::GenerateIDs(targets, all);
    std::vector<std::string> ids;
    for (const IAnalyticsIdentifiable* target : targets) ids.push_back(target->AnalyticsID().ID());
    return ids;
}

TEST(AnalyticsIDExtensionsTest, TargetsGetTheSmallestNumbersNoIdentifiableHolds) {
    struct Row {
        std::vector<std::string> others;
        std::vector<std::string> targets;
        std::vector<std::string> expected;
    };
    // In the first row 0, 1 and 3 are held, so the two blank targets get 2 and then 4: the second
    // skips 3 as well as the number just given out. In the row with the negative id, -1 and 5
    // leave 0 free, so counting starts at 0.
    const std::vector<Row> rows{
        {{"0", "1", "3"}, {"", ""}, {"2", "4"}},
        {{}, {"", "", ""}, {"0", "1", "2"}},
        // Ids that are not whole decimal numbers hold nothing; blanks around one and a sign are allowed.
        {{"slime", "1x", "1.0", "0"}, {"bat"}, {"1"}},
        {{" 0 ", "+1"}, {""}, {"2"}},
        // A target's own number counts as held, so it gets a fresh one.
        {{"0"}, {"1", ""}, {"2", "3"}},
        {{"-1", "5"}, {""}, {"0"}},
        {{"0", "1", "2"}, {}, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Numbered(row.others, row.targets), row.expected) << "row " << (&row - rows.data());
}

// Both lists contain a null. The held 0 after the null in the second list must still be seen,
// which makes the target 1 and not 0.
TEST(AnalyticsIDExtensionsTest, NullEntriesAreSkipped) {
    Identifiable numbered("0"), target("");
    AnalyticsIDExtensions::GenerateIDs({nullptr, &target}, {nullptr, &numbered, &target});
    EXPECT_EQ(target.AnalyticsID().ID(), "1");
}

TEST(AnalyticsIDTest, EqualByTextWithTheTextsHashAndZeroForNone) {
    EXPECT_EQ(AnalyticsID("slime"), AnalyticsID(std::string("slime")));
    EXPECT_NE(AnalyticsID("slime"), AnalyticsID("Slime"));
    EXPECT_EQ(AnalyticsID(), AnalyticsID(""));
    EXPECT_EQ(std::hash<AnalyticsID>{}(AnalyticsID("slime")), std::hash<std::string>{}("slime"));
    // The standard string hash does not promise zero for empty text, so the id without text needs
    // this check of its own.
    EXPECT_EQ(std::hash<AnalyticsID>{}(AnalyticsID()), 0u);
    const AnalyticsID bat("bat");
    const std::string& text = bat;
    EXPECT_EQ(text, "bat");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
