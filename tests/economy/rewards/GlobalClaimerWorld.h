/*
 * Puts together everything a claim test needs in one fixture constructor, so that a derived test
 * can claim at once. The four wallet claimers share a single wallet pointer, which lets a test
 * judge any form of claim by the same two amounts, saved and shown. An item leaf travels from the
 * global claimer to one of the two item claimers, which marks it as claimed and dispatches a
 * handle for it. Those two are the same class and differ only in the inventory pointer they are
 * given.
 */
#pragma once
// The world of the global claimer tests: a loaded currency service over an int "Gold" and a double
// "Essence", and a global reward claimer initialized over its global wallet with stand-in item and skill
// claimers. Items are TestLeaf "item" leaves; the normal item claimer puts them into `inventory`, the
// fake one only raises handles; skills are TestLeaf "skill" leaves.

#include "tests/economy/rewards/RewardDoubles.h"

#include "economy/currencies/CurrencyDefinitionDouble.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/rewards/FakeWalletRewardClaimer.h"
#include "economy/rewards/GlobalRewardClaimer.h"
#include "economy/rewards/IItemRewardClaimer.h"
#include "economy/rewards/IUpdateItemDisplayValue.h"
#include "economy/rewards/WalletRewardClaimer.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/IRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "core/services/DefaultGame.h"
#include "core/services/DestroyProtectionType.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "tests/persistence/StorageTest.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

// Keeps the leaf it was raised for, so a test can tell which claim a handle belongs to. Applying
// it only counts, and the Animate overloads do nothing.
class TestItemHandle : public IUpdateItemDisplayValue {
public:
    explicit TestItemHandle(std::shared_ptr<TestLeaf> leaf) : leaf(std::move(leaf)) {}
    std::shared_ptr<InventorySystem::ItemInstance> UpdatedItem() const override { return nullptr; }
    bool IsValid() const override { return true; }
    void ApplyToDisplayValue() override { ++applied; }
    void Animate(const engine::Vector3&, float) override {}
    void Animate(const engine::Transform*, float) override {}
    void Animate(const engine::Component*, float) override {}
    void Animate(const engine::SceneObject*, float) override {}
    std::shared_ptr<TestLeaf> leaf;
    int applied = 0;
};

// Grants unclaimed "item" leaves and raises a handle for each, as the item claimers do in every use.
class TestItemClaimer : public IItemRewardClaimer {
public:
    explicit TestItemClaimer(std::vector<std::shared_ptr<TestLeaf>>* inventory) : inventory(inventory) {}
    // Looks at type and tag but not at the claimed state, so a claimed item leaf still counts as
    // claimable here while TryClaim refuses it. A null reward fails the cast and gives false.
    bool IsFullyClaimable(const std::shared_ptr<IRewardInstance>& reward) override {
        auto leaf = std::dynamic_pointer_cast<TestLeaf>(reward);
        return leaf && leaf->tag == "item";
    }
    bool TryClaim(const std::shared_ptr<IRewardInstance>& reward) override {
        auto leaf = std::dynamic_pointer_cast<TestLeaf>(reward);
        // The claimed check keeps a leaf from entering the inventory twice. A refused leaf raises
        // no handle.
        if (!leaf || leaf->tag != "item" || leaf->IsClaimed()) return false;
        if (inventory != nullptr) inventory->push_back(leaf);
        // Marked before the dispatch, so a listener already sees the leaf as claimed.
        leaf->SetIsClaimed(true);
        _event.Dispatch(this, std::make_shared<TestItemHandle>(leaf));
        return true;
    }
    void Dispose() override { _event.RemoveAllListeners(); }
    SilentClaimEvent& OnSilentClaimEvent() override { return _event; }

    // Not owned. Null switches the storing off, while the mark and the handle stay the same.
    std::vector<std::shared_ptr<TestLeaf>>* inventory;

private:
    SilentClaimEvent _event;
};

class GlobalClaimerWorld : public StorageTest {
protected:
    // The member initializers further down have run before this body starts, so the definitions
    // and item claimers already exist. The order of the steps matters: ids go into the definitions
    // and the definitions into the manager before loading starts, and the wallet is fetched after
    // it.
    GlobalClaimerWorld() {
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        gold->SetUniqueID("Gold");
        essence->SetUniqueID("Essence");
        currencies = engine::SceneObject::Create("Currencies")->AddComponent<CurrencyManager>();
        currencies->_DestroyProtectionType = DestroyProtectionType::None;
        currencies->CurrencyDefinitions = {gold, essence};
        currencies->StartRoutine(currencies->LoadingRoutine());
        // Fetched without a frame step in between, so the fixture relies on loading having come
        // far enough when StartRoutine returns.
        wallet = currencies->GetGlobalWallet();
        claimer = engine::SceneObject::Create("Claimer")->AddComponent<GlobalRewardClaimer>();
        // The bool of each wallet claimer is its silent flag. The real pair goes in normal first,
        // the fake pair silent first; both arguments of a pair have the same type, so a swap would
        // compile and mix up the forms.
        claimer->Initialize(std::make_shared<WalletRewardClaimer>(wallet, false),
                            std::make_shared<WalletRewardClaimer>(wallet, true), items,
                            std::make_shared<FakeWalletRewardClaimer>(wallet, true),
                            std::make_shared<FakeWalletRewardClaimer>(wallet, false), fakeItems, skills);
    }

    bool StoreExists() const { return Exists("_CRC.dat"); }
    // The pocket's real value, as opposed to the display value below. After a silent claim of 6 on
    // an empty wallet this gives 6 and ShownGold gives 0.
    int SavedGold() const { return wallet->GetCurrencyPocket<int>(gold)->Value(); }
    int ShownGold() const { return wallet->GetCurrencyPocket<int>(gold)->DisplayValue(); }
    std::shared_ptr<CurrencyIntRewardInstance> Gold(int amount) {
        return std::make_shared<CurrencyIntRewardInstance>(gold, amount);
    }

    std::shared_ptr<CurrencyDefinitionInt> gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<CurrencyDefinitionDouble> essence = engine::Asset::CreateInstance<CurrencyDefinitionDouble>();
    // Declared ahead of `items`, whose claimer keeps the address of this vector.
    std::vector<std::shared_ptr<TestLeaf>> inventory;
    std::shared_ptr<TestItemClaimer> items = std::make_shared<TestItemClaimer>(&inventory);
    std::shared_ptr<TestItemClaimer> fakeItems = std::make_shared<TestItemClaimer>(nullptr);
    std::shared_ptr<TagClaimer> skills = std::make_shared<TagClaimer>("skill");
    CurrencyManager* currencies = nullptr;
    Wallet* wallet = nullptr;
    GlobalRewardClaimer* claimer = nullptr;
};

} // namespace quarnis::test
