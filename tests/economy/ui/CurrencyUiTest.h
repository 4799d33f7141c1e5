#pragma once
// The small world of the currency display tests: a global game object, a shown root view, an int
// "Gold" and a double "Essence" in a wallet, and a currency service over that wallet registered on
// demand. Views are made under the root with their value label.

#include "economy/currencies/CurrencySO.h"
#include "economy/currencies/Wallet.h"

#include "economy/currencies/ICurrencyManager.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "tests/economy/currencies/CurrencyWorld.h"

#include <memory>
#include <string>

namespace quarnis::test {

// The global wallet of the tests, without a store or custom wallets.
class WalletOnlyCurrencies : public ICurrencyManager {
public:
    explicit WalletOnlyCurrencies(Wallet* wallet) : _wallet(wallet) {}
    AJsonFileStorage* GetCurrencyDataStorage() override { return nullptr; }
    Wallet* GetGlobalWallet() override { return _wallet; }
    bool ContainsCustomWallet(const std::string&) override { return false; }
    Wallet* GetOrCreateCustomWallet(const std::string&) override { return nullptr; }
    bool TryGetCustomWallet(const std::string&, Wallet*& wallet) override {
        wallet = nullptr;
        return false;
    }
    bool DeleteWalletEntry(const std::string&, bool) override { return false; }

private:
    Wallet* _wallet;
};

class CurrencyUiTest : public CurrencyWorld {
protected:
    CurrencyUiTest() {
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        root = engine::SceneObject::Create("Root")->AddComponent<ParentViewBehaviour>();
    }
    // The views go before the wallet they follow.
    ~CurrencyUiTest() override { engine::World::Reset(); }

    void RegisterCurrencies() { RegisterService<ICurrencyManager>(std::make_shared<WalletOnlyCurrencies>(&wallet)); }
    void Show() { root->OnShowView(nullptr); }
    void Hide() { root->OnHideView(nullptr); }

    // A component on a new object under the root.
    template <class T>
    T* NewView(const std::string& name = "View") {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        object->GetTransform()->SetParent(root->GetTransform());
        return object->AddComponent<T>();
    }
    static engine::RichTextLabel* NewLabel() {
        return engine::SceneObject::CreateWith<engine::RectTransform>("Label")->AddComponent<engine::RichTextLabel>();
    }
    ACurrencyPocketOf<int>* GoldPocket() { return wallet.GetCurrencyPocket<int>(gold); }
    ACurrencyPocketOf<double>* EssencePocket() { return wallet.GetCurrencyPocket<double>(essence); }

    ParentViewBehaviour* root = nullptr;
    CurrencySO store;
    Wallet wallet{"Global", store.GlobalWalletData, &store, Wallet::Definitions{gold, essence}};
};

} // namespace quarnis::test
