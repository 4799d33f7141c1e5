/*
 * Turns a skill's run level into modifiers on stats, and keeps a list of live skills so that their
 * levels can be reset together. A level change stores the level first and then runs
 * ApplyAttributes, which hands the skill to each attribute. The attribute reads CurrentLevel back
 * and writes its stat under a key made from the skill's name, so applying before the level is
 * stored would write the old value.
 */
#include "runs/skills/SkillDefinition.h"

#include "runs/skills/BoolSkillAttribute.h"
#include "runs/skills/FloatSkillAttribute.h"
#include "runs/skills/IntSkillAttribute.h"
#include "runs/skills/TriggerSkillAttribute.h"

#include "combat/units/ADynamicAttribute.h"

#include "persistence/skins/GameFactorySkin.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Statics.h"

#include <algorithm>
#include <vector>

namespace quarnis {

ENGINE_REGISTER_TYPE(SkillDefinition, "Quarnis.SkillDefinition", "Quarnis", SavedDefinition);
ENGINE_REGISTER_TYPE(ASkillAttribute, "Quarnis.ASkillAttribute", "Quarnis").Abstract();
ENGINE_REGISTER_TYPE(FloatSkillAttribute, "Quarnis.FloatSkillAttribute", "Quarnis", ASkillAttribute);
ENGINE_REGISTER_TYPE(IntSkillAttribute, "Quarnis.IntSkillAttribute", "Quarnis", ASkillAttribute);
ENGINE_REGISTER_TYPE(BoolSkillAttribute, "Quarnis.BoolSkillAttribute", "Quarnis", ASkillAttribute);
ENGINE_REGISTER_TYPE(TriggerSkillAttribute, "Quarnis.TriggerSkillAttribute", "Quarnis", ASkillAttribute);
ENGINE_REGISTER_TYPE(SkillAbility, "Quarnis.SkillAbility", "Quarnis");

namespace {

// Built on first use inside the first constructor that runs, so skills with static lifetime find
// it ready and it outlives them at exit.
std::vector<SkillDefinition*>& LiveSkills() {
    static std::vector<SkillDefinition*> live;
    return live;
}

} // namespace

SkillDefinition::SkillDefinition() {
    // The callback captures nothing and reads the list when it runs, so it also covers skills
    // created later. It writes levels only and leaves the stats alone.
    engine::Statics::Register("SkillDefinition.Levels", [] {
        for (SkillDefinition* skill : LiveSkills()) skill->CurrentData = SkillData{};
    });
    LiveSkills().push_back(this);
}

// The list holds raw pointers, so a skill must leave it before its memory goes, or the next reset
// would write through a dangling pointer.
SkillDefinition::~SkillDefinition() { std::erase(LiveSkills(), this); }

std::shared_ptr<engine::Sprite> SkillDefinition::Image() const {
    std::shared_ptr<engine::Sprite> skinned;
    if (image && image->TryGetCurrent(skinned)) return skinned;
    return imageDefault;
}

platform::localisation::LocalizedString SkillDefinition::NameLocalized() const {
    platform::localisation::LocalizedString skinned;
    if (nameLocalized && nameLocalized->TryGetCurrent(skinned)) return skinned;
    return nameLocalizedDefault;
}

platform::localisation::LocalizedString SkillDefinition::DescriptionLocalized() const {
    platform::localisation::LocalizedString skinned;
    if (descriptionLocalized && descriptionLocalized->TryGetCurrent(skinned)) return skinned;
    return descriptionLocalizedDefault;
}

void SkillDefinition::ApplyAttributes() {
    for (const std::shared_ptr<ASkillAttribute>& entry : attributes)
        if (entry) entry->ApplyModifier(*this);
    for (SkillAbility& ability : abilities) ability.ApplyModifier(*this);
}

// With maxLevel 3, a call at level 2 moves to 3 and returns true, and the next call returns false
// without applying anything. With maxLevel 0 it does not refuse.
bool SkillDefinition::LevelUp() {
    if (IsMaxLevel()) return false;
    ++CurrentData.level;
    ApplyAttributes();
    return true;
}

// Takes the level as given, without comparing it with maxLevel, and applies the attributes even
// when the level is unchanged.
void SkillDefinition::SetData(int level) {
    CurrentData.level = level;
    ApplyAttributes();
}

void SkillDefinition::Clear() {
    for (const std::shared_ptr<ASkillAttribute>& entry : attributes) {
        if (!entry) continue;
        if (const std::shared_ptr<ADynamicAttribute> stat = entry->Attribute()) stat->Clear();
    }
    CurrentData.level = 0;
}

// The key holds no level, so each application of a skill addresses the same modifier; two skills
// with equal names would share it.
std::string ASkillAttribute::ModifierId(const SkillDefinition& skill) { return "Skill '" + skill.Name() + "'"; }

int ASkillAttribute::LevelFactor(const SkillDefinition& skill) { return std::max(0, skill.CurrentLevel() - 1); }

void FloatSkillAttribute::ApplyModifier(const SkillDefinition& skill) {
    if (attribute) attribute->SetModifier(ModifierId(skill), GetValue(skill.CurrentLevel()), modifierType);
}

// Level 1 gives the base value and each further level adds one increment: base 10 and increment 5
// give 20 at level 3. Levels 0 and 1 both give 10.
float FloatSkillAttribute::GetValue(int level) const {
    return baseValue + increment * static_cast<float>(std::max(0, level - 1));
}

void IntSkillAttribute::ApplyModifier(const SkillDefinition& skill) {
    if (attribute) attribute->SetModifier(ModifierId(skill), GetValue(skill.CurrentLevel()));
}

std::int32_t IntSkillAttribute::GetValue(int level) const {
    // The sum is done unsigned because signed overflow is undefined, while unsigned wraps.
    // Negative increments still work: base 2 and increment -1 at level 3 give 0.
    const auto factor = static_cast<std::uint32_t>(std::max(0, level - 1));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(baseValue) +
                                     factor * static_cast<std::uint32_t>(increment));
}

// Level 0 writes false rather than leaving the stat untouched.
void BoolSkillAttribute::ApplyModifier(const SkillDefinition& skill) {
    if (attribute) attribute->SetModifier(ModifierId(skill), skill.CurrentLevel() > 0);
}

// Ignores the level and fires on every application, so SetData sets it off as well as LevelUp.
void TriggerSkillAttribute::ApplyModifier(const SkillDefinition&) {
    if (attribute) attribute->Trigger();
}

} // namespace quarnis
