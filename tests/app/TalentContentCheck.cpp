/*
 * Takes the talent service from its template's prototype and checks it in two passes: first its
 * price bands, cap rows and unlock condition, then its talent lists against the translator's. The
 * first pass needs the service alone, so it still runs when the translator is missing; the second
 * needs both. Findings go into one shared list, and a finding in one pass does not stop the other.
 */
#include "tests/app/TalentContentCheck.h"

#include "equipment/talents/TalentDefinitionsTranslator.h"
#include "equipment/talents/TalentManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Template.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Problems = std::vector<ContentProblem>;

constexpr const char* kTemplate = "Managers/TalentManager";
constexpr const char* kTranslator = "Talents/TalentDefinitions";

std::string At(const std::string& field, std::size_t index) { return field + "[" + std::to_string(index) + "]"; }

void CheckTables(const TalentManager& talents, Problems& problems) {
    if (!talents.pricingDefinition || talents.pricingDefinition->pricing.empty()) {
        problems.push_back({kTemplate, "pricingDefinition", "no price band"});
    } else {
        const auto& bands = talents.pricingDefinition->pricing;
        // Each band is compared with the one before it, so equal levels fail and a single band
        // passes. Levels 1, 20, 10, 15 give one problem, at pricing[2], because 15 is above 10
        // again.
        for (std::size_t i = 1; i < bands.size(); ++i)
            if (bands[i].fromLevel <= bands[i - 1].fromLevel)
                problems.push_back(
                    {talents.pricingDefinition->Path(), At("pricing", i) + ".fromLevel", "not ascending"});
    }
    if (!talents.levelingDefinition || talents.levelingDefinition->levelSetup.empty()) {
        problems.push_back({kTemplate, "levelingDefinition", "no cap row"});
    } else {
        const auto& rows = talents.levelingDefinition->levelSetup;
        for (std::size_t i = 1; i < rows.size(); ++i)
            if (rows[i].playerLevel <= rows[i - 1].playerLevel)
                problems.push_back(
                    {talents.levelingDefinition->Path(), At("levelSetup", i) + ".playerLevel", "not ascending"});
    }
    if (!talents.systemUnlockCondition) problems.push_back({kTemplate, "systemUnlockCondition", "no condition"});
}

void CheckTalents(const TalentManager& talents, const TalentDefinitionsTranslator& translator, Problems& problems) {
    const auto& listed = translator.Definitions();
    for (std::size_t i = 0; i < talents.allTalents.size(); ++i) {
        const std::shared_ptr<TalentDefinition>& talent = talents.allTalents[i];
        if (!talent) {
            problems.push_back({kTemplate, At("allTalents", i), "names no talent"});
            continue;
        }
        // Pointers are compared, so the service must refer to the same object the translator
        // lists; a copy with equal fields does not count.
        if (std::find(listed.begin(), listed.end(), talent) == listed.end())
            problems.push_back({kTemplate, At("allTalents", i), "not in " + std::string(kTranslator)});
        if (talent->maxLevel < 1) problems.push_back({talent->Path(), "maxLevel", "below 1"});
        if (!talent->attribute) problems.push_back({talent->Path(), "attribute", "no effect"});
    }
    // The loop above looks only from the service to the translator. With 20 talents in the
    // translator and 19 of them in the service it finds nothing, and the sizes show the
    // difference.
    if (talents.allTalents.size() != listed.size())
        problems.push_back({kTemplate, "allTalents",
                            "the translator lists " + std::to_string(listed.size()) + " talents, the service " +
                                std::to_string(talents.allTalents.size())});
    // Counts how often the order names each talent; a new key starts at 0. With a maxLevel of 2
    // the third mention makes 3 and is reported, while a fourth makes 4 and adds nothing, so the
    // talent is reported once.
    std::map<const TalentDefinition*, int> named;
    for (std::size_t i = 0; i < talents.fixedInitialTalentOrder.size(); ++i) {
        const std::shared_ptr<TalentDefinition>& talent = talents.fixedInitialTalentOrder[i];
        // The null test comes first because an empty slot here would match an empty slot of
        // allTalents and then be followed below.
        const bool present = talent && std::find(talents.allTalents.begin(), talents.allTalents.end(), talent) !=
                                           talents.allTalents.end();
        if (!present) {
            problems.push_back({kTemplate, At("fixedInitialTalentOrder", i), "names no talent of allTalents"});
            continue;
        }
        // A talent raised by the order beyond its maximum would pass its cap.
        if (++named[talent.get()] == talent->maxLevel + 1)
            problems.push_back({kTemplate, At("fixedInitialTalentOrder", i),
                                "names " + talent->UniqueID() + " more times than its maximum level " +
                                    std::to_string(talent->maxLevel)});
    }
}

} // namespace QUARNIS_FILE_SCOPE

std::vector<ContentProblem> TalentContentCheck::Check() {
    using namespace QUARNIS_FILE_SCOPE;
    Problems problems;
    auto translator = engine::Resources::Load<TalentDefinitionsTranslator>(kTranslator);
    if (!translator) problems.push_back({kTranslator, "", "no such file"});
    auto made = engine::Resources::Load<engine::Template>(kTemplate);
    // A missing template, a template with no prototype and a prototype with no TalentManager all
    // end as null and share one problem.
    const TalentManager* talents =
        made && made->Prototype() ? made->Prototype()->GetComponent<TalentManager>() : nullptr;
    if (talents == nullptr) {
        problems.push_back({kTemplate, "", "no talent service"});
        return problems;
    }
    CheckTables(*talents, problems);
    if (translator) CheckTalents(*talents, *translator, problems);
    return problems;
}

} // namespace quarnis::test
