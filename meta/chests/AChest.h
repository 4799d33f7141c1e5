#pragma once
// The base of chests: a saved definition (its save id is UniqueID) with a name and a look, whose
// contents are rolled when it is opened. Remote configuration may replace what a chest holds once the
// fetch has finished.

#include "meta/chests/ChestVisualDefinition.h"

#include "equipment/items/ItemRarityDefinition.h"

#include "runs/loot/ILootChest.h"

#include "persistence/definitions/ASavedDefinition.h"
#include "persistence/remote/IRemoteConfigUpdatable.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"
#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/storage/TypeAllowList.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include "engine/render/Sprite.h"
#include "platform/localisation/LocalizedString.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class ChestRewardInstance;

class AChest : public ASavedDefinition, public IRemoteConfigUpdatable, public ILootChest {
public:
    std::string UniqueID;
    platform::localisation::LocalizedString _chestNameLocalized;
    std::shared_ptr<ChestVisualDefinition> VisualDefinition;
    std::shared_ptr<engine::Sprite> ChestSpriteItemReward;
    int LocalizationItemCount = 0;
    std::vector<std::shared_ptr<ItemRarityDefinition>> LocalizationRarities;

    std::string SaveID() const override { return UniqueID; }
    void SetSaveID(const std::string& value) override { UniqueID = value; }

    platform::localisation::LocalizedString ChestNameLocalized() const override { return _chestNameLocalized; }
    // The visual's sprites; none without a visual.
    std::shared_ptr<engine::Sprite> ChestSpriteClosed() const;
    std::shared_ptr<engine::Sprite> ChestSpriteOpened() const override;

    // Runs RemoteUpdate once the remote fetch has finished.
    void OnRemoteUpdate() override;
    virtual void RemoteUpdate() {}
    // A new roll of the chest's contents.
    virtual std::shared_ptr<ChestRewardInstance> GetChestRewardInstance() = 0;

    template <class V>
    void Fields(V& v) {
        ASavedDefinition::Fields(v);
        v("UniqueID", UniqueID);
        v("ChestNameLocalized", _chestNameLocalized);
        v("VisualDefinition", VisualDefinition);
        v("ChestSpriteItemReward", ChestSpriteItemReward);
        v("LocalizationItemCount", LocalizationItemCount);
        v("LocalizationRarities", LocalizationRarities);
    }

protected:
    AChest() = default;

    // Asks the binding for a new drop: a value replaces the chest's drop; a blank binding, a failed read
    // or a value of another type keeps it, with a warning naming the chest.
    template <class TChest, class TDrop>
    static void UpdateDropFromRemote(TChest& chest, std::shared_ptr<TDrop> TChest::*drop,
                                     const RemoteConfigValueUpdater& binding, const TypeAllowList& allowed,
                                     const std::string& logHeader) {
        binding.template UpdateValue<std::shared_ptr<TDrop>>(
            [self = engine::Ref<TChest>(&chest), drop, logHeader](const std::shared_ptr<TDrop>& value,
                                                                  RemoteUpdateResolveResult result) {
                TChest* target = self.Get();
                if (target == nullptr) return;
                if (result == RemoteUpdateResolveResult::Success && value) {
                    target->*drop = value;
                    return;
                }
                engine::Log::Warning(logHeader + "The remote drop of " + target->Name() +
                                         " is not applied; the chest keeps its own",
                                     target);
            },
            allowed);
    }
};

} // namespace quarnis
