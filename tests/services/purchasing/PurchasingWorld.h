#pragma once
// The world of the purchasing tests: a fresh data folder, the global game object, the store stand-in
// over the fixture catalogue ("gems_small", "starter_pack" and "stray", which no listener knows), and a
// purchasing service whose listener grants "gems_small" and "starter_pack" through counting resolvers.
// A recorder writes the service's signals in the order they come.

#include "services/purchasing/APurchaseRewardResolver.h"
#include "services/purchasing/IAPManager.h"
#include "services/purchasing/PurchaseListener.h"

#include "platform/sdk/store/Store.h"

#include "tests/persistence/StorageTest.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

// Grants when told to, and counts what it hears.
class CountingResolver : public APurchaseRewardResolver {
public:
    bool grant = true;
    int initiated = 0, completed = 0, granted = 0, failed = 0;

    void OnPurchaseInitiated(const std::string&) override { ++initiated; }
    bool OnPurchaseComplete(StoreProduct*) override {
        ++completed;
        if (grant) ++granted;
        return grant;
    }
    void OnPurchaseFailed(StoreProduct*) override { ++failed; }
};

// The service's signals as text: "initiating id", "state", "result id true Unknown", "claimed id".
struct SignalLog {
    std::vector<std::string> entries;

    void Listen(IAPManager& manager) {
        manager.OnStateChange().AddListener(base::signals::Signal<>::Callback::Bind(this, &SignalLog::State));
        manager.OnInitiatingPurchase().AddListener(
            base::signals::Signal<std::string>::Callback::Bind(this, &SignalLog::Initiating));
        manager.OnPurchaseResult().AddListener(
            IPurchasingManager::ResultSignal::Callback::Bind(this, &SignalLog::Result));
        manager.OnPurchaseClaimed().AddListener(
            base::signals::Signal<StoreProduct*>::Callback::Bind(this, &SignalLog::Claimed));
    }
    void State() { entries.push_back("state"); }
    void Initiating(std::string id) { entries.push_back("initiating " + id); }
    void Result(StoreProduct* product, bool success, PurchaseFailureReason reason) {
        entries.push_back("result " + product->ID() + (success ? " true " : " false ") +
                          platform::sdk::store::PurchaseFailureReasonName(reason));
    }
    void Claimed(StoreProduct* product) { entries.push_back("claimed " + product->ID()); }
};

class PurchasingWorld : public StorageTest {
protected:
    PurchasingWorld() { Boot(); }

    // A launch: the game object, the service and its listener; the store answers at the next tick.
    void Boot(bool initialize = true) {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/services/purchasing");
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        engine::SceneObject* object = engine::SceneObject::Create("Purchasing");
        engine::ConstructionBatch batch;
        listener = AddListener(object);
        manager = object->AddComponent<IAPManager>();
        manager->_DestroyProtectionType = DestroyProtectionType::None;
        manager->InitializeOnCreate = initialize;
        manager->PurchaseListeners = {listener};
        signals = SignalLog{};
        signals.Listen(*manager);
    }
    // A world reset keeps the data folder, as a restart of the app does; the new launch's resolvers grant.
    void Restart() {
        engine::World::Reset();
        engine::Application::SetPersistentDataPath(folder.string());
        scene = engine::Scenes::CreateScene("Test");
        gems = engine::Asset::CreateInstance<CountingResolver>();
        starter = engine::Asset::CreateInstance<CountingResolver>();
        Boot();
    }
    template <class TListener = PurchaseListener>
    TListener* AddListener(engine::SceneObject* object) {
        auto* added = object->AddComponent<TListener>();
        added->PurchaseDefinitions = {{{"gems_small"}, gems}, {{"starter_pack"}, starter}};
        return added;
    }
    // Delivers what the store has due.
    static void Tick() { platform::sdk::store::Store::Tick(); }
    void Initialized() {
        Tick();
        signals.entries.clear();
    }
    static void Script(const platform::sdk::store::StoreScript& script) {
        platform::sdk::store::Store::SetScript(script);
    }

    std::shared_ptr<CountingResolver> gems = engine::Asset::CreateInstance<CountingResolver>();
    std::shared_ptr<CountingResolver> starter = engine::Asset::CreateInstance<CountingResolver>();
    PurchaseListener* listener = nullptr;
    IAPManager* manager = nullptr;
    SignalLog signals;
};

} // namespace quarnis::test
