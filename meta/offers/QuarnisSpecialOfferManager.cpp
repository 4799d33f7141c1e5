/*
 * Supplies the generic offer ladder with this game's settings from Config and with its history
 * from the loaded offers save. Two gates hold offers back: IsGlobalConditionMet looks at the
 * player's progress, and DisplayOffer opens no window over the shop. TestSpecialOfferValidity
 * settles which pack a window may show, and a pack it rebuilds becomes the active one before it is
 * returned.
 */
#include "meta/offers/QuarnisSpecialOfferManager.h"

#include "view/game/ScreenIDs.h"
#include "view/game/WindowProvider.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/WindowManager.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "meta/records/OfferDataSO.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <sstream>
#include <typeinfo>

namespace quarnis {

ENGINE_REGISTER_TYPE(QuarnisSpecialOfferManager, "Quarnis.QuarnisSpecialOfferManager", "Quarnis",
                     ASpecialOffersManager);

namespace {

// SpecialOfferGenerators returns a reference, so the empty ladder used without a Config has to
// outlive the call.
const ASpecialOffersManager::Ladder kNoLadder;
const SpecialOffersConfig::SharedParams kDefaults;

// An empty pack passes through as null while a pack of another class throws, so nothing to offer
// stays distinct from a wrong type.
std::shared_ptr<QuarnisSpecialOfferRewardPack> AsGamePack(const ASpecialOffersManager::PackPtr& pack) {
    if (!pack) return nullptr;
    auto game = std::dynamic_pointer_cast<QuarnisSpecialOfferRewardPack>(pack);
    if (!game) throw std::bad_cast();
    return game;
}

} // namespace

const ASpecialOffersManager::Ladder& QuarnisSpecialOfferManager::SpecialOfferGenerators() const {
    return Config ? Config->SpecialOffersGenerators : kNoLadder;
}

double QuarnisSpecialOfferManager::MinDelayHours() const {
    return (Config ? Config->SharedParameters : kDefaults).MinDelayHours;
}

double QuarnisSpecialOfferManager::MinShowDelayHours() const {
    return (Config ? Config->SharedParameters : kDefaults).MinShowDelayHours;
}

// Null until the save is loaded, as is RootSaveObject, so the result needs a check before use.
ISpecialOffersSO* QuarnisSpecialOfferManager::SpecialOffersSO() const {
    return SaveData::IsLoaded() ? &SaveData::OfferData()->SpecialOffers() : nullptr;
}

ASaveObjectDirty* QuarnisSpecialOfferManager::RootSaveObject() const {
    return SaveData::IsLoaded() ? SaveData::OfferData() : nullptr;
}

// The shop can be a window or a screen, so both are asked; a missing service or provider counts as
// not showing.
bool QuarnisSpecialOfferManager::IsShopShowing() {
    const WindowManager* windows = Service<WindowManager>();
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    if (windows != nullptr && provider && provider->Shop() && windows->IsWindowOpened(provider->Shop())) return true;
    const ScreenManager* screens = Service<ScreenManager>();
    const std::optional<std::string> screen = screens != nullptr ? screens->CurrentScreenID() : std::nullopt;
    return screen && *screen == ScreenIDs::SHOP_SCREEN;
}

WindowDetail::Ptr QuarnisSpecialOfferManager::DisplayOffer(const PackPtr& pack) {
    if (IsShopShowing()) return nullptr;
    return ASpecialOffersManager::DisplayOffer(pack);
}

bool QuarnisSpecialOfferManager::IsGlobalConditionMet() const {
    if (!SaveData::IsLoaded()) return false;
    const AppDataSO& app = *SaveData::AppData();
    // With the default of 15, a last room of 14 fails and 15 passes.
    return app.LastRoomEntered() >= FirstOfferAfterLevelCount &&
           app.TryGetScreensOpened(std::string(ScreenIDs::SHOP_SCREEN)) >= 1 &&
           app.TryGetScreensOpened(std::string(ScreenIDs::LEVEL_SCREEN)) > 1;
}

void QuarnisSpecialOfferManager::LogSpecialOffersData(const std::vector<float>& weights,
                                                      const std::vector<float>& successRates) {
    std::ostringstream report;
    report << "[SpecialOffers] weights and success rates:";
    const Ladder& ladder = SpecialOfferGenerators();
    // Entries pair up with the ladder by index and stop at the shorter vector: 3 weights with 2
    // rates log 2 entries. An empty slot, or one past the ladder's end, prints as a question mark.
    for (std::size_t i = 0; i < weights.size() && i < successRates.size(); ++i)
        report << ' ' << (i < ladder.size() && ladder[i] ? ladder[i]->OfferID() : std::string("?")) << '=' << weights[i]
               << '/' << successRates[i];
    engine::Log::Info(report.str(), this);
}

std::shared_ptr<QuarnisSpecialOfferRewardPack>
QuarnisSpecialOfferManager::TestSpecialOfferValidity(const PackPtr& inputReward) {
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    // Without a claimer the reward cannot be confirmed as claimable, so the pack is rebuilt below.
    if (inputReward && claimer != nullptr && claimer->CanBeFullyClaimed(inputReward->RewardInstance()))
        return AsGamePack(inputReward);
    std::shared_ptr<ISpecialOfferDefinition> definition;
    if (inputReward && TryGetOfferByID(inputReward->OfferID(), definition)) {
        PackPtr fresh = definition->CreateSpecialOfferPack();
        // The pack is made active before the save, so that the save follows the change it has to
        // record.
        SetActivePack(fresh);
        if (ASaveObjectDirty* root = RootSaveObject()) root->Save();
        return AsGamePack(fresh);
    }
    // Reached when there is no input pack or the ladder does not know its offer ID.
    return AsGamePack(ChooseNewActiveOffer());
}

} // namespace quarnis
