/*
 * Draws random skills from a weighted table. Each draw builds a fresh bag from the items that pass
 * the availability, maximum level and filter tests, weighted by the skill's current run level, so
 * a level gained between two draws changes the odds. The shorter overloads all end in the one that
 * takes a generator.
 */
#include "runs/skills/SkillDropTable.h"

#include "runs/skills/SkillManager.h"
#include "runs/skills/SkillStaticDropTable.h"
#include "runs/skills/SkillStaticDropTableAdapter.h"

#include "core/random/WeightedRandomBag.h"
#include "core/services/Services.h"

#include "base/json/JsonTypeHooks.h"
#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>
#include <utility>

namespace quarnis {

PLATFORM_REGISTER_JSON_TYPE(SkillCategoryListItem, "Quarnis.SkillCategoryListItem", "Quarnis");
ENGINE_REGISTER_TYPE(ISkillDropTable, "Quarnis.ISkillDropTable", "Quarnis").Abstract();
// Both tables are read from saves and authored inside reward definitions.
ENGINE_REGISTER_TYPE(SkillDropTable, "Quarnis.SkillDropTable", "Quarnis", ISkillDropTable)
    .Extension(typeid(base::json::JsonTypeHooks), &base::json::JsonTypeHooksFor<SkillDropTable>::Table);
ENGINE_REGISTER_TYPE(SkillStaticDropTable, "Quarnis.SkillStaticDropTable", "Quarnis", engine::Asset, ISkillDropTable);
ENGINE_REGISTER_TYPE(SkillStaticDropTableAdapter, "Quarnis.SkillStaticDropTableAdapter", "Quarnis", ISkillDropTable)
    .Extension(typeid(base::json::JsonTypeHooks), &base::json::JsonTypeHooksFor<SkillStaticDropTableAdapter>::Table);

float SkillCategoryListItem::Weight() const {
    const float p = probability;
    const float r = probabilityPerLevelReduction;
    const auto level = static_cast<float>(skill ? skill->CurrentLevel() : 0);
    // With p 1 and r 30, level 2 gives 1 - 0.6 = 0.4. Level 4 would give -0.2, which the max turns
    // into 0.
    return std::max(0.0f, p + p * (r * level / -100.0f));
}

// Returns null when no item passes the tests.
std::shared_ptr<SkillDefinition> SkillDropTable::GetRandomSkill(bool allowUnavailable, const SkillFilter& filter) {
    SkillList drawn = GetRandomSkills(1, allowUnavailable, false, filter);
    return drawn.empty() ? nullptr : drawn.front();
}

SkillDropTable::SkillList SkillDropTable::GetRandomSkills(int count, bool allowUnavailable, bool allowDuplicities,
                                                          const SkillFilter& filter) {
    return GetRandomSkills(count, allowUnavailable, allowDuplicities, filter, nullptr);
}

SkillDropTable::SkillList SkillDropTable::GetRandomSkills(int count, bool allowUnavailable, bool allowDuplicities,
                                                          const SkillFilter& filter,
                                                          std::unique_ptr<base::runtime::SystemRandom> random) const {
    using Bag = Vanto::Utils::Helpers::Random::WeightedRandomBag<std::shared_ptr<SkillDefinition>>;
    // A null generator, as the overload above passes, leaves the bag to its default constructor; a
    // given one is handed over to the bag.
    Bag bag = random ? Bag(std::move(random)) : Bag();
    const SkillManager* service = Service<SkillManager>();
    for (const SkillCategoryListItem& item : skills) {
        // An item without a skill has nothing to offer.
        if (!item.skill) continue;
        // Without a skill manager no skill counts as available, so the result is empty unless
        // allowUnavailable is set.
        if (!allowUnavailable && (service == nullptr || !service->IsSkillAvailable(item.skill.get()))) continue;
        // This holds even with allowUnavailable, which lifts only the test above.
        if (item.skill->IsMaxLevel()) continue;
        // Runs last, so the filter sees only skills that passed the other tests; an empty filter
        // accepts them.
        if (filter && !filter(item.skill)) continue;
        bag.AddEntry(item.skill, item.Weight());
    }
    SkillList result;
    // Without duplicates it is all or nothing: asking for 3 from a bag of 2 returns an empty list,
    // not 2 skills. With duplicates one entry is enough.
    if (bag.Count() == 0 || count <= 0 || (!allowDuplicities && bag.Count() < count)) return result;
    result.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<SkillDefinition> skill;
        const bool drawn = allowDuplicities ? bag.TryGetRandom(skill) : bag.TryGetRandomAndRemove(skill);
        // A failed draw ends the loop, so the list can be shorter than count.
        if (!drawn) break;
        result.push_back(std::move(skill));
    }
    return result;
}

} // namespace quarnis
