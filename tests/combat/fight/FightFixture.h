#pragma once
// A fight of the combat fixtures' room, under a log capture: the fight's tests read what it logged.

#include "tests/combat/support/FightHarness.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {

class FightFixture : public ::testing::Test {
protected:
    static FightHarness::Options RoomOptions() {
        FightHarness::Options options;
        options.fixtures = std::string(QUARNIS_TEST_FIXTURES) + "/combat/fight";
        options.seed = 1;
        return options;
    }

    // What was logged at warning level or above, one line each.
    std::string Warnings() const {
        std::string warnings;
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.level >= engine::LogLevel::Warning) warnings += entry.message + "\n";
        return warnings;
    }

    engine::LogCapture log;
};

} // namespace quarnis::test
