/*
 * Keeps two lists of shared skills, those the run may be offered and those it has, while the
 * levels live in the skill objects themselves. Loading hooks up the listeners: the offer is
 * rebuilt when the unlocked worlds change or a run starts, and the active skills are applied again
 * when a stat refresh is requested. Adding and loading fill the active list, and saving turns it
 * into records of id and level. Destruction takes the listeners off again.
 */
#include "runs/skills/SkillManager.h"

#include "runs/skills/SkillDefinitionsTranslator.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "runs/ui/RunPopupNotificationManager.h"
#include "runs/ui/SimpleInGameNotification.h"

#include "combat/units/DynamicAttributesManager.h"
#include "combat/units/IGameLevelManager.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace quarnis {

namespace {

// Compares addresses, not save ids, and null counts as absent even if the list holds a null entry.
bool Contains(const SkillManager::SkillList& list, const SkillDefinition* skill) {
    return skill != nullptr &&
           std::any_of(list.begin(), list.end(), [skill](const auto& entry) { return entry.get() == skill; });
}

} // namespace

bool SkillManager::IsSkillAvailable(const SkillDefinition* skill) const { return Contains(AvailableSkills, skill); }

bool SkillManager::HasSkill(const SkillDefinition* skill) const { return Contains(ActiveSkills, skill); }

bool SkillManager::CanAddSkill(const SkillDefinition* skill) const {
    // The availability test must stay first: it is false for null, which keeps the level test from
    // dereferencing it.
    return IsSkillAvailable(skill) && !skill->IsMaxLevel();
}

bool SkillManager::AddSkill(const std::shared_ptr<SkillDefinition>& skill, bool showNotification) {
    // Levelling comes before the list is touched, so a refused level leaves the run's skills
    // unchanged.
    if (!skill || !skill->LevelUp()) return false;
    // A skill already in the run keeps its place: two successful calls for a new skill leave one
    // entry, two levels higher.
    if (!HasSkill(skill.get())) ActiveSkills.push_back(skill);
    if (showNotification) {
        if (const SoundModel* sounds = SoundModel::Instance())
            engine::SoundMiddleware::PlaySoundOnce(sounds->LevelUpChoose, 1.0f);
        using namespace Entities::InGameNotifications;
        if (auto* popups = Service<RunPopupNotificationManager>())
            popups->ShowNotification(SimpleInGameNotification(skill->DescriptionLocalized().ToString()));
    }
    return true;
}

void SkillManager::ClearAll() {
    std::shared_ptr<SkillDefinitionsTranslator> translator;
    if (GlobalData::TryGet(translator) && translator) {
        for (const std::shared_ptr<SkillDefinition>& skill : translator->Definitions())
            if (skill) skill->Clear();
    }
    // A skill of the run that the list does not hold still leaves the run.
    for (const std::shared_ptr<SkillDefinition>& skill : ActiveSkills)
        if (skill) skill->Clear();
    // Emptied before the refresh is requested, because RefreshAllSkillAttributes answers that
    // request by walking this list and would apply the cleared skills again.
    ActiveSkills.clear();
    if (auto* stats = Service<DynamicAttributesManager>()) stats->RequestAllAttributesRefresh();
}

void SkillManager::RefreshAllSkillAttributes() {
    for (const std::shared_ptr<SkillDefinition>& skill : ActiveSkills)
        if (skill) skill->ApplyAttributes();
}

std::vector<SaveSkillData> SkillManager::GetSkillsData() const {
    std::vector<SaveSkillData> saved;
    saved.reserve(ActiveSkills.size());
    for (const std::shared_ptr<SkillDefinition>& skill : ActiveSkills)
        if (skill) saved.emplace_back(skill->SaveID(), skill->CurrentLevel());
    return saved;
}

void SkillManager::LoadSkills(const std::vector<SaveSkillData>& saved) {
    ClearAll();
    for (const SaveSkillData& record : saved) {
        // The save id is resolved again at each load, and the order of the records becomes the
        // order of the list.
        std::shared_ptr<SkillDefinition> skill = FindSkill(record.Skill);
        if (!skill) {
            engine::Log::Warning("[SkillManager] LoadSkills: no skill with id '" + record.Skill + "', skipped", this);
            continue;
        }
        // Joins the list directly instead of through AddSkill, so restoring a run plays no sound,
        // shows no pop-up and sets the saved level in one step.
        ActiveSkills.push_back(skill);
        skill->SetData(record.Data.level);
    }
}

void SkillManager::RefreshAvailableSkills() {
    // Starting over from the base list keeps repeated calls from piling up entries: 3 base skills
    // and one unlocked world with 2 give 5, however often this runs.
    AvailableSkills = baseUnlockedSkills;
    const std::shared_ptr<GameWorldsDefinition> worlds = GameWorldsDefinition::Instance();
    if (!worlds) return;
    for (const std::shared_ptr<GameWorld>& world : worlds->NormalWorlds()) {
        if (!world) continue;
        const GameWorldProgressDataAdapter* progress = world->ProgressData();
        // A world without progress data counts as locked.
        if (progress == nullptr || !progress->Unlocked()) continue;
        const SkillList& unlocked = world->UnlockedSkills();
        AvailableSkills.insert(AvailableSkills.end(), unlocked.begin(), unlocked.end());
    }
}

std::shared_ptr<SkillDefinition> SkillManager::FindSkill(const std::string& saveID) {
    std::shared_ptr<SkillDefinitionsTranslator> translator;
    std::shared_ptr<SkillDefinition> skill;
    if (GlobalData::TryGet(translator) && translator) translator->TryGetDefinition(saveID, skill);
    return skill;
}

engine::Routine SkillManager::ServiceLoadingRoutine() {
    // The callback may run after this object is gone, so it carries a weak handle and tests it
    // before using the captured pointer.
    std::weak_ptr<bool> alive = _alive;
    AGame::WhenService<IGameLevelManager>()->Then(
        AGame::ServiceCallback<IGameLevelManager>::FromLambda([this, alive](IGameLevelManager* runService) {
            if (!alive.expired()) ListenToRunService(runService);
        }));
    if (auto* worlds = Service<GameModeManager>()) {
        worlds->UnlockedWorldsChanged().AddListener(RefreshAvailable());
        // Remembered so that OnDestroy removes only a listener that was really added.
        _listensToWorlds = true;
    }
    // The listeners only report later changes, so the list is filled once here.
    RefreshAvailableSkills();
    if (auto* stats = Service<DynamicAttributesManager>()) {
        stats->AttributeRefreshRequested.AddListener(RefreshAttributes());
        _listensToStats = true;
    }
    co_return;
}

void SkillManager::ListenToRunService(IGameLevelManager* runService) {
    if (runService == nullptr) return;
    _runService = runService;
    _runService->RunStarted().AddListener(RefreshAvailable());
}

void SkillManager::OnDestroy() {
    // Dropped first, so a callback still waiting for the run service finds the handle expired.
    _alive.reset();
    if (_runService != nullptr) {
        // The kept pointer is only compared here, and it is dereferenced only if the same object
        // is still the registered service.
        if (Service<IGameLevelManager>() == _runService) _runService->RunStarted().RemoveListener(RefreshAvailable());
        _runService = nullptr;
    }
    if (auto* worlds = Service<GameModeManager>(); worlds != nullptr && _listensToWorlds)
        worlds->UnlockedWorldsChanged().RemoveListener(RefreshAvailable());
    if (auto* stats = Service<DynamicAttributesManager>(); stats != nullptr && _listensToStats)
        stats->AttributeRefreshRequested.RemoveListener(RefreshAttributes());
    ALoadableServiceManager::OnDestroy();
}

} // namespace quarnis
