#include "persistence/savedata/SaveData.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The meta game links every subsystem that owns a save object: no slot holds a placeholder.
TEST_F(SaveDataTest, WithEverySubsystemLinkedEverySlotHoldsItsOwnSaveObject) {
    LoadAll();
    for (std::size_t i = 0; i < SaveData::kStorageCount; ++i) {
        const auto slot = static_cast<SaveData::Slot>(i);
        EXPECT_FALSE(SaveData::StorageAt(slot).IsPlaceholder()) << SaveData::SaveIdOf(slot);
        EXPECT_TRUE(Exists(std::string(SaveData::SaveIdOf(slot)) + ".dat"));
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
