/*
 * Tests the service that regenerates currency pockets over time. Its loading routine builds the
 * wallet, whose pockets register with the service, and a loop in the driven frames then asks the
 * registered pockets to regenerate. Two clocks are involved: the frame driver moves the loop,
 * while the fixture's clock decides how much has regenerated, so tests advance them separately.
 */
#include "economy/currencies/CurrencyManagerRegen.h"
#include "economy/currencies/CurrencyPocketRegenInt.h"
#include "economy/currencies/ICurrencyPocketRegen.h"

#include "economy/currencies/ICurrencyManager.h"

#include "persistence/storage/AJsonFileStorage.h"
#include "persistence/storage/DirtyFlag.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/economy/currencies/RegenWorld.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Writes its name into a shared log each time it is asked.
class LoggingPocket : public ICurrencyPocketRegen {
public:
    // The log is held by reference and shared between pockets, so the order of the letters shows
    // the order of the calls.
    LoggingPocket(std::string name, std::string& log) : _name(std::move(name)), _log(log) {}
    bool TryRegenerate() override {
        _log += _name;
        return false;
    }
    bool IsDisposed() const override { return disposed; }
    bool disposed = false;

private:
    std::string _name;
    std::string& _log;
};

class RegenService : public RegenWorld {
protected:
    RegenService() { driver.SetFrameTime(0.05f); }
    // The time scale is global, so a test that stops at zero would otherwise freeze the loops of
    // the tests after it.
    ~RegenService() override { engine::Time::SetTimeScale(1.0f); }

    CurrencyManagerRegen* Start() {
        CurrencyManagerRegen* currencies =
            engine::SceneObject::Create("Currencies")->AddComponent<CurrencyManagerRegen>();
        // Set before loading starts, and without protection so that Stop can destroy the object.
        currencies->_DestroyProtectionType = DestroyProtectionType::None;
        currencies->CurrencyDefinitions = {energy};
        currencies->StartRoutine(currencies->LoadingRoutine());
        return currencies;
    }
    static void Stop(CurrencyManagerRegen* currencies) {
        engine::Object::DestroyImmediate(currencies->GetSceneObject());
    }
    CurrencyPocketRegenInt* Energy(CurrencyManagerRegen* currencies) const {
        return dynamic_cast<CurrencyPocketRegenInt*>(currencies->GetCurrencyPocket(energy));
    }
    void StepSeconds(float seconds) {
        // The small margin absorbs float error in the sum: one second at 0.05 per frame is 20
        // steps, and not 21 when the sum lands just below 1.
        for (float t = 0.0f; t < seconds - 0.001f; t += driver.FrameTime()) driver.Step();
    }
};

TEST_F(RegenService, PocketsAreAskedInRegistrationOrderEveryFifthOfASecondAndNotAtTimeScaleZero) {
    CurrencyManagerRegen* currencies = Start();
    std::string log;
    auto first = std::make_shared<LoggingPocket>("A", log);
    auto second = std::make_shared<LoggingPocket>("B", log);
    const std::size_t walletPockets = currencies->RegisteredCurrencyCount();
    currencies->RegisterCurrency(first);
    currencies->RegisterCurrency(second);
    StepSeconds(1.0f);
    // A round every 0.2 seconds gives five in one second, each asking A before B.
    EXPECT_EQ(log, "ABABABABAB");
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(log, "ABABABABAB");
    engine::Time::SetTimeScale(1.0f);
    second->disposed = true;
    StepSeconds(0.4f);
    // Two more rounds ran, but B was disposed: it is no longer asked and has left the registered
    // count.
    EXPECT_EQ(log, "ABABABABABAA");
    EXPECT_EQ(currencies->RegisteredCurrencyCount(), walletPockets + 1);
}

TEST_F(RegenService, TheWalletsPocketsRegisterWhenTheServiceDoesAndLeaveWhenTheWalletIsDisposed) {
    CurrencyManagerRegen* currencies = Start();
    EXPECT_EQ(currencies->RegisteredCurrencyCount(), 1u);
    // This copy keeps the pocket object alive after the wallet lets go of it, so its state can
    // still be read.
    std::shared_ptr<ACurrencyPocket> kept = currencies->GetGlobalWallet()->CurrencyPockets().front();
    currencies->GetGlobalWallet()->Dispose();
    EXPECT_EQ(currencies->RegisteredCurrencyCount(), 0u);
    clock->Advance(TimeSpan::FromDays(1));
    StepSeconds(0.4f);
    EXPECT_TRUE(static_cast<CurrencyPocketRegenInt*>(kept.get())->IsDisposed());
}

TEST_F(RegenService, ASpendRegeneratesThroughTheLoopAndIsSavedAsARegeneratingPocket) {
    CurrencyManagerRegen* currencies = Start();
    ASSERT_TRUE(currencies->SpendCurrency<int>(energy, 3, DirtyFlag::Manual));
    StepSeconds(0.4f);
    // Energy starts at 10, so 7 are left and one interval has to pass before the next unit. The
    // frames stepped above did not move the clock.
    const DateTime next = Now() + Interval();
    EXPECT_EQ(Energy(currencies)->NextRegenTime(), next);
    const std::string text = currencies->GetCurrencyDataStorage()->ExternalSaveData(true);
    const std::string saved = R"({"$type":"_CRInt","id":"EnergyRegen","V":)" +
                              std::to_string(SInt(7).ProtectedValue()) + R"(,"i":)" +
                              std::to_string(SInt(10).ProtectedValue()) + R"(,"r":)" +
                              std::to_string(SLong(EpochMs(next)).ProtectedValue()) + "}";
    EXPECT_NE(text.find(saved), std::string::npos) << text;

    clock->Advance(Interval());
    StepSeconds(0.2f);
    EXPECT_EQ(Energy(currencies)->Value(), 8);
    EXPECT_EQ(Energy(currencies)->DisplayValue(), 8);
}

TEST_F(RegenService, ARestartCatchesUpOnTheTimeTheAppWasClosed) {
    CurrencyManagerRegen* first = Start();
    first->SpendCurrency<int>(energy, 6, DirtyFlag::Immediate);
    StepSeconds(0.2f);
    first->GetCurrencyDataStorage()->Save();
    Stop(first);
    clock->Advance(TimeSpan::FromMinutes(150));
    CurrencyManagerRegen* second = Start();
    driver.Step();
    // 10 - 6 leaves 4, and the 150 minutes without a service brought back two units.
    EXPECT_EQ(Energy(second)->Value(), 6);
    EXPECT_EQ(second->RegisteredCurrencyCount(), 1u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
