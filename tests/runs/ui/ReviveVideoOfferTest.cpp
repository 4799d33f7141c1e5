/*
 * Tests the rules that decide whether a revive video is offered and whether watching it uses up an
 * allowance. An offer object is requested first, remote values are fetched into it, and Decide()
 * then combines those values with the death's context and the ownership of an allowance. A free
 * rule wins over the allowance; without one, the allowance is what makes the video appear. An
 * offer may be requested before or after the fetch.
 */
#include "runs/ui/ReviveVideoOffer.h"

#include "persistence/remote/RemoteConfigFetcher.h"

#include "platform/sdk/appservices/AppServices.h"
#include "tests/persistence/remote/RemoteTestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::appservices::AppServices;

class ReviveVideoOfferTest : public RemoteTestWorld {
protected:
    // Server values go in before the fetch starts, and two frames let it finish. The ASSERT
    // returns from this helper alone, so a failed fetch is recorded but the calling test goes on.
    void FetchWith(std::map<std::string, std::string> server) {
        AppServices::SetServerValues(std::move(server));
        RemoteConfigFetcher::Fetch();
        driver.Run(2);
        ASSERT_EQ(RemoteConfigFetcher::CurrentState(), FetchState::Successful);
    }
};

TEST_F(ReviveVideoOfferTest, BeforeTheFetchOnlyTheAllowanceShowsTheVideoAndWatchingSpendsIt) {
    // Requested before the fetch and held, so the later result has a live object to reach.
    const std::shared_ptr<ReviveVideoOffer> offer = ReviveVideoOffer::Request();
    const ReviveOfferContext died(0, 10, "Magic Forest");

    const ReviveVideoOffer::Decision withAllowance = offer->Decide(died, true);
    EXPECT_TRUE(withAllowance.shown);
    EXPECT_TRUE(withAllowance.spendsAllowance);
    EXPECT_FALSE(offer->Decide(died, false).shown);

    // The fetch finishing later changes this opening's offer.
    FetchWith({{ReviveVideoOffer::AlwaysKey, "true"}});
    EXPECT_TRUE(offer->alwaysOfferAdRevive);
    const ReviveVideoOffer::Decision free = offer->Decide(died, true);
    EXPECT_TRUE(free.shown);
    // The free rule takes precedence: the player owns an allowance here and still keeps it.
    EXPECT_FALSE(free.spendsAllowance);
}

TEST_F(ReviveVideoOfferTest, RemoteRulesDecideTheVideoAndWhetherItCosts) {
    FetchWith({{ReviveVideoOffer::MaximumCompletionKey, "0.5"},
               {ReviveVideoOffer::MaximumCompletionEnabledKey, "true"},
               {ReviveVideoOffer::MagicForestKey, "true"}});
    const std::shared_ptr<ReviveVideoOffer> offer = ReviveVideoOffer::Request();
    EXPECT_FLOAT_EQ(offer->maximumWorldCompleteionPercentForFreeRevive, 0.5f);

    // The spends column describes the decision, not a change of balance; Decide() is called
    // without a currency pocket.
    struct Case {
        ReviveOfferContext context;
        bool ownsAllowance;
        bool shown;
        bool spends;
    };
    // The share is the room died in divided by the last room, compared strictly with 0.5: 4/10 =
    // 0.4 qualifies and 5/10 = 0.5 does not.
    const Case cases[] = {
        {{4, 10, "Desert"}, true, true, false},         // 0.4 is below the share: free even with an allowance
        {{4, 10, "Desert"}, false, true, false},        // and shown without one
        {{5, 10, "Desert"}, false, false, false},       // 0.5 is not below 0.5
        {{5, 10, "Desert"}, true, true, true},          // the allowance still offers it, at its price
        {{9, 10, "Magic Forest"}, false, true, false},  // the world's exact save id
        {{9, 10, "magic forest"}, false, false, false}, // another case is another world
        {{0, 0, "Desert"}, false, false, false},        // a flow without rooms never meets the share
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.context.levelNumberDied) + "/" + std::to_string(c.context.levelNumberMaxForFlow) +
                     " " + c.context.worldName);
        const ReviveVideoOffer::Decision decision = offer->Decide(c.context, c.ownsAllowance);
        EXPECT_EQ(decision.shown, c.shown);
        EXPECT_EQ(decision.spendsAllowance, c.spends);
    }
}

TEST_F(ReviveVideoOfferTest, WithoutAnyRuleTheVideoNeedsAnAllowance) {
    FetchWith({{ReviveVideoOffer::MagicForestKey, "false"}});
    const std::shared_ptr<ReviveVideoOffer> offer = ReviveVideoOffer::Request();
    // Room 1 of 10 is a share of 0.1, yet no share rule was sent and the world rule is off, so
    // nothing makes the video free.
    EXPECT_FALSE(offer->Decide(ReviveOfferContext(1, 10, "Magic Forest"), false).shown);
}

TEST_F(ReviveVideoOfferTest, UnreadableValuesKeepTheStartValues) {
    // Neither text parses as its type, a number and a boolean, so the fields must stay at 0 and
    // false while the fetch itself still succeeds.
    FetchWith({{ReviveVideoOffer::MaximumCompletionKey, "half"}, {ReviveVideoOffer::AlwaysKey, "maybe"}});
    const std::shared_ptr<ReviveVideoOffer> offer = ReviveVideoOffer::Request();
    EXPECT_FLOAT_EQ(offer->maximumWorldCompleteionPercentForFreeRevive, 0.0f);
    EXPECT_FALSE(offer->alwaysOfferAdRevive);
}

TEST_F(ReviveVideoOfferTest, AnOfferDroppedBeforeTheFetchEndsIsNotWritten) {
    // The temporary shared pointer dies at the end of this statement. The expired check then
    // proves that the pending fetch holds no owning reference to the offer.
    std::weak_ptr<ReviveVideoOffer> dropped = ReviveVideoOffer::Request();
    ASSERT_TRUE(dropped.expired());
    // A second, living offer shows that the fetch still delivers its values after the dropped one
    // is passed over.
    const std::shared_ptr<ReviveVideoOffer> kept = ReviveVideoOffer::Request();
    FetchWith({{ReviveVideoOffer::AlwaysKey, "true"}});
    EXPECT_TRUE(kept->alwaysOfferAdRevive);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
