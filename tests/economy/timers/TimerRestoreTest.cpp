// The cloud backup and restore of the economy's own stores: a timer running on one device and the
// wallet come back on the other, each to its own store.

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/CurrencyManager.h"

#include "persistence/backend/BackendMigrationManager.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/storage/DirtyFlag.h"

#include "tests/economy/timers/TimerTest.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class TimerRestore : public TimerTest {
protected:
    TimerRestore() {
        gold->SetUniqueID("Gold");
        gold->InitialAmount = 100;
    }
    CurrencyManager* StartCurrencies() {
        currencies = engine::SceneObject::Create("Currencies")->AddComponent<CurrencyManager>();
        currencies->_DestroyProtectionType = DestroyProtectionType::None;
        currencies->CurrencyDefinitions = {gold};
        currencies->StartRoutine(currencies->LoadingRoutine());
        return currencies;
    }
    // The app closed (or rebooted after the restore) and opened again over the same files.
    void RestartBoth() {
        engine::Object::DestroyImmediate(currencies->GetSceneObject());
        Restart();
        StartCurrencies();
    }
    // What the backend hands back for the backup: every piece, and a record under each bare save id.
    static UserDataRecords BackedUp() {
        UserDataRecords records;
        for (const BackendMigrationManager::PieceRecords& piece : BackendMigrationManager::BackupPieces()) {
            for (const auto& [key, value] : piece) {
                records[key] = UserDataRecord{value};
                records[key.substr(key.find('*') + 1)] = UserDataRecord{"id"};
            }
        }
        return records;
    }

    std::shared_ptr<CurrencyDefinitionInt> gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    CurrencyManager* currencies = nullptr;
};

TEST_F(TimerRestore, ARunningTimerAndTheWalletComeBackOnTheOtherDevice) {
    // This device: a chest timer of two hours, half an hour gone, and 5 gold more than at start.
    NewService();
    StartCurrencies();
    service->CreateTimer("chest", TimeSpan::FromHours(2));
    ASSERT_TRUE(currencies->AddCurrency<int>(gold, 5, DirtyFlag::Immediate));
    clock->Advance(TimeSpan::FromMinutes(30));
    driver.Step();
    const UserDataRecords records = BackedUp();
    ASSERT_EQ(records.count("0*euza"), 1u);

    // The other device: nothing on its disk.
    engine::Object::DestroyImmediate(currencies->GetSceneObject());
    engine::Object::DestroyImmediate(service->GetSceneObject());
    std::filesystem::remove(folder / kStoreFile);
    std::filesystem::remove(folder / "_CRC.dat");
    NewService();
    StartCurrencies();
    ASSERT_EQ(service->GetTimerInfo("chest"), nullptr);

    ASSERT_EQ(SaveData::CheckExternalData(records), std::nullopt);
    ASSERT_TRUE(SaveData::LoadExternalData(records));
    RestartBoth();
    ASSERT_NE(service->GetTimerInfo("chest"), nullptr);
    EXPECT_EQ(Remaining("chest"), Ticks(TimeSpan::FromMinutes(90)));
    EXPECT_EQ(currencies->GetCurrencyPocket<int>(gold)->Value(), 105);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
