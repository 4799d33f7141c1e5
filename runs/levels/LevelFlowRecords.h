#pragma once
// The records a level flow is authored from: room intervals, the pools of room variants, the boss and
// wave room choices and the difficulty increments.

#include "runs/levels/DynamicRange.h"
#include "runs/levels/LevelVariantSO.h"
#include "runs/levels/UnitDispersionDefinition.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quarnis {

class LevelDefinition : public DynamicRange {
public:
    std::shared_ptr<LevelVariantSO> levelVariant;

    LevelDefinition() = default;
    LevelDefinition(int lvlCount, std::shared_ptr<LevelVariantSO> variant)
        : DynamicRange(lvlCount), levelVariant(std::move(variant)) {}

    // The same room variant is the same definition, whatever its intervals.
    friend bool operator==(const LevelDefinition& a, const LevelDefinition& b) {
        return a.levelVariant == b.levelVariant;
    }
    // 0 without a variant.
    std::size_t GetHashCode() const {
        return levelVariant ? std::hash<const LevelVariantSO*>{}(levelVariant.get()) : 0u;
    }
    // The variant's rating; None without a variant.
    RoomDifficultyRating FlowRoomDifficultyRating() const {
        return levelVariant ? levelVariant->roomDifficultyRating : RoomDifficultyRating::None;
    }

    template <class V>
    void Fields(V& v) {
        DynamicRange::Fields(v);
        v("levelVariant", levelVariant);
    }
};

// The early-game pool, used while the highest reached room is not above minLevelReachedToBeRemoved.
struct VariantsOverride {
    int minLevelReachedToBeRemoved = 0;
    int levelCount = 0;
    std::vector<LevelDefinition> overrideDefinitions;

    template <class V>
    void Fields(V& v) {
        v("minLevelReachedToBeRemoved", minLevelReachedToBeRemoved);
        v("levelCount", levelCount);
        v("overrideDefinitions", overrideDefinitions);
    }
};

struct StageProbability {
    std::shared_ptr<LevelVariantSO> variant;
    float weight = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("variant", variant);
        v("weight", weight);
    }
};

// The boss room choice for one room number.
struct StageVariantLink {
    int index = 0;
    std::vector<StageProbability> variants{StageProbability{}};

    template <class V>
    void Fields(V& v) {
        v("index", index);
        v("variants", variants);
    }
};

struct SegmentDefinitionItem {
    int Index = 0;
    bool IncrementDifficulty = false;

    template <class V>
    void Fields(V& v) {
        v("Index", Index);
        v("IncrementDifficulty", IncrementDifficulty);
    }
};

// The wave room choice for one room number.
struct WaveRoomDefinition {
    int index = 0;
    std::vector<StageProbability> variants;
    std::vector<SegmentDefinitionItem> segmentDefinitions;
    bool overrideUnitDispersions = false;
    // The room's own dispersion, used when overrideUnitDispersions is set.
    std::shared_ptr<UnitDispersionDefinition> unitDispersions;

    // The largest segment count among the variants; 0 without a variant.
    int SegmentCount() const {
        int count = 0;
        for (const StageProbability& p : variants)
            if (p.variant) count = std::max(count, p.variant->segmentCount);
        return count;
    }

    template <class V>
    void Fields(V& v) {
        v("index", index);
        v("variants", variants);
        v("segmentDefinitions", segmentDefinitions);
        v("overrideUnitDispersions", overrideUnitDispersions);
        v("unitDispersions", unitDispersions);
    }
};

// The health and damage increments, in percent, that the two difficulty items share.
struct ADifficultyItem {
    int hpIncrement = 0;
    int dmgIncrement = 0;

    float HpMultiplier() const { return static_cast<float>(hpIncrement) / 100.0f; }
    float DmgMultiplier() const { return static_cast<float>(dmgIncrement) / 100.0f; }

    template <class V>
    void Fields(V& v) {
        v("hpIncrement", hpIncrement);
        v("dmgIncrement", dmgIncrement);
    }
};

struct StageSegmentDifficultyItem : ADifficultyItem {
    int segment = 0;

    template <class V>
    void Fields(V& v) {
        ADifficultyItem::Fields(v);
        v("segment", segment);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

struct StageDifficultyItem : ADifficultyItem {
    int stage = 0;
    std::vector<StageSegmentDifficultyItem> segments;

    bool HasSegments() const { return !segments.empty(); }

    template <class V>
    void Fields(V& v) {
        ADifficultyItem::Fields(v);
        v("stage", stage);
        v("segments", segments);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

// A flow's difficulty as remote configuration sends it.
struct DifficultyData {
    int baseHpIncrement = 0;
    int baseDmgIncrement = 0;
    std::vector<StageDifficultyItem> stageDifficultyIncrements;

    template <class V>
    void JsonMembers(V& v) {
        v("baseHpIncrement", baseHpIncrement);
        v("baseDmgIncrement", baseDmgIncrement);
        v("stageDifficultyIncrements", stageDifficultyIncrements);
    }
};

} // namespace quarnis
