/*
 * Checks conditions whose values, or whose whole definition, come from remote configuration. A
 * test sets the server's values and fetches them through the fixture, then evaluates conditions
 * that find their value by an id and a path of keys. Before the fetch, or when a key is missing, a
 * default takes the value's place. Two further types are registered for JSON only to show that
 * remote text cannot get them built as conditions.
 */
#include "persistence/conditions/RemoteConditions.h"
#include "persistence/conditions/CompoundCondition.h"
#include "persistence/conditions/ConditionEvaluator.h"
#include "persistence/conditions/GameConditions.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/storage/AJsonSaveObjectDirty.h"

#include "tests/persistence/remote/RemoteTestWorld.h"

#include "base/runtime/DateTime.h"
#include "core/data/JsonTypeNameAttribute.h"
#include "engine/core/Log.h"

#include "base/json/JsonTypeRegistration.h"
#include "platform/sdk/appservices/AppServices.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace remote_conditions_test {

using namespace quarnis;
using platform::sdk::appservices::AppServices;

// Types registered for JSON under short names that remote text must never build: a save object and a
// reward; each counts its constructions.
class LeakedSave : public AJsonSaveObjectDirty {
public:
    // The counter is static and never reset, so the check for 0 at the end covers everything that
    // ran in the process before it, not only one text.
    LeakedSave() { ++constructed; }
    static inline int constructed = 0;
    bool _musicOn = false;
    void WriteDefaults() override {}
    template <class V>
    void JsonMembers(V& v) {
        v("_musicOn", _musicOn);
    }
};
struct LeakedReward {
    LeakedReward() { ++constructed; }
    virtual ~LeakedReward() = default;
    static inline int constructed = 0;
    int amount = 0;
    template <class V>
    void JsonMembers(V& v) {
        v("amount", amount);
    }
};
// The full name and the short name are both registered, so the test can try either spelling on
// types that JSON does know.
PLATFORM_REGISTER_JSON_TYPE(LeakedSave, "Tests.Conditions.LeakedSave", "Tests")
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "LeakedSave");
PLATFORM_REGISTER_JSON_TYPE(LeakedReward, "Tests.Conditions.LeakedReward", "Tests")
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "LeakedReward");

class RemoteConditionsTest : public test::RemoteTestWorld {
protected:
    // The values must be set before Fetch is called, and the two frames let the fetch finish. A
    // failed ASSERT returns only from this function; the calling test goes on.
    void FetchToEnd(std::map<std::string, std::string> server) {
        AppServices::SetServerValues(std::move(server));
        RemoteConfigFetcher::Fetch();
        driver.Run(2);
        ASSERT_EQ(RemoteConfigFetcher::CurrentState(), FetchState::Successful);
    }
};

TEST_F(RemoteConditionsTest, BoolConditionGivesItsDefaultBeforeTheFetchAndTheRemoteValueAfter) {
    RemoteConfigBoolCondition condition;
    condition.remoteId = "flags";
    condition.remoteKeyTree = {"shop"};
    condition.defaultValue = true;
    EXPECT_TRUE(condition.Evaluate());
    // The text "off" is read as the bool false, which replaces the default of true.
    FetchToEnd({{"flags", R"({"shop":"off"})"}});
    EXPECT_FALSE(condition.Evaluate());
    condition.activationRule = BoolActivationRule::IsFalse;
    EXPECT_TRUE(condition.Evaluate());
    // A key that is not there gives the default again: true, which IsFalse turns into false.
    condition.remoteKeyTree = {"missing"};
    EXPECT_FALSE(condition.Evaluate());
}

TEST_F(RemoteConditionsTest, IntConditionIsFalseForABlankIdAndComparesTheRemoteOrDefaultValue) {
    RemoteConfigIntCondition condition;
    condition.activationVal = 3;
    condition.defaultValue = 5;
    // The blank id alone makes this false, because the default of 5 passes against 3 as soon as an
    // id is set.
    EXPECT_FALSE(condition.Evaluate());
    condition.remoteId = "n";
    EXPECT_TRUE(condition.Evaluate());
    // The fetched 2 now takes the place of the default 5 and fails against 3.
    FetchToEnd({{"n", "2"}});
    EXPECT_FALSE(condition.Evaluate());
}

TEST_F(RemoteConditionsTest, StringConditionWithABlankIdHoldsOnlyForANullActivationValue) {
    RemoteConfigStringCondition condition;
    // An id made only of spaces counts as blank. The activation value has not been set yet and is
    // null, so the condition holds.
    condition.remoteId = "  ";
    EXPECT_TRUE(condition.Evaluate());
    // Once set, the activation value is no longer null, so the blank id now gives false.
    condition.ActivationVal = "";
    EXPECT_FALSE(condition.Evaluate());
    condition.remoteId = "name";
    EXPECT_TRUE(condition.Evaluate());
    FetchToEnd({{"name", "gold"}});
    condition.ActivationVal = "gold";
    EXPECT_TRUE(condition.Evaluate());
}

TEST_F(RemoteConditionsTest, DateConditionComparesTheRemoteMomentWithTheCurrentTime) {
    ConstRemoteConfigDateTimeCondition condition;
    condition.remoteId = "ends";
    condition.useCurrentTime = true;
    condition.activationRule = ComparisonActivationRule::GreaterThan;
    // The remote moment is the left side of the comparison with the current time. The year 9999
    // keeps it in the future, so the result does not depend on the day the test runs.
    FetchToEnd({{"ends", R"({"at":"9999-01-01T00:00:00"})"}});
    condition.remoteKeyTree = {"at"};
    EXPECT_TRUE(condition.Evaluate());
    condition.remoteKeyTree = {};
    condition.remoteId = "";
    EXPECT_FALSE(condition.Evaluate());
}

TEST_F(RemoteConditionsTest, RemoteJsonConditionWithShortTypeNamesEvaluates) {
    RemoteConfigCondition condition;
    condition.remoteId = "gate";
    // The server has no value under "level", so the inner condition compares its own default 4
    // with the activation value 4.
    FetchToEnd({{"gate", R"({"$type":"CompoundCondition","operator":1,"conditions":[)"
                         R"({"$type":"RemoteConfigIntCondition","activationRule":2,"activationVal":4,)"
                         R"("remoteId":"level","remoteKeyTree":[],"defaultValue":4}]})"}});
    EXPECT_TRUE(condition.Evaluate());
    // The condition built from the text stays available after the evaluation, and the cast proves
    // its real type.
    ASSERT_NE(condition.CurrentCondition(), nullptr);
    EXPECT_NE(dynamic_cast<CompoundCondition*>(condition.CurrentCondition().get()), nullptr);
}

TEST_F(RemoteConditionsTest, RemoteJsonNamingATypeOutsideTheConditionsConstructsNothing) {
    // The names are tried at the top level, in short and full form, and inside a compound that is
    // itself allowed, since a check of the outermost type alone would let the nested ones through.
    // The last text is not JSON at all.
    for (const std::string text :
         {R"({"$type":"LeakedSave", "_musicOn": true})",
          R"({"$type":"Tests.Conditions.LeakedReward, Tests", "amount": 3})",
          R"({"$type":"CompoundCondition","conditions":[{"$type":"LeakedSave"}]})",
          R"({"$type":"CompoundCondition","conditions":[{"$type":"LeakedReward"}]})", "{not json"}) {
        // Each text is fetched into a reset world, so nothing from the previous pass can answer
        // for it.
        ResetWorld();
        FetchToEnd({{"gate", text}});
        auto condition = std::make_shared<RemoteConfigCondition>();
        condition->remoteId = "gate";
        EXPECT_ANY_THROW(condition->Evaluate()) << text;
        EXPECT_EQ(condition->CurrentCondition(), nullptr) << text;

        // The same failure seen through an evaluator: the exception ends there, is logged and
        // becomes the default, which is true to differ from a failed condition's false.
        ConditionEvaluator evaluator;
        evaluator.condition = condition;
        evaluator.defaultValue = true;
        engine::LogCapture log;
        EXPECT_TRUE(evaluator.Evaluate()) << text;
        EXPECT_TRUE(log.Contains("Evaluation of condition failed, returning default value!"));
    }
    EXPECT_EQ(LeakedSave::constructed, 0);
    EXPECT_EQ(LeakedReward::constructed, 0);
}

TEST_F(RemoteConditionsTest, OfferBoughtDateComparesWithTheMinimumOrMaximumDate) {
    // An offer has three states here: "unknown" does not exist, "bought" has a purchase date in
    // 2030, and any other id exists without a purchase.
    struct Packs : IChapterPacksService {
        bool HasAnyAvailableOffers() override { return false; }
        bool HasOffer(const std::string& id) override { return id != "unknown"; }
        bool TryGetLastBoughtTimeStamp(const std::string& id, base::runtime::DateTime& date) override {
            if (id != "bought") return false;
            date = base::runtime::DateTime(2030, 1, 1);
            return true;
        }
    } packs;
    OfferBoughtDateTimeRemoteCondition condition;
    condition.remoteId = "since";
    condition.activationRule = ComparisonActivationRule::GreaterThan;
    FetchToEnd({{"since", R"({"d":"2025-06-01T00:00:00"})"}});
    condition.remoteKeyTree = {"d"};
    condition.offerID = "never";
    EXPECT_FALSE(condition.Evaluate()) << "no service: false";
    RegisterService<IChapterPacksService>(&packs);
    struct Case {
        const char* offer;
        bool expected;
    };
    // The remote date 2025-06-01 is on the left and must be greater. A never bought offer counts
    // as the minimum date, so it passes; an unknown one counts as the maximum and fails; the
    // bought one fails because 2025 is not after 2030.
    for (const Case& c : std::vector<Case>{{"never", true}, {"unknown", false}, {"bought", false}}) {
        condition.offerID = c.offer;
        EXPECT_EQ(condition.Evaluate(), c.expected) << c.offer;
    }
    // The service is a local of this test and was registered by pointer, so it has to be taken out
    // before it is destroyed.
    UnregisterService<IChapterPacksService>(&packs);
}

} // namespace remote_conditions_test
