// What the analytics log of the shipped game says after a new player's first start played by the
// scripted player (as `--autoplay` plays it): the loading, the tutorial's rooms, then the classic run's
// start and end, in the order they happened, each with its parameters in order and of their types; and
// the new player's session-recording draw.
#include "tests/app/autoplay/AutoplayGame.h"

#include "services/analytics/AnalyticsLogImplementation.h"
#include "services/sessionrecording/ISessionRecordingManager.h"
#include "services/sessionrecording/SessionRecordingManager.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/core/Application.h"
#include "platform/sdk/sessionrecording/SessionRecording.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace quarnis::autoplay::test {
namespace QUARNIS_FILE_SCOPE {

constexpr int kSecond = 60;

using Json = nlohmann::json;
using platform::sdk::sessionrecording::SessionRecording;

// The log's lines, each read as JSON.
std::vector<Json> ReadLog() {
    const std::filesystem::path path =
        std::filesystem::path(engine::Application::PersistentDataPath()) / AnalyticsLogImplementation::kFileName;
    std::ifstream in(path);
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

// "name:type" of every parameter of the event line.
std::vector<std::string> Parameters(const Json& line) {
    std::vector<std::string> parameters;
    for (const Json& parameter : line.at("parameters"))
        parameters.push_back(parameter.at("name").get<std::string>() + ":" + parameter.at("type").get<std::string>());
    return parameters;
}

const Json* Find(const std::vector<Json>& lines, const std::string& kind, const std::string& name) {
    for (const Json& line : lines)
        if (line.at("kind") == kind && line.at("name") == name) return &line;
    return nullptr;
}

TEST(AutoplayAnalytics, ANewPlayersTutorialAndFirstRunAreLoggedInOrderWithTheirParameters) {
    // A seed under which the scripted player's first run reaches its end alive: the report of a
    // completed run is what is read here. The start-up's steps and the menus visited move the draws:
    // with the boss halfway through Magic Forest, seeds 1, 2 and 4 to 9 do, 3 does not.
    AutoplayGame::Options options;
    options.seed = 4;
    AutoplayGame game(options);
    ASSERT_TRUE(game.RunUntil([&] { return !game.Results().empty(); }, 600 * kSecond)) << "the run did not end";
    game.RunUntil([] { return false; }, kSecond);
    const std::vector<Json> lines = ReadLog();

    // The game's own events, in the order logged.
    std::vector<std::string> order;
    for (const Json& line : lines) {
        const std::string name = line.at("name").get<std::string>();
        if (line.at("kind") != "event") continue;
        if (name == "loading" || name == "tutorial" || name == "runStarted" || name == "runFinished")
            if (order.empty() || order.back() != name || name == "tutorial") order.push_back(name);
    }
    ASSERT_GE(order.size(), 4u) << ::testing::PrintToString(order);
    EXPECT_EQ(order.front(), "loading");
    EXPECT_EQ(order[order.size() - 2], "runStarted");
    EXPECT_EQ(order.back(), "runFinished");
    for (std::size_t i = 1; i + 2 < order.size(); ++i) EXPECT_EQ(order[i], "tutorial") << "entry " << i;
    EXPECT_GE(order.size(), 5u) << "no tutorial room was reported";

    const std::vector<std::pair<std::string, std::vector<std::string>>> expected{
        {"loading", {"loadingTime:int"}},
        {"tutorial", {"tutorialRoom:int", "tutorialTime:long", "tutorialDamageTaken:int"}},
        {"runStarted",
         {"runNumber:int", "gearCheck:text", "talentCheck:text", "stageWorld:int", "totalHealth:int", "totalDamage:int",
          "timeInGame:long", "gameMode:int"}},
        {"runFinished",
         {"runNumber:int",        "runResult:int",    "runStage:int",         "reward:text",     "xpTokensGained:text",
          "MaterialsGained:text", "talentCheck:text", "abilitiesPicked:text", "timeInGame:long", "stageWorld:int",
          "doubledReward:int",    "sacTaken:int",     "reviveOption:int",     "coinsGained:int", "gemsGained:int",
          "breadGained:int",      "wheelSpin:int",    "bonusWheel:int",       "damageTaken:int", "stageConfig:text",
          "gameMode:int"}},
    };
    for (const auto& [name, parameters] : expected) {
        SCOPED_TRACE(name);
        const Json* line = Find(lines, "event", name);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(Parameters(*line), parameters);
    }
    // The run's values read as what was played: the first run, finished in Magic Forest, from a new
    // player's gear.
    const Json& finished = *Find(lines, "event", "runFinished");
    const Json& started = *Find(lines, "event", "runStarted");
    EXPECT_EQ(started.at("parameters")[0].at("value"), 1);
    EXPECT_EQ(finished.at("parameters")[0].at("value"), 1);
    EXPECT_EQ(finished.at("parameters")[1].at("value"), 0) << "not Completed; timeline " << [&] {
        std::string all;
        for (const std::string& entry : game.Timeline()) all += entry + ",";
        return all;
    }();
    EXPECT_TRUE(Json::parse(started.at("parameters")[1].at("value").get<std::string>()).is_array());
    EXPECT_TRUE(Json::parse(finished.at("parameters")[19].at("value").get<std::string>()).is_array());
    // The wallet and world progress reached the user properties.
    EXPECT_NE(Find(lines, "user property", "inv_coins"), nullptr);
    std::vector<std::string> world;
    for (std::size_t i = 0; i < lines.size() && world.empty(); ++i)
        if (lines[i].at("kind") == "user property" && lines[i].at("name") == "maxWorld")
            for (std::size_t j = i; j < i + 4 && j < lines.size(); ++j) world.push_back(lines[j].at("name"));
    EXPECT_EQ(world, (std::vector<std::string>{"maxWorld", "maxStage", "maxHardWorld", "maxHardStage"}));

    // Session recording: the shipped switch is off, so the new player is drawn false and not recorded
    // until a real-money purchase.
    auto* recording = dynamic_cast<SessionRecordingManager*>(Service<ISessionRecordingManager>());
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(SaveData::AppData()->SessionRecordingEnabled(), std::optional<bool>(false));
    EXPECT_TRUE(SessionRecording::Calls().empty());
    recording->StartRecordingAfterPayment();
    EXPECT_TRUE(SessionRecording::IsRecording());
    ASSERT_NE(recording->settings, nullptr);
    EXPECT_TRUE(SessionRecording::IsSetUpWith(recording->settings->APIKey()));
    EXPECT_EQ(SaveData::AppData()->SessionRecordingEnabled(), std::optional<bool>(true));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::autoplay::test
