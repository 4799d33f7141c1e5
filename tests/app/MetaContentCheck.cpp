/*
 * Loads the meta game's shipped assets one after another and gathers what is wrong with them into
 * one list instead of stopping at the first problem. Check() puts a Checker over a local list and
 * calls one method per asset. Each of these reads its file, walks the fields and hands the rewards
 * it meets to one shared reward check. ChestOffers has to run before ChestLadder, because it
 * leaves behind the generator in which the ladder's names are looked up. A format error that the
 * checker does not catch itself ends the walk, and the problems found up to then are still
 * returned.
 */
#include "tests/app/MetaContentCheck.h"

#include "meta/battlepass/BattlePassTierDefinition.h"
#include "meta/battlepass/UniversalBattlePassSeasonDefinition.h"
#include "meta/dailyrewards/DailyRewardsDefinition.h"
#include "meta/luckywheel/LuckyWheelDefinition.h"
#include "meta/luckywheel/LuckyWheelDefinitionPack.h"

#include "meta/timedchests/ChestOfferGenerator.h"
#include "meta/timedchests/TieredRewardDefinition.h"
#include "meta/timedchests/TimedChest.h"
#include "meta/timedchests/TimedChestOfferDefinition.h"

#include "runs/records/StageRewardWorldDefinition.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "view/windows/WindowDefinition.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyDefinitions.h"
#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"
#include "economy/rewards/ICurrencyRewardDefinition.h"

#include "persistence/globaldata/GlobalData.h"

#include "engine/assets/AssetFormatError.h"
#include "engine/assets/Resources.h"
#include "engine/templates/Template.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <utility>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Problems = std::vector<ContentProblem>;

// Builds the path of a list element. Calls can be chained: At(At("segmentDefinitions", 1) +
// ".rewards", 0) gives "segmentDefinitions[1].rewards[0]".
std::string At(const std::string& field, std::size_t index) { return field + "[" + std::to_string(index) + "]"; }

// Carries the state of one pass: the caller's problem list, to which the checks append, and the
// chest offer generator shared by the two chest checks. The public checks return nothing, so a
// caller learns the outcome only from the list.
class Checker {
public:
    explicit Checker(Problems& problems) : _problems(problems) {}

    // Checks in two steps, first the definition and then the template it names. An empty path is
    // reported on its own, so the template lookup only runs with a path to look for.
    void Window(const std::string& path) {
        const auto definition = Load<WindowDefinition>(path);
        if (!definition) return;
        if (definition->ResourcePath.empty()) {
            Add(path, "ResourcePath", "the window has no template");
            return;
        }
        // A template that does not parse is reported under the window that names it, with the
        // template's own file in the message. Uncaught, the error would reach Check() and end the
        // walk before the other assets were read.
        try {
            if (!engine::Resources::Load<engine::Template>(definition->ResourcePath))
                Add(path, "ResourcePath", "no template at '" + definition->ResourcePath + "'");
        } catch (const engine::AssetFormatError& error) {
            Add(path, "ResourcePath", "'" + error.File() + "': " + error.what());
        }
    }

    // Goes on after each problem, so one pass reports all the wrong fields of the season. With no
    // tiers the loop does not run, but the bonus bank is still checked.
    void Season(const std::string& path) {
        const auto season = Load<UniversalBattlePassSeasonDefinition>(path);
        if (!season) return;
        const UniversalRemoteBattlePassSeasonDefinition& definition = season->definition;
        if (definition.duration.timeSpan.Ticks() <= 0) Add(path, "definition.duration", "the season has no length");
        if (definition.tierDefinitions.empty()) Add(path, "definition.tierDefinitions", "the season has no tiers");
        for (std::size_t i = 0; i < definition.tierDefinitions.size(); ++i) {
            const BattlePassTierDefinition& tier = definition.tierDefinitions[i];
            const std::string at = At("definition.tierDefinitions", i);
            // Tiers count from 1 while the list counts from 0, so the element at index 1 must be
            // tier 2. A tier 4 found there is reported as "tier 4 at place 2", which also brings
            // out gaps, duplicates and swapped entries.
            if (tier.tier != static_cast<int>(i) + 1)
                Add(path, at + ".tier", "tier " + std::to_string(tier.tier) + " at place " + std::to_string(i + 1));
            if (tier.requiredKilledEnemies <= 0) Add(path, at + ".requiredKilledEnemies", "the tier needs no kills");
            // Both reward tracks are required: a tier without a pass reward is reported just like
            // one without a free reward.
            Reward(tier.freeReward, path, at + ".freeReward");
            Reward(tier.passReward, path, at + ".passReward");
        }
        if (definition.bonusBankRequiredKilledEnemies <= 0)
            Add(path, "definition.bonusBankRequiredKilledEnemies", "a bonus tier needs no kills");
    }

    // The index in a reported path counts from 0, so a problem with the first day reads
    // "dailyRewards[0]".
    void DailyRewards(const std::string& path) {
        const auto days = Load<DailyRewardsDefinition>(path);
        if (!days) return;
        if (days->dailyRewards.empty()) Add(path, "dailyRewards", "no day has a reward");
        for (std::size_t i = 0; i < days->dailyRewards.size(); ++i)
            Reward(days->dailyRewards[i], path, At("dailyRewards", i));
    }

    void StageRewards(const std::string& path) {
        const auto stages = Load<StageRewardWorldDefinition>(path);
        if (!stages) return;
        for (std::size_t i = 0; i < stages->definitions.size(); ++i)
            Reward(stages->definitions[i].Reward, path, At("definitions", i) + ".Reward");
    }

    // Checks both wheels of a pack. A missing wheel is a problem of the pack's file, while a
    // problem inside a wheel is reported under the wheel's own path, where it has to be corrected.
    void WheelPack(const std::string& path) {
        const auto pack = Load<LuckyWheelDefinitionPack>(path);
        if (!pack) return;
        // Pairs each field name with a pointer to the pack's member, so one loop body serves both
        // wheels and the name in the report matches the field. The pointers stay valid because
        // pack lives until the method returns.
        for (const auto& [field, wheel] : {std::pair<std::string, const std::shared_ptr<LuckyWheelDefinition>*>{
                                               "freeWheelDefinition", &pack->freeWheelDefinition},
                                           {"adWheelDefinition", &pack->adWheelDefinition}}) {
            if (!*wheel) {
                Add(path, field, "the pack names no wheel");
                continue;
            }
            const std::string& file = (*wheel)->Path();
            const std::vector<SegmentDefinition>& segments = (*wheel)->segmentDefinitions;
            if (segments.empty()) Add(file, "segmentDefinitions", "the wheel has no segments");
            for (std::size_t s = 0; s < segments.size(); ++s) {
                const std::string at = At("segmentDefinitions", s);
                if (segments[s].rewards.empty()) Add(file, at + ".rewards", "the segment has no reward");
                // A segment may hold several rewards and each is checked, so the path carries two
                // indices, as in "segmentDefinitions[2].rewards[0]._reward".
                for (std::size_t r = 0; r < segments[s].rewards.size(); ++r)
                    Reward(segments[s].rewards[r]._reward, file, At(at + ".rewards", r) + "._reward");
            }
        }
    }

    // Every chest offer has a chest whose table holds only world tier ids or the empty id, an entry for
    // each normal world's tier, each paying a reward, a price in a known currency and an unlock time.
    void ChestOffers(const std::string& path) {
        const auto generator = Load<ChestOfferGenerator>(path);
        if (!generator) return;
        // Kept for ChestLadder, which looks its offer names up here. If the generator did not
        // load, the method has already returned and an earlier generator, if there was one, stays
        // in place.
        _chestOffers = generator;
        // Two sets with different jobs: tiers holds the ids a table may use, from all worlds plus
        // the empty id, and normalTiers holds the ids a table must cover. Without a worlds
        // definition nothing is required, and only the empty id is accepted.
        std::set<std::string> tiers = {""};
        std::set<std::string> normalTiers;
        if (const auto worlds = GameWorldsDefinition::Instance()) {
            for (const auto& world : worlds->AllWorlds())
                if (world) tiers.insert(world->WorldTierId());
            for (const auto& world : worlds->NormalWorlds())
                if (world) normalTiers.insert(world->WorldTierId());
        }
        const auto& offers = generator->ChestOffers();
        if (offers.empty()) Add(path, "chestOffers", "no chest is offered");
        for (std::size_t i = 0; i < offers.size(); ++i) {
            const std::string at = At("chestOffers", i);
            const std::shared_ptr<TimedChestOfferDefinition>& offer = offers[i];
            // A null offer has no fields to look at, so the loop moves on to the next one.
            if (!offer) {
                Add(path, at, "names no offer");
                continue;
            }
            // Price and unlock time are checked before the chest, so an offer that names no chest
            // still gets its other problems reported.
            if (offer->UnlockTime <= 0) Add(path, at + ".UnlockTime", "the chest unlocks at once");
            if (!offer->Price || !Known(offer->Price->CurrencyDefinition()))
                Add(path, at + ".Price", "the chest has no price in one of the game's currencies");
            if (!offer->ChestDefinition) {
                Add(path, at + ".ChestDefinition", "the offer names no chest");
                continue;
            }
            // From here on problems belong to the chest's own file rather than to the offer list,
            // so the reported path starts at the chest's fields.
            const std::string& chest = offer->ChestDefinition->Path();
            // The cast gives null both for an absent drop definition and for one of another kind,
            // so the test below covers these two cases and an empty table with one message.
            const auto* table =
                dynamic_cast<const TieredRewardDefinition*>(offer->ChestDefinition->ChestDropDefinition.get());
            if (table == nullptr || table->RewardDefinitions.empty()) {
                Add(chest, "ChestDropDefinition", "the chest has no tier table");
                continue;
            }
            // Starts as a copy of the required tiers, and each table entry strikes its id out.
            // With normal tiers A and B and a table for A and the empty id, B is left over and
            // reported. The copy is made per offer, so one chest's entries cannot cover for
            // another's.
            std::set<std::string> missing = normalTiers;
            for (std::size_t t = 0; t < table->RewardDefinitions.size(); ++t) {
                const TieredRewardItem& item = table->RewardDefinitions[t];
                const std::string place = At("ChestDropDefinition.RewardDefinitions", t);
                if (tiers.count(item.id) == 0) Add(chest, place + ".id", "'" + item.id + "' is no world tier id");
                // Erasing an id that is not in the set does nothing, so duplicates, the empty id
                // and tiers of other worlds need no special case.
                missing.erase(item.id);
                Reward(item.reward, chest, place + ".reward");
            }
            // The chest is opened for the highest normal world reached: a tier without an entry keeps it shut.
            for (const std::string& tier : missing)
                Add(chest, "ChestDropDefinition.RewardDefinitions", "no entry for the world tier '" + tier + "'");
        }
    }

    // The timed chest service's ladder and both percentage tables name chest offers of the last
    // generator read, and each table is filled.
    void ChestLadder(const std::string& path) {
        // The path is given without its extension, as for the other assets, but the file is read
        // here as plain JSON, so the names are seen as written and no service is created.
        const std::filesystem::path file = engine::Resources::AssetsRoot() / (path + ".json");
        std::ifstream in(file);
        // With exceptions switched off, malformed or absent input gives a discarded value instead
        // of a throw, and the next test turns that into a problem.
        const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
        if (!in || data.is_discarded()) {
            Add(path, "", "the file cannot be read");
            return;
        }
        // Points into data, which is const and lives until the method returns. The search runs
        // through the whole list, so if several components had this type the last one would be
        // checked, and at names that same component.
        const nlohmann::json* manager = nullptr;
        std::string at;
        const nlohmann::json& components = data["root"]["components"];
        for (std::size_t i = 0; components.is_array() && i < components.size(); ++i)
            if (components[i].value("$type", "") == "Quarnis.TimedChestsManager") {
                manager = &components[i];
                at = At("root.components", i);
            }
        // Without the service there are no fields to read, so this is the only problem reported
        // for the file.
        if (manager == nullptr) {
            Add(path, "root.components", "no timed chest service");
            return;
        }
        // A key that is absent reads as an empty name and still goes through the lookup, so a
        // ladder field left out is not passed over.
        for (const char* field : {"NoviceSupplyOffer", "SmallSupplyOffer", "MediumSupplyOffer", "LargeSupplyOffer"})
            ChestOfferID(manager->value(field, ""), path, at + "." + field);
        for (const char* field : {"ChestWithDropChances", "ChestWithDropChancesWithoutLarge"}) {
            // An absent table takes the empty array as its default and is reported as empty. A
            // value that is no array gets the same message, and the loop condition then keeps it
            // from being indexed.
            const nlohmann::json table = manager->value(field, nlohmann::json::array());
            if (!table.is_array() || table.empty()) Add(path, at + "." + field, "the table is empty");
            for (std::size_t i = 0; table.is_array() && i < table.size(); ++i)
                ChestOfferID(table[i].value("offerName", ""), path, At(at + "." + field, i) + ".offerName");
        }
    }

private:
    // Without a generator no name can be resolved, so each name is reported rather than silently
    // accepted.
    void ChestOfferID(const std::string& id, const std::string& file, const std::string& field) {
        if (!_chestOffers || !_chestOffers->GetChestOffer(id)) Add(file, field, "'" + id + "' is no chest offer");
    }

    // Looks the currency up by its save id in the game's currency list. A null currency or a
    // missing list counts as unknown, so the caller needs no null checks of its own; found only
    // receives the result and is dropped.
    static bool Known(const std::shared_ptr<ABaseCurrencyDefinition>& currency) {
        const std::shared_ptr<CurrencyDefinitions> known = GlobalData::Get<CurrencyDefinitions>();
        std::shared_ptr<ABaseCurrencyDefinition> found;
        return currency && known && known->TryGetDefinition(currency->SaveID(), found);
    }

    void Add(std::string file, std::string field, std::string message) {
        _problems.push_back({std::move(file), std::move(field), std::move(message)});
    }

    // Returns the asset as a T, or null after adding a problem, so callers can simply return on
    // null. An empty field means the whole file, and "$type" means the file loaded but holds
    // another kind of asset.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        try {
            const std::shared_ptr<engine::Asset> asset = engine::Resources::Load(path);
            if (!asset) {
                Add(path, "", "no such file");
                return nullptr;
            }
            auto typed = std::dynamic_pointer_cast<T>(asset);
            if (!typed) Add(path, "$type", "not the kind of asset this place needs");
            return typed;
        } catch (const engine::AssetFormatError& error) {
            // Takes file and field from the error rather than from path, because the error itself
            // knows where reading failed.
            _problems.push_back({error.File(), error.Field(), error.what()});
            return nullptr;
        }
    }

    // The reward makes an instance, and a currency it pays is one of the game's currencies.
    void Reward(const std::shared_ptr<IRewardDefinition>& reward, const std::string& file, const std::string& field) {
        // Adds at most one problem per reward: each failed test returns, so a reward with a bad
        // currency is not also asked for an instance.
        if (!reward) {
            Add(file, field, "names no reward");
            return;
        }
        // Only rewards that pay a currency pass this cast; the others go straight on to the
        // instance test.
        if (const auto* currency = dynamic_cast<const ICurrencyRewardDefinition*>(reward.get())) {
            const std::shared_ptr<ABaseCurrencyDefinition>& paid = currency->CurrencyDefinition();
            const std::shared_ptr<CurrencyDefinitions> known = GlobalData::Get<CurrencyDefinitions>();
            std::shared_ptr<ABaseCurrencyDefinition> found;
            if (!paid) {
                Add(file, field + "._currencyDefinition", "the reward pays no currency");
                return;
            }
            // Here a missing currency list makes every currency unknown. The message names the
            // currency's asset path, while the lookup itself goes by save id.
            if (!known || !known->TryGetDefinition(paid->SaveID(), found)) {
                Add(file, field + "._currencyDefinition", "'" + paid->Path() + "' is not one of the game's currencies");
                return;
            }
        }
        if (!reward->CreateReward(true)) Add(file, field, "the reward makes no instance");
    }

    // Refers to the list that Check() owns, so that list has to outlive the checker.
    Problems& _problems;
    // Null until ChestOffers has read a generator.
    std::shared_ptr<ChestOfferGenerator> _chestOffers;
};

} // namespace QUARNIS_FILE_SCOPE

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid for callers that keep it.
const std::vector<std::string>& MetaContentCheck::Windows() {
    static const std::vector<std::string> paths = {
        "Windows/Definitions/BattlePass",         "Windows/Definitions/BattlePassUnlockPopup",
        "Windows/Definitions/BattlePassSkipTier", "Windows/Definitions/DailyRewards",
        "Windows/Definitions/OfflineEarnings",    "Windows/Definitions/StageRewards",
        "Windows/Definitions/FloatingSpirit",     "Windows/Definitions/LuckyWheel",
        "Windows/Definitions/SpecialOffer",       "Windows/Definitions/ClaimWindow",
        "Windows/Definitions/TimedChestConfirm",  "Windows/Definitions/Shop"};
    return paths;
}

std::vector<ContentProblem> MetaContentCheck::Check() {
    // Declared outside the try block so that the problems already collected survive an exception
    // and are returned with it.
    std::vector<ContentProblem> problems;
    QUARNIS_FILE_SCOPE::Checker checker(problems);
    try {
        for (const std::string& window : Windows()) checker.Window(window);
        checker.Season("BattlePass/UniversalSeason");
        checker.DailyRewards("DailyRewards/DailyRewardsDefinition");
        checker.StageRewards("StageRewards/MagicForest");
        checker.WheelPack("LuckyWheels/StartingPack");
        checker.WheelPack("LuckyWheels/BossPack");
        // Must stay ahead of ChestLadder: in the other order no generator would be set and all the
        // names of the ladder would be reported.
        checker.ChestOffers("Offers/ChestOffers");
        checker.ChestLadder("Managers/TimedChests");
    } catch (const engine::AssetFormatError& error) {
        // Found while the global data loads what it holds: the rest cannot be read.
        problems.push_back({error.File(), error.Field(), error.what()});
    }
    return problems;
}

} // namespace quarnis::test
