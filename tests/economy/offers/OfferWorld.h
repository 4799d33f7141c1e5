/*
 * Supplies the shared setup for offer tests: a fixture with two currencies and short builders for
 * amounts, rewards and offers, plus a stand-alone window service double. The builders feed one
 * another, so a real-money or virtual offer gets its reward from the same gem helper, and the
 * fixture's two currency objects are shared by everything built in one test. The window double is
 * not part of the fixture; a test creates it, passes it to the code under test and then reads its
 * list of openings.
 */
#pragma once
// The world of the offer tests: an int "Gem" and "Gold" currency, offers that give gems, and a window
// service that records what it is asked to open.

#include "economy/offers/IAPOfferDefinition.h"
#include "economy/offers/VirtualCurrencyOfferDefinition.h"

#include "economy/rewards/CurrencyIntRewardDefinition.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/ICurrencyAmount.h"

#include "view/behaviours/ObjectValue.h"
#include "view/windows/IWindowManager.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowState.h"

#include "base/signals/Signal.h"
#include "engine/assets/Asset.h"
#include "tests/engine/EngineTest.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {

// Records every window opened on the root; opens nothing (with giveRecords, answers a bare record).
class RecordingWindows : public IWindowManager {
public:
    struct Opened {
        DefinitionPtr definition;
        ObjectValue context;
    };
    // Entries are appended in call order and not cleared by this class, so a test that acts twice
    // sees both openings.
    std::vector<Opened> opened;
    // Off by default, so callers meet a null record, as if no window had opened. Turn it on for
    // code that needs a record back.
    bool giveRecords = false;

    base::signals::Signal<WindowEventType, RecordPtr>& WindowEventSignal() override { return _signal; }
    RecordPtr GetOpenedWindow(int) const override { return nullptr; }
    // Each close call answers false, as nothing is ever open here, and leaves no trace in the
    // list.
    bool CloseWindow(const std::string&, const ObjectValue&) override { return false; }
    bool CloseWindow(const DefinitionPtr&, const ObjectValue&) override { return false; }
    bool CloseWindow(const RecordPtr&, const ObjectValue&) override { return false; }
    bool CloseWindowImmediately(const std::string&) override { return false; }
    bool CloseWindowImmediately(const DefinitionPtr&) override { return false; }
    bool CloseWindowImmediately(const RecordPtr&) override { return false; }
    DefinitionPtr GetWindowDefinitionFromID(const std::string&) const override { return nullptr; }
    RecordPtr OpenWindowOnRoot(const DefinitionPtr& definition, const ObjectValue& context,
                               const WindowDetail::ClosedCallback&, const WindowDetail::RecordCallback&) override {
        // The request is noted before the answer is chosen, so it is recorded even when the caller
        // gets null. The two callbacks are ignored: they are neither stored nor called, so code
        // waiting for a window to close is not resumed.
        opened.push_back({definition, context});
        return giveRecords ? std::make_shared<WindowDetail>() : nullptr;
    }
    // Both non-root overloads answer null and record nothing. Code that opens a window this way
    // leaves the list empty, whatever giveRecords says.
    RecordPtr OpenWindow(const DefinitionPtr&, BaseWindowController*, const ObjectValue&,
                         const WindowDetail::ClosedCallback&, const WindowDetail::RecordCallback&) override {
        return nullptr;
    }
    RecordPtr OpenWindow(const DefinitionPtr&, const RecordPtr&, const ObjectValue&,
                         const WindowDetail::ClosedCallback&, const WindowDetail::RecordCallback&) override {
        return nullptr;
    }

private:
    base::signals::Signal<WindowEventType, RecordPtr> _signal;
};

class OfferWorld : public engine::test::EngineTest {
protected:
    // The currency members are declared further down but are initialised before this body runs, so
    // both pointers are valid here. The IDs are what tells the currencies apart in written JSON.
    OfferWorld() {
        gems->SetUniqueID("Gem");
        gold->SetUniqueID("Gold");
    }

    std::shared_ptr<ICurrencyAmount> Need(int amount) const {
        return std::make_shared<CurrencyAmountInt>(gems, amount);
    }
    std::shared_ptr<CurrencyIntRewardDefinition> Gems(int amount) const {
        return std::make_shared<CurrencyIntRewardDefinition>(gems, amount);
    }
    std::shared_ptr<IAPOfferDefinition> RealOffer(const std::string& id, int gemAmount) const {
        return std::make_shared<IAPOfferDefinition>(id, Gems(gemAmount));
    }
    std::shared_ptr<VirtualCurrencyOfferDefinition> VirtualOffer(const std::string& id, int gemAmount) const {
        // The price is fixed at 50 Gold; the number passed in sets only the gems the offer gives.
        return std::make_shared<VirtualCurrencyOfferDefinition>(id, std::make_shared<CurrencyAmountInt>(gold, 50),
                                                                Gems(gemAmount));
    }

    // Members are built after the base class, so the engine test base is in place before these
    // assets are created.
    std::shared_ptr<CurrencyDefinitionInt> gems = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<CurrencyDefinitionInt> gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
};

} // namespace quarnis::test
