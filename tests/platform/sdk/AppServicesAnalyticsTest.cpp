/*
 * Checks that analytics calls are kept in the order made, with the value types they were given.
 * One test logs through the different LogEvent forms, compares the text of the whole record, and
 * then looks into the stored entries for what text alone does not settle. The record is shared
 * static state that World::Reset empties.
 */
#include "platform/sdk/appservices/AppServicesAnalytics.h"

#include "engine/core/World.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace app_services_analytics_test {

using platform::sdk::appservices::AppServicesAnalytics;

class AppServicesAnalyticsTest : public engine::test::EngineTest {};

TEST_F(AppServicesAnalyticsTest, EveryCallIsRecordedInOrderWithTheTypesItWasGiven) {
    AppServicesAnalytics::LogEvent("start");
    // The same number goes in at two widths, so only the stored type separates this event from the
    // next: n:int=-2 against n:long=-2.
    AppServicesAnalytics::LogEvent("level", "n", std::int32_t{-2});
    AppServicesAnalytics::LogEvent("coins", "n", std::int64_t{-2});
    AppServicesAnalytics::LogEvent("ratio", "r", 0.1);
    AppServicesAnalytics::LogEvent("offer", "id", std::string("gems"));
    // Another thread may call too.
    std::thread([] { AppServicesAnalytics::SetUserProperty("test_user", "false"); }).join();
    AppServicesAnalytics::LogEvent(AppServicesAnalytics::kEventAdImpression,
                                   {{AppServicesAnalytics::kParameterAdPlatform, std::string("mediator")},
                                    {AppServicesAnalytics::kParameterValue, 0.002}});
    // The thread above is joined before the last event is logged, which gives the property its
    // fixed sixth place. Doubles are expected in short form, 0.1 and 0.002, and text in quotes.
    EXPECT_EQ(AppServicesAnalytics::CallTexts(), (std::vector<std::string>{
                                                     "event start()",
                                                     "event level(n:int=-2)",
                                                     "event coins(n:long=-2)",
                                                     "event ratio(r:double=0.1)",
                                                     "event offer(id:text=\"gems\")",
                                                     "property test_user=\"false\"",
                                                     "event ad_shown(ad_platform:text=\"mediator\", "
                                                     "revenue:double=0.002)",
                                                 }));
    const auto calls = AppServicesAnalytics::Calls();
    // Indices follow the call order from zero: 1 is "level", 2 is "coins" and 5 is the user
    // property, whose content sits in value and not in a parameter.
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(calls[1].parameters[0].value));
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(calls[2].parameters[0].value));
    EXPECT_EQ(calls[5].kind, AppServicesAnalytics::Kind::UserProperty);
    EXPECT_EQ(calls[5].value, "false");
    engine::World::Reset();
    EXPECT_TRUE(AppServicesAnalytics::Calls().empty());
}

} // namespace app_services_analytics_test
