#pragma once
// The room selector of the run screen: picks the variant of the next room from the current level flow
// (the least used variant that fits, ties broken at random) and hands it to the room loading.

#include "runs/levels/ILevelFlow.h"
#include "runs/levels/LevelVariantSO.h"
#include "runs/levels/RoomType.h"

#include "engine/core/ScriptBehaviour.h"

#include <memory>
#include <vector>

namespace quarnis {

class LevelSelector : public engine::ScriptBehaviour {
public:
    // Variants of the room types that are not combat, tutorial, boss or wave rooms.
    std::vector<std::shared_ptr<LevelVariantSO>> sharedLevelVariants;

    // The worlds service's current flow (a flow asset or an event flow); none without a service or a bundle.
    const ILevelFlow* FlowDefinition() const;
    const std::shared_ptr<LevelVariantSO>& CurrentVariantDefinition() const { return _currentVariantDefinition; }

    // Chooses the variant of the next room, raises the next room number and loads it; a tutorial room
    // is announced with EventTutorial. With no variant nothing changes.
    void LoadNextLevel();
    // None when nothing fits a boss or wave room; std::out_of_range when the flow's fallback pool is empty.
    std::shared_ptr<LevelVariantSO> GetRandomVariantByType(RoomType type, int currentRoomNumber,
                                                           int maxRoomReachedInWorld) const;
    // Remembers the variant; building the room comes with the room loading.
    void LoadVariant(std::shared_ptr<LevelVariantSO> variant) { _currentVariantDefinition = std::move(variant); }

    template <class V>
    void Fields(V& v) {
        v("sharedLevelVariants", sharedLevelVariants);
    }

private:
    std::shared_ptr<LevelVariantSO> _currentVariantDefinition;
};

} // namespace quarnis
