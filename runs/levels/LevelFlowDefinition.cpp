/*
 * Answers the run's questions about one authored flow, where a room number is the index into the
 * room list. Boss and wave rooms find their extra data by that same number in separate lists, and
 * a variant is then drawn by weight. Enemy multipliers add a base part to the part of one fitting
 * stage entry, in percent. Completion and loot each derive their own weights from the room types.
 * Remote difficulty data replaces the authored increments only after each multiplier it could
 * produce has been checked.
 */
#include "runs/levels/LevelFlowDefinition.h"

#include "runs/rundata/RunDataManager.h"

#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/storage/TypeAllowList.h"

#include "view/game/ScreenIDs.h"
#include "view/screens/ScreenManager.h"

#include "core/random/WeightedRandomBag.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(LevelType, "Quarnis.LevelType", "Quarnis");
ENGINE_REGISTER_TYPE(LevelShaderSettings, "Quarnis.LevelShaderSettings", "Quarnis");
ENGINE_REGISTER_TYPE(LevelFlowDefinition, "Quarnis.LevelFlowDefinition", "Quarnis", SavedDefinition, ILevelFlow,
                     IRemoteConfigUpdatable);

namespace {

// The last entry in list order whose start is not beyond the value.
template <class T, class Start>
const T* LastFitting(const std::vector<T>& entries, int value, Start start) {
    // Searches from the back, so the entries need rising starts for the closest one to win: with
    // starts 0, 5 and 10, the value 7 finds 5. Of equal starts the later entry wins.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (start(*it) <= value) return &*it;
    return nullptr;
}

// The increment is a generic callable because it reads the same field from both the stage entry
// and the segment entry.
template <class Increment>
float StagePart(const std::vector<StageDifficultyItem>& entries, int stage, int segment, Increment increment) {
    const StageDifficultyItem* entry =
        LastFitting(entries, stage, [](const StageDifficultyItem& e) { return e.stage; });
    // Before the first entry only the base part counts.
    if (entry == nullptr) return 0.0f;
    // Entries replace one another rather than add up along the run. A stage entry of 20 with a
    // fitting segment entry of 5 gives 0.2 + 0.05 = 0.25.
    float part = static_cast<float>(increment(*entry)) / 100.0f;
    if (entry->HasSegments()) {
        const StageSegmentDifficultyItem* bySegment =
            LastFitting(entry->segments, segment, [](const StageSegmentDifficultyItem& e) { return e.segment; });
        if (bySegment != nullptr) part += static_cast<float>(increment(*bySegment)) / 100.0f;
    }
    return part;
}

// Drawn with the engine's generator: the bag's own generator is seeded from it.
std::shared_ptr<LevelVariantSO> Draw(const std::vector<StageProbability>& variants) {
    using Bag = Vanto::Utils::Helpers::Random::WeightedRandomBag<std::shared_ptr<LevelVariantSO>>;
    // Each draw takes one number from the engine's generator, so an added or dropped draw shifts
    // the random results that follow.
    Bag bag(std::make_unique<base::runtime::SystemRandom>(engine::Random::Range(0, std::numeric_limits<int>::max())));
    for (const StageProbability& p : variants) bag.AddEntry(p.variant, p.weight);
    return bag.GetRandom();
}

// True when some entry of the difficulty, or the base before the first, gives a multiplier of 0 or
// less, as GetHpMultiplier and GetDmgMultiplier compute them; `where` names it.
bool MakesAMultiplierNonPositive(const DifficultyData& data, std::string& where) {
    // The member pointers let one check serve health and damage. Testing entries one by one is
    // enough, since a multiplier uses a single stage entry and at most one of its segment entries.
    const auto check = [&where](int base, const StageDifficultyItem& entry,
                                int StageSegmentDifficultyItem::*segmentField, int StageDifficultyItem::*entryField,
                                const char* kind) {
        // Tested without a segment part too, because segments before the first segment entry use
        // this value as it is. Base 20 with an entry of -130 gives 1 + 0.2 - 1.3 = -0.1 and is
        // refused.
        const float atEntry = 1.0f + static_cast<float>(base) / 100.0f + static_cast<float>(entry.*entryField) / 100.0f;
        if (atEntry <= 0.0f) {
            where = std::string(kind) + " at stage " + std::to_string(entry.stage);
            return true;
        }
        for (const StageSegmentDifficultyItem& segment : entry.segments) {
            if (atEntry + static_cast<float>(segment.*segmentField) / 100.0f <= 0.0f) {
                where = std::string(kind) + " at stage " + std::to_string(entry.stage) + ", segment " +
                        std::to_string(segment.segment);
                return true;
            }
        }
        return false;
    };
    // The base alone must stay above 0, as it applies to stages before the first entry.
    if (1.0f + static_cast<float>(data.baseHpIncrement) / 100.0f <= 0.0f) {
        where = "health before the first stage";
        return true;
    }
    if (1.0f + static_cast<float>(data.baseDmgIncrement) / 100.0f <= 0.0f) {
        where = "damage before the first stage";
        return true;
    }
    for (const StageDifficultyItem& entry : data.stageDifficultyIncrements) {
        if (check(data.baseHpIncrement, entry, &StageSegmentDifficultyItem::hpIncrement,
                  &StageDifficultyItem::hpIncrement, "health"))
            return true;
        if (check(data.baseDmgIncrement, entry, &StageSegmentDifficultyItem::dmgIncrement,
                  &StageDifficultyItem::dmgIncrement, "damage"))
            return true;
    }
    return false;
}

} // namespace

float LevelFlowDefinition::StageHpPart(int stage, int segment) const {
    return StagePart(stageDifficultyIncrements, stage, segment, [](const auto& e) { return e.hpIncrement; });
}

float LevelFlowDefinition::StageDmgPart(int stage, int segment) const {
    return StagePart(stageDifficultyIncrements, stage, segment, [](const auto& e) { return e.dmgIncrement; });
}

bool LevelFlowDefinition::IsLevelBoss(int currentLevel) const {
    if (currentLevel < 0) throw std::out_of_range("currentLevel: " + std::to_string(currentLevel));
    // The upper bound also covers an empty flow: LevelCount is then -1, so the index below is not
    // reached.
    if (!SaveData::AppData()->TutorialCompleted() || currentLevel > LevelCount()) return false;
    return flow[static_cast<std::size_t>(currentLevel)].roomType == RoomType::BossRoom;
}

RoomType LevelFlowDefinition::GetLevelDefinition(int lvl) const {
    // Must come before the clamp: with no rooms the upper limit would be -1, below the lower
    // limit, which std::clamp does not allow.
    if (flow.empty()) {
        engine::Log::Error("[LevelFlowDefinition] The flow has no rooms; back to the play screen", this);
        if (auto* screens = Service<ScreenManager>()) screens->ChangeScreen(std::string(ScreenIDs::PLAY_SCREEN));
        return RoomType::None;
    }
    const int index = std::clamp(lvl, 0, LevelCount());
    return flow[static_cast<std::size_t>(index)].roomType;
}

std::vector<int> LevelFlowDefinition::GetLevelsIndex(const std::vector<RoomType>& types) const {
    std::vector<int> rooms;
    for (std::size_t i = 0; i < flow.size(); ++i)
        if (std::find(types.begin(), types.end(), flow[i].roomType) != types.end())
            rooms.push_back(static_cast<int>(i));
    return rooms;
}

std::shared_ptr<LevelVariantSO> LevelFlowDefinition::GetBossVariant(int roomNumber) const {
    // Only the first link with this number is used; variants in a second link for the same room
    // are not drawn.
    const auto link = std::find_if(bossVariants.begin(), bossVariants.end(),
                                   [roomNumber](const StageVariantLink& l) { return l.index == roomNumber; });
    return link != bossVariants.end() ? Draw(link->variants) : nullptr;
}

std::shared_ptr<LevelVariantSO> LevelFlowDefinition::GetRandomWaveVariant(int roomNumber) const {
    const WaveRoomDefinition* wave = GetWaveDefinition(roomNumber);
    return wave != nullptr ? Draw(wave->variants) : nullptr;
}

// The pointer leads into waveVariants and is valid only until that list changes.
const WaveRoomDefinition* LevelFlowDefinition::GetWaveDefinition(int roomNumber) const {
    const auto wave = std::find_if(waveVariants.begin(), waveVariants.end(),
                                   [roomNumber](const WaveRoomDefinition& w) { return w.index == roomNumber; });
    return wave != waveVariants.end() ? &*wave : nullptr;
}

std::vector<std::shared_ptr<LevelVariantSO>> LevelFlowDefinition::RoomVariants() const {
    std::vector<std::shared_ptr<LevelVariantSO>> variants;
    const auto add = [&variants](const std::shared_ptr<LevelVariantSO>& variant) {
        // Compares pointers, so two separate assets with equal content both stay. Empty references
        // are dropped.
        if (variant && std::find(variants.begin(), variants.end(), variant) == variants.end())
            variants.push_back(variant);
    };
    for (const LevelDefinition& level : levelVariants) add(level.levelVariant);
    for (const LevelDefinition& level : variantsOverride.overrideDefinitions) add(level.levelVariant);
    for (const StageVariantLink& link : bossVariants)
        for (const StageProbability& p : link.variants) add(p.variant);
    for (const WaveRoomDefinition& wave : waveVariants)
        for (const StageProbability& p : wave.variants) add(p.variant);
    return variants;
}

ShaderSettings LevelFlowDefinition::GetCurrentShaderSettings() const {
    // The world skins ask on every bundle change: a flow without gradings gives none rather than an error.
    if (backgroundShaderSettings.empty()) return {};
    const auto* runData = Service<RunDataManager>();
    // Without run data the grading for room 1 is taken.
    return GetShaderSettingsByLvl(runData != nullptr ? runData->NextRoomNumber() : 1);
}

ShaderSettings LevelFlowDefinition::GetShaderSettingsByLvl(int lvl) const {
    if (backgroundShaderSettings.empty()) throw std::out_of_range("backgroundShaderSettings is empty");
    const LevelShaderSettings* best = nullptr;
    // Unlike the difficulty lookup this does not depend on list order. With starts 10, 1 and 5,
    // room 7 gets the entry from 5; of equal starts the first in the list wins.
    for (const LevelShaderSettings& entry : backgroundShaderSettings)
        if (entry.FromLevel > 0 && entry.FromLevel <= lvl && (best == nullptr || entry.FromLevel > best->FromLevel))
            best = &entry;
    return (best != nullptr ? *best : backgroundShaderSettings.front()).settings;
}

// The share of a room in the completion percentage. A wave room counts once per segment, so one
// with three segments weighs as much as three combat rooms; without a definition it counts 0.
int LevelFlowDefinition::CompletionWeight(int room) const {
    if (room < 0 || room >= static_cast<int>(flow.size())) throw std::out_of_range("room: " + std::to_string(room));
    switch (flow[static_cast<std::size_t>(room)].roomType) {
    case RoomType::CombatRoom:
    case RoomType::BossRoom:
    case RoomType::SpecialRoom:
    case RoomType::TutorialRoom: return 1;
    case RoomType::WaveRoom: {
        const WaveRoomDefinition* wave = GetWaveDefinition(room);
        return wave != nullptr ? wave->SegmentCount() : 0;
    }
    default: return 0;
    }
}

int LevelFlowDefinition::GetCompletionPercentage(int stage, int stagePercentage) const {
    // Needed because the clamp at the end holds the computed value to 99. With ten rooms
    // LevelCount is 9, so this applies to stage 8.
    if (stagePercentage == 100 && stage + 1 == LevelCount()) return 100;
    int total = 0;
    int before = 0;
    for (int room = 0; room < static_cast<int>(flow.size()); ++room) {
        const int weight = CompletionWeight(room);
        total += weight;
        if (room < stage) before += weight;
    }
    // Avoids dividing by 0 when no room has weight.
    if (total == 0) return 0;
    // Combat, a wave room of three segments and a boss weigh 1, 3 and 1. Halfway through the wave
    // room this is 1 + 0.5 * 3 = 2.5 of 5, or 50 percent. A stage outside the flow throws in
    // CompletionWeight.
    const float done = static_cast<float>(before) +
                       static_cast<float>(stagePercentage) / 100.0f * static_cast<float>(CompletionWeight(stage));
    const int percent = static_cast<int>(std::floor(done / static_cast<float>(total) * 100.0f));
    return std::clamp(percent, 0, 99);
}

// One entry per room, zeros included, so that the position stays the room number. The scale
// differs from CompletionWeight: a boss counts 3 here, and special and tutorial rooms count 0.
// Combat, boss and a wave room of three segments give 1, 3, 3.
std::vector<int> LevelFlowDefinition::GetLevelWeights() const {
    std::vector<int> weights;
    weights.reserve(flow.size());
    for (std::size_t room = 0; room < flow.size(); ++room) {
        switch (flow[room].roomType) {
        case RoomType::CombatRoom: weights.push_back(1); break;
        case RoomType::BossRoom: weights.push_back(3); break;
        case RoomType::WaveRoom: {
            const WaveRoomDefinition* wave = GetWaveDefinition(static_cast<int>(room));
            weights.push_back(wave != nullptr ? wave->SegmentCount() : 0);
            break;
        }
        default: weights.push_back(0); break;
        }
    }
    return weights;
}

std::vector<FlowSegment> LevelFlowDefinition::GetAllSegmentsFlatten() const {
    std::vector<FlowSegment> segments;
    for (int room = 0; room < static_cast<int>(flow.size()); ++room) {
        // Added before the wave check, so even a wave room without a definition has its segment 0.
        segments.push_back(FlowSegment{room, 0});
        if (flow[static_cast<std::size_t>(room)].roomType != RoomType::WaveRoom) continue;
        const WaveRoomDefinition* wave = GetWaveDefinition(room);
        const int count = wave != nullptr ? wave->SegmentCount() : 0;
        // Starts at 1 because segment 0 is already in the list. A combat room followed by a wave
        // room of three segments gives (0,0), (1,0), (1,1), (1,2).
        for (int segment = 1; segment < count; ++segment) segments.push_back(FlowSegment{room, segment});
    }
    return segments;
}

// Replaces the whole stage list instead of merging into it. The multipliers are computed from
// these fields on each call, so the next query already uses the new values.
void LevelFlowDefinition::SetDifficultyData(const DifficultyData& data) {
    baseHpIncrement = data.baseHpIncrement;
    baseDmgIncrement = data.baseDmgIncrement;
    stageDifficultyIncrements = data.stageDifficultyIncrements;
}

// Reading the remote value is put off until the fetch is finished.
void LevelFlowDefinition::OnRemoteUpdate() {
    RemoteConfigFetcher::DoWhenFetchFinished(CallbackPromise::Action::Bind(this, &LevelFlowDefinition::RemoteUpdate));
}

void LevelFlowDefinition::RemoteUpdate() {
    // Plain records only: remote text names no type.
    remoteDifficultyDefinition.UpdateValue<DifficultyData>(
        [this](const DifficultyData& data, RemoteUpdateResolveResult result) {
            // On any other result the current increments stay in force.
            if (result != RemoteUpdateResolveResult::Success) return;
            std::string where;
            // Checked before anything is assigned, so a refused update leaves base values and
            // stage entries as they were, with no mix of old and new.
            if (MakesAMultiplierNonPositive(data, where)) {
                engine::Log::Warning("[LevelFlowDefinition] Remote difficulty refused: the " + where +
                                         " multiplier would be 0 or less",
                                     this);
                return;
            }
            SetDifficultyData(data);
        },
        TypeAllowList{});
}

} // namespace quarnis
