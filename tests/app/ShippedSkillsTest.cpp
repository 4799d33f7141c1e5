/*
 * Checks the skill content in the assets folder from three sides: each JSON file loads without a
 * log entry, SkillContentCheck finds no problem in the drop table and what it refers to, and the
 * level-up window's cards show the localised texts and grow in again. The last part turns the
 * check round: it copies the folders to a temporary directory, changes one member of one file and
 * expects the same SkillContentCheck to report that one problem. Resources and SkillContentCheck
 * both read below one shared assets root, so each test sets it before it loads anything.
 */
#include "tests/app/SkillContentCheck.h"

#include "runs/skills/SkillDefinition.h"
#include "runs/skills/SkillDefinitionsStatic.h"
#include "runs/skills/SkillDisplayController.h"
#include "runs/skills/SkillStaticDropTable.h"

#include "combat/units/PlayerAttributesStatic.h"
#include "persistence/globaldata/GlobalData.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "platform/localisation/Localisation.h"
#include "tests/engine/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

namespace fs = std::filesystem;

// The assets lie two folders above the fixtures: for fixtures in x/tests/fixtures this is
// x/tests/fixtures/../../assets, which is x/assets.
const fs::path kAssets = fs::path(QUARNIS_TEST_FIXTURES) / ".." / ".." / "assets";
// The folders the skills reach: the skills, their stats and abilities, and the art of their icons.
const std::vector<std::string> kSkillFolders = {"Skills", "Stats", "Abilities", "Art"};

using ShippedSkills = engine::test::EngineTest;

TEST_F(ShippedSkills, EveryFileTheSkillsReachLoadsWithoutComplaint) {
    engine::Resources::SetAssetsRoot(kAssets);
    // Made before the first load, so that complaints from any of the files are caught.
    engine::LogCapture log;
    int loaded = 0;
    for (const std::string& folder : kSkillFolders)
        for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder)) {
            // Leaves out the folders themselves, which the recursive walk also visits, and files
            // of other kinds such as pictures.
            if (entry.path().extension() != ".json") continue;
            // Turns a file into the name Resources takes, relative to the root and without its
            // ending: Skills/Heal.json below the assets becomes "Skills/Heal". The generic form
            // keeps forward slashes on every platform.
            const std::string path = fs::relative(entry.path(), kAssets).replace_extension().generic_string();
            EXPECT_NE(engine::Resources::Load(path), nullptr) << path;
            ++loaded;
        }
    // Guards against a walk that found next to nothing, which would pass the checks above without
    // testing anything.
    EXPECT_GT(loaded, 12);
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

TEST_F(ShippedSkills, TheTwelveRunSkillsAreWholeAndOneDropTableHoldsThemAtTheDefaultWeights) {
    engine::Resources::SetAssetsRoot(kAssets);
    // Each problem becomes a failure of its own that doesn't stop the test, so one run names all
    // of them.
    const std::vector<ContentProblem> problems = SkillContentCheck::Check({"Skills/DropTable"});
    for (const ContentProblem& problem : problems)
        ADD_FAILURE() << problem.file << ": " << problem.field << ": " << problem.message;

    // The game finds the named skills and the player character's stats through its registry.
    const auto named = GlobalData::Get<SkillDefinitionsStatic>();
    ASSERT_NE(named, nullptr);
    // The registry must hand out the very object that loading by path gives, not a second copy of
    // the record.
    EXPECT_EQ(named, engine::Resources::Load<SkillDefinitionsStatic>("Skills/SkillDefinitions"));
    const auto stats = GlobalData::Get<PlayerAttributesStatic>();
    ASSERT_NE(stats, nullptr);
    EXPECT_NE(stats->Health(), nullptr);
    EXPECT_NE(stats->Damage(), nullptr);

    const auto table = engine::Resources::Load<SkillStaticDropTable>("Skills/DropTable");
    ASSERT_NE(table, nullptr);
    // A set keeps each id once, so a repeated skill shows as a difference in size: 12 rows with
    // one repeat give 11 ids. The number of rows is checked as well, since a missing row alone
    // would leave all ids distinct.
    std::set<std::string> ids;
    for (const SkillCategoryListItem& item : table->dropTable.skills) {
        ASSERT_NE(item.skill, nullptr);
        ids.insert(item.skill->UniqueID());
        EXPECT_EQ(item.probability, 1.0f) << item.skill->UniqueID();
        EXPECT_EQ(item.probabilityPerLevelReduction, 30.0f) << item.skill->UniqueID();
    }
    EXPECT_EQ(table->dropTable.skills.size(), SkillContentCheck::RunSkills().size());
    EXPECT_EQ(ids.size(), SkillContentCheck::RunSkills().size()) << "a skill is in the table twice";
}

// A card shows the skill's name and description through the localisation: a term missing from it leaves
// the card with its level alone.
TEST_F(ShippedSkills, EachSkillCardShowsTheSkillsLocalisedNameAndDescription) {
    engine::Resources::SetAssetsRoot(kAssets);
    engine::SceneObject* window = engine::Instantiate(engine::Resources::Load<engine::Template>("Windows/LevelUp"));
    ASSERT_NE(window, nullptr);
    SkillDisplayController* card = window->GetComponentInChildren<SkillDisplayController>(true);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->title.Get(), nullptr);
    ASSERT_NE(card->description.Get(), nullptr);
    int shown = 0;
    for (const auto& entry : fs::directory_iterator(kAssets / "Skills")) {
        std::ifstream in(entry.path());
        // The folder also holds records of other types, such as the drop table, and the type
        // member tells them apart; a file without one counts as another type. Each entry is parsed
        // before that is known, so the folder has to contain JSON files only: parse throws on
        // anything else.
        if (nlohmann::json::parse(in).value("$type", "") != "Quarnis.SkillDefinition") continue;
        const std::string path = "Skills/" + entry.path().stem().string();
        const auto skill = engine::Resources::Load<SkillDefinition>(path);
        ASSERT_NE(skill, nullptr) << path;
        for (const std::string& term : {skill->nameLocalizedDefault.Term(), skill->descriptionLocalizedDefault.Term()})
            EXPECT_TRUE(platform::localisation::Localisation::HasTerm(term)) << path << ": no translation of " << term;
        // One card is used for all the skills in turn, so a title left over from the skill before
        // would not match the name looked up below. Level 2 is chosen to be read back as "II".
        card->SetSkill(skill, 2);
        std::string name, description;
        ASSERT_TRUE(platform::localisation::Localisation::TryGetTranslation(skill->nameLocalizedDefault.Term(), name));
        EXPECT_FALSE(name.empty()) << path;
        EXPECT_EQ(card->title.Get()->GetText(), name) << path;
        EXPECT_FALSE(card->description.Get()->GetText().empty()) << path;
        EXPECT_EQ(card->level.Get()->GetText(), "II") << path;
        ++shown;
    }
    // Ties the folder to the list of run skills: a skill file too many or too few shows here, and
    // so does a loop that passed over everything.
    EXPECT_EQ(shown, static_cast<int>(SkillContentCheck::RunSkills().size()));
}

// A re-roll restarts the cards' appear animation: even when it draws the same skills, the cards grow
// in again, so the player sees the offer change.
TEST_F(ShippedSkills, TheCardsRestartGrowsEveryCardInAgain) {
    engine::Resources::SetAssetsRoot(kAssets);
    engine::SceneObject* window = engine::Instantiate(engine::Resources::Load<engine::Template>("Windows/LevelUp"));
    ASSERT_NE(window, nullptr);
    auto* animator = window->GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(animator, nullptr);
    std::vector<engine::Transform*> cards;
    for (SkillDisplayController* card : window->GetComponentsInChildren<SkillDisplayController>(true))
        cards.push_back(card->GetTransform());
    ASSERT_EQ(cards.size(), 3u);
    // Lets the first appearance finish. Without this full size as a starting point, the small
    // cards after the trigger could still be those of the first appearance.
    driver.Run(30);
    for (engine::Transform* card : cards) EXPECT_FLOAT_EQ(card->LocalScale().x, 1.0f);

    animator->SetTrigger("Restart");
    // Two frames are enough for the restart to take hold and too few for the cards to grow back,
    // so a scale under 0.9 shows that the animation began anew.
    driver.Run(2);
    for (engine::Transform* card : cards) {
        EXPECT_LT(card->LocalScale().x, 0.9f);
        EXPECT_LT(card->LocalScale().y, 0.9f);
    }
    driver.Run(30);
    for (engine::Transform* card : cards) {
        EXPECT_FLOAT_EQ(card->LocalScale().x, 1.0f);
        EXPECT_FLOAT_EQ(card->LocalScale().y, 1.0f);
    }
}

// A broken copy of the shipped skills: one file changed at one place, and the one problem it gives.
struct BrokenCopy {
    // Also the name of the temporary folder and of the test case, so it must be unique and made of
    // letters, digits and underscores, as gtest demands.
    std::string name;
    std::string file;    // changed, under the assets root, without ".json"
    std::string pointer; // the member changed, as a JSON pointer
    std::string value;   // its new value, as JSON
    std::string extra;   // a further file made as a copy of Skills/Heal with this save id, or ""
    // Only has to occur in the reported file name, whereas the field below must match exactly.
    std::string wantedFile;
    // Written in the check's own form, not as a JSON pointer: /dropTable/skills/4/skill is
    // reported as dropTable.skills[4].skill.
    std::string wantedField;
};

// gtest finds this by its name and prints the case's name instead of the raw bytes of the struct.
void PrintTo(const BrokenCopy& copy, std::ostream* out) { *out << copy.name; }

// EngineTest already brings in gtest's Test, so only the parameter interface is added;
// TestWithParam would bring a second Test base.
class ShippedSkillsBroken : public engine::test::EngineTest, public ::testing::WithParamInterface<BrokenCopy> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Each case has a folder of its own, so cases run side by side don't change each other's
        // files. What an aborted run left there is removed first, as copying onto existing files
        // would throw.
        _root = fs::temp_directory_path() / ("quarnis_broken_skills_" + GetParam().name);
        fs::remove_all(_root);
        fs::create_directories(_root);
        for (const std::string& folder : kSkillFolders)
            fs::copy(kAssets / folder, _root / folder, fs::copy_options::recursive);
    }
    void TearDown() override {
        fs::remove_all(_root);
        EngineTest::TearDown();
    }

    nlohmann::json Read(const std::string& file) const {
        std::ifstream in(_root / (file + ".json"));
        return nlohmann::json::parse(in);
    }
    void Write(const std::string& file, const nlohmann::json& json) const {
        // The stream is a temporary that closes at the end of the statement, so the whole file is
        // on disk before anything reads it.
        std::ofstream(_root / (file + ".json")) << json.dump(1);
    }

    fs::path _root;
};

TEST_P(ShippedSkillsBroken, GivesOneProblemNamingTheFileAndTheField) {
    const BrokenCopy& copy = GetParam();
    if (!copy.extra.empty()) {
        // The stray skill is a full copy of a good one under its own id, so the row naming it is
        // the only thing wrong. Without the file, the case would test a missing file instead.
        nlohmann::json stray = Read("Skills/Heal");
        stray["_UniqueID"] = copy.extra;
        Write("Skills/" + copy.extra, stray);
    }
    nlohmann::json changed = Read(copy.file);
    // On a changeable document, indexing by pointer creates a member that isn't there instead of
    // failing, so the pointer has to name one the file really has.
    changed[nlohmann::json::json_pointer(copy.pointer)] = nlohmann::json::parse(copy.value);
    Write(copy.file, changed);

    // The root moves to the copy only after the files are written, so the check meets the changed
    // versions.
    engine::Resources::SetAssetsRoot(_root);
    engine::LogCapture log;
    const std::vector<ContentProblem> problems = SkillContentCheck::Check({"Skills/DropTable"});
    // Exactly one: a single broken reference must not bring further reports with it. The assertion
    // is fatal because the first entry is read next.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0].file, ::testing::HasSubstr(copy.wantedFile));
    EXPECT_EQ(problems[0].field, copy.wantedField) << problems[0].message;
    EXPECT_FALSE(problems[0].message.empty());
}

// The value is JSON text, so a string carries its own quotation marks while null stands bare.
// Indices count from 0: skills/4 is the fifth row of the table.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShippedSkillsBroken,
    ::testing::Values(BrokenCopy{"TableNamesAStraySkill", "Skills/DropTable", "/dropTable/skills/4/skill",
                                 "\"Skills/Stray\"", "Stray", "Skills/DropTable", "dropTable.skills[4].skill"},
                      BrokenCopy{"NamedSkillMissing", "Skills/SkillDefinitions", "/heal", "null", "",
                                 "Skills/SkillDefinitions", "heal"},
                      BrokenCopy{"AttributeWithoutStat", "Skills/FireArrow", "/abilities/0/attributes/0/attribute",
                                 "null", "", "Skills/FireArrow", "abilities[0].attributes[0].attribute"},
                      BrokenCopy{"OwnAttributeWithoutStat", "Skills/CriticalChance", "/attributes/0/attribute", "null",
                                 "", "Skills/CriticalChance", "attributes[0].attribute"},
                      BrokenCopy{"AbilityWithoutBehaviour", "Abilities/Heal", "/behaviour", "null", "",
                                 "Abilities/Heal", "behaviour"},
                      BrokenCopy{"AbilityFileMissing", "Skills/Ricochet", "/abilities/0/abilityDefinition",
                                 "\"Abilities/Missing\"", "", "Skills/Ricochet", "abilities[0].abilityDefinition"}),
    [](const ::testing::TestParamInfo<BrokenCopy>& info) { return info.param.name; });

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
