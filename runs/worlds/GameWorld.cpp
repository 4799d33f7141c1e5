/*
 * Supplies a world's skin, name, order, saved progress and remotely configured rewards. Progress
 * goes through an adapter tied to the registered GameModeManager, and both VisiblyUnlocked
 * versions read their flags through it. OnRemoteUpdate waits for the config fetch to finish and
 * then has RemoteUpdate replace the reward definitions that resolve.
 */
#include "runs/worlds/GameWorld.h"

#include "runs/worlds/GameModeManager.h"

#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/skins/GameFactorySkin.h"
#include "persistence/skins/QuarnisFactorySkin.h"
#include "persistence/storage/TypeAllowList.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

namespace quarnis {

// Registered as abstract because its pure virtual methods leave only the normal and hard worlds to
// be created.
ENGINE_REGISTER_TYPE(GameWorld, "Quarnis.GameWorld", "Quarnis", SavedDefinition, IRemoteConfigUpdatable).Abstract();
ENGINE_REGISTER_TYPE(GameWorldNormal, "Quarnis.GameWorldNormal", "Quarnis", GameWorld);
ENGINE_REGISTER_TYPE(GameWorldHard, "Quarnis.GameWorldHard", "Quarnis", GameWorld);

std::shared_ptr<AGameWorldSkin> GameWorld::WorldSkin() const {
    return gameWorldSkinReference ? gameWorldSkinReference->Current() : nullptr;
}

platform::localisation::LocalizedString GameWorld::NameLocalized() const {
    platform::localisation::LocalizedString overridden;
    if (nameLocalized && nameLocalized->TryGetCurrent(overridden)) return overridden;
    return nameLocalizedDefault;
}

// Index 2 against 5 gives -1. Two different worlds with the same index, such as a normal world and
// its hard counterpart, give 0, so 0 does not mean the same world.
int GameWorld::CompareTo(const GameWorld* other) const {
    if (other == this) return 0;
    if (other == nullptr) return 1;
    if (worldIndex == other->worldIndex) return 0;
    return worldIndex < other->worldIndex ? -1 : 1;
}

// These four operators repeat the order of CompareTo without calling it, so a change of order has
// to be made in both places. Index 1 is below index 3, but no world is below null or itself.
bool operator<(const GameWorld& a, const GameWorld* b) {
    return b != &a && b != nullptr && a.worldIndex < b->worldIndex;
}
bool operator>(const GameWorld& a, const GameWorld* b) {
    if (b == &a) return false;
    return b == nullptr || a.worldIndex > b->worldIndex;
}
bool operator<=(const GameWorld& a, const GameWorld* b) {
    if (b == &a) return true;
    return b != nullptr && a.worldIndex <= b->worldIndex;
}
bool operator>=(const GameWorld& a, const GameWorld* b) {
    return b == &a || b == nullptr || a.worldIndex >= b->worldIndex;
}

GameWorldProgressDataAdapter* GameWorld::ProgressData() {
    auto* service = Service<GameModeManager>();
    if (service == nullptr) return nullptr;
    // A new service (after a reboot) gets a new adapter: the old one would call a destroyed one.
    if (!_progress || _progress->Manager() != service)
        _progress = std::make_unique<GameWorldProgressDataAdapter>(service, *this);
    // The world owns the adapter. A later call under another service destroys it, so callers
    // should fetch it again instead of keeping the pointer.
    return _progress.get();
}

void GameWorld::OnRemoteUpdate() {
    RemoteConfigFetcher::DoWhenFetchFinished(CallbackPromise::Action::Bind(this, &GameWorld::RemoteUpdate));
}

void GameWorld::RemoteUpdate() {
    // Remote text may name reward definitions only: no save object, reward instance or other type is built.
    const TypeAllowList rewards = TypeAllowList::Of<IRewardDefinition>();
    using Reward = std::shared_ptr<IRewardDefinition>;
    const auto apply = [this, &rewards](const RemoteConfigValueUpdater& binding, Reward& field) {
        binding.UpdateValue<Reward>(
            [this, &binding, &field](const Reward& reward, RemoteUpdateResolveResult result) {
                // A resolve that succeeds with a null reward counts as failed, so the field is
                // never overwritten with nothing.
                if (result == RemoteUpdateResolveResult::Success && reward) {
                    // An id of nothing but whitespace means no remote reward is configured, and
                    // the world keeps its own without a warning.
                    field = reward;
                } else if (binding.RemoteId.find_first_not_of(" \t\r\n\v\f") != std::string::npos) {
                    engine::Log::Warning("[GameWorld] Remote reward definition '" + binding.RemoteId +
                                             "' not applied; the world keeps its own",
                                         this);
                }
            },
            rewards);
    };
    apply(remoteDropDefinition, _runRewardsDefinition);
    apply(remoteBossDropDefinition, _bossRunRewardsDefinition);
}

bool GameWorldNormal::VisiblyUnlocked() {
    GameWorldProgressDataAdapter* progress = ProgressData();
    return progress != nullptr && progress->Unlocked();
}

bool GameWorldHard::VisiblyUnlocked() {
    GameWorldProgressDataAdapter* progress = ProgressData();
    if (progress == nullptr || !progress->Unlocked()) return false;
    const std::shared_ptr<GameWorldsDefinition> worlds = GameWorldsDefinition::Instance();
    if (!worlds) return false;
    // Hard world 3 needs normal world 3 to be unlocked too; if the list has no normal world of
    // that index, the hard one stays hidden.
    const std::shared_ptr<GameWorld> twin = worlds->GetWorldByIndex(worldIndex, WorldDifficultySetting::Normal);
    GameWorldProgressDataAdapter* twinProgress = twin ? twin->ProgressData() : nullptr;
    return twinProgress != nullptr && twinProgress->Unlocked();
}

} // namespace quarnis
