/*
 * Loads the named-skills asset and checks each of its skills, then gathers the addresses of the
 * registry's skills into a set, and last tests each drop-table entry against that set. The order
 * matters: without the set a drop table has nothing to be judged by, so a failure to load either
 * skill asset ends the check with that single problem. Drop tables come last and fail one by one.
 */
#include "tests/app/SkillContentCheck.h"

#include "runs/skills/AbilityDefinition.h"
#include "runs/skills/SkillDefinition.h"
#include "runs/skills/SkillDefinitionsStatic.h"
#include "runs/skills/SkillDefinitionsTranslator.h"
#include "runs/skills/SkillStaticDropTable.h"

#include "engine/assets/AssetFormatError.h"
#include "engine/assets/Resources.h"

#include <cstddef>
#include <map>
#include <memory>
#include <set>

namespace quarnis::test {
namespace {

constexpr const char* kNamedSkills = "Skills/SkillDefinitions";
constexpr const char* kAllSkills = "Skills/SkillDefinitionsTranslator";

// The keys are repeated as text in RunSkills, so a skill added or renamed here has to change there
// too. The map sorts them, so problems come out by name, attackBoostMinor first, and not in the
// order written.
std::map<std::string, std::shared_ptr<SkillDefinition>> ByName(const SkillDefinitionsStatic& named) {
    return {{"frontArrows", named.frontArrows},
            {"diagonalArrows", named.diagonalArrows},
            {"multiShot", named.multiShot},
            {"attackBoostMinor", named.attackBoostMinor},
            {"attackSpeedBoostMinor", named.attackSpeedBoostMinor},
            {"criticalChance", named.criticalChance},
            {"heal", named.heal},
            {"healthBoost", named.healthBoost},
            {"fireArrow", named.fireArrow},
            {"ricochet", named.ricochet},
            {"invincibilityShield", named.invincibilityShield},
            {"protectorBallFire", named.protectorBallFire}};
}

// Each attribute of the list needs its stat.
void CheckAttributes(const std::vector<std::shared_ptr<ASkillAttribute>>& attributes, const std::string& file,
                     const std::string& field, std::vector<ContentProblem>& problems) {
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        // For the first attribute of a skill's second ability, field is "abilities[1].attributes"
        // and this gives "abilities[1].attributes[0]".
        const std::string at = field + "[" + std::to_string(i) + "]";
        if (!attributes[i])
            problems.push_back({file, at, "no attribute"});
        else if (!attributes[i]->Attribute())
            problems.push_back({file, at + ".attribute", "names no stat"});
    }
}

void CheckSkill(const SkillDefinition& skill, std::vector<ContentProblem>& problems) {
    const std::string& file = skill.Path();
    if (skill.attributes.empty() && skill.abilities.empty())
        problems.push_back({file, "attributes", "the skill changes nothing: no attributes and no abilities"});
    CheckAttributes(skill.attributes, file, "attributes", problems);
    for (std::size_t i = 0; i < skill.abilities.size(); ++i) {
        const std::string at = "abilities[" + std::to_string(i) + "]";
        const SkillAbility& ability = skill.abilities[i];
        // The cast gives null both for an unset reference and for an asset of another type, so the
        // two share one problem below.
        const auto* definition = dynamic_cast<const AbilityDefinition*>(ability.abilityDefinition.get());
        if (!definition) {
            problems.push_back({file, at + ".abilityDefinition", "names no ability definition"});
        } else if (!definition->behaviour) {
            // The field lives in the ability definition's own file, so the problem is filed there
            // and not under the skill.
            problems.push_back({definition->Path(), "behaviour", "the ability has no behaviour"});
        }
        // Runs even when the definition is missing, so one pass reports both.
        CheckAttributes(ability.attributes, file, at + ".attributes", problems);
    }
}

} // namespace

const std::vector<std::string>& SkillContentCheck::RunSkills() {
    // Built on the first call and kept, which is what lets the function return a reference.
    static const std::vector<std::string> names = {
        "frontArrows", "diagonalArrows", "multiShot", "attackBoostMinor", "attackSpeedBoostMinor", "criticalChance",
        "heal",        "healthBoost",    "fireArrow", "ricochet",         "invincibilityShield",   "protectorBallFire"};
    return names;
}

std::vector<ContentProblem> SkillContentCheck::Check(const std::vector<std::string>& dropTables) {
    std::vector<ContentProblem> problems;
    // Skills are matched by address, so an entry passes when it refers to the very object the
    // registry holds, not to one with the same name or values.
    std::set<const SkillDefinition*> known;
    try {
        const auto named = engine::Resources::Load<SkillDefinitionsStatic>(kNamedSkills);
        if (!named) return {{kNamedSkills, "", "no such file"}};
        for (const auto& [name, skill] : ByName(*named)) {
            if (!skill) {
                problems.push_back({kNamedSkills, name, "names no skill"});
                continue;
            }
            CheckSkill(*skill, problems);
        }
        // A drop table may name any skill of the game's registry of skills.
        const auto all = engine::Resources::Load<SkillDefinitionsTranslator>(kAllSkills);
        if (!all) return {{kAllSkills, "", "no such file"}};
        for (const auto& skill : all->Definitions())
            if (skill) known.insert(skill.get());
    } catch (const engine::AssetFormatError& error) {
        return {{error.File(), error.Field(), error.what()}};
    }
    for (const std::string& path : dropTables) {
        // Each table has its own handler, so a malformed one costs one problem and the next is
        // still read.
        try {
            const auto table = engine::Resources::Load<SkillStaticDropTable>(path);
            if (!table) {
                problems.push_back({path, "", "no such file"});
                continue;
            }
            const auto& items = table->dropTable.skills;
            if (items.empty()) problems.push_back({path, "dropTable.skills", "the table is empty"});
            // An entry with no skill is reported too, since null is never put in the set.
            for (std::size_t i = 0; i < items.size(); ++i)
                if (!known.contains(items[i].skill.get()))
                    problems.push_back({path, "dropTable.skills[" + std::to_string(i) + "].skill",
                                        "not a skill of " + std::string(kAllSkills)});
        } catch (const engine::AssetFormatError& error) {
            problems.push_back({error.File(), error.Field(), error.what()});
        }
    }
    return problems;
}

} // namespace quarnis::test
