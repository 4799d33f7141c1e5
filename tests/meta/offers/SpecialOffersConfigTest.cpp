// The ladder's settings in JSON: the shared delays under "shared" and the rungs, with their concrete
// types, under "offerGens"; the asset keeps the designer names.
#include "meta/offers/SpecialOffersConfig.h"
#include "meta/offers/ladder/QuarnisSpecialOfferDefinition.h"

#include "tests/engine/EngineTest.h"

#include "core/data/JsonTypeNameSerializationBinder.h"

#include "base/json/JsonSerializer.h"
#include "base/json/JsonSerializerSettings.h"
#include "engine/assets/Asset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// One serializer does both the reading and the writing, so the round trip runs under the same
// type-name settings.
class SpecialOffersConfigTest : public engine::test::EngineTest {
protected:
    // Has to run before any Read: the rungs' "$type" is handled under these two settings, the
    // binder tying the name in the JSON to a C++ type.
    SpecialOffersConfigTest() {
        serializer.Settings().TypeNames = base::json::TypeNameHandling::Auto;
        serializer.Settings().Binder = std::make_shared<Vanto::Serialization::JsonTypeNameSerializationBinder>();
    }
    std::shared_ptr<SpecialOffersConfig> Read(const std::string& json) const {
        // Populate fills an existing instance, so a member that the JSON doesn't mention keeps the
        // value the instance was created with.
        auto config = engine::Asset::CreateInstance<SpecialOffersConfig>();
        serializer.Populate(json, *config);
        return config;
    }
    // Returns void because gtest's ASSERT macros need it; a failed one leaves this helper, not the
    // calling test.
    static void ExpectTheRead(const SpecialOffersConfig& config) {
        EXPECT_EQ(config.SharedParameters.MinDelayHours, 0.5);
        EXPECT_EQ(config.SharedParameters.MinShowDelayHours, 3.0);
        ASSERT_EQ(config.SpecialOffersGenerators.size(), 1u);
        // The list holds a base type, so the cast shows that "$type" chose the concrete class.
        const auto rung =
            std::dynamic_pointer_cast<ladder::QuarnisSpecialOfferDefinition>(config.SpecialOffersGenerators[0]);
        ASSERT_NE(rung, nullptr);
        EXPECT_EQ(rung->OfferID(), "low");
        EXPECT_EQ(rung->OfferName(), "Offer/low");
        EXPECT_EQ(rung->HourDuration(), 2.0);
        EXPECT_EQ(rung->PercentDiscount(), 40);
        EXPECT_NE(rung->RewardDefinition, nullptr);
    }

    base::json::JsonSerializer serializer;
};

// The 0.5 differs from the default of 0.08, so a delay that was not read would show.
constexpr const char* kSettings =
    R"({"shared":{"min_delay_hrs":0.5,"min_show_delay_hrs":3.0},)"
    R"("offerGens":[{"$type":"Quarnis.QuarnisSpecialOfferDefinition","_offerID":"low","_offerName":"Offer/low",)"
    R"("_hourDuration":2.0,"_percentDiscount":40,"RewardDefinition":{"Rews":[]}}]})";

TEST_F(SpecialOffersConfigTest, SettingsReadFromJsonUnderTheShortNamesFillTheDelaysAndTheRungs) {
    ExpectTheRead(*Read(kSettings));
    // The designer names are not JSON names: the defaults stay.
    const auto designer = Read(R"({"SharedParameters":{"min_delay_hrs":0.5},"SpecialOffersGenerators":[]})");
    // The inner key is right but sits under an unknown parent, so 0.5 never arrives.
    EXPECT_EQ(designer->SharedParameters.MinDelayHours, 0.08);
    EXPECT_TRUE(designer->SpecialOffersGenerators.empty());
}

TEST_F(SpecialOffersConfigTest, SettingsAreWrittenUnderTheShortNamesWithTheRungsTypesAndReadBack) {
    const std::string json = serializer.Serialize(*Read(kSettings));
    // The type name is left without its closing quote, so text may follow it.
    for (const char* part :
         {R"("shared":{"min_delay_hrs":0.5)", R"("offerGens":[{"$type":"Quarnis.QuarnisSpecialOfferDefinition)"})
        EXPECT_NE(json.find(part), std::string::npos) << part << " in " << json;
    EXPECT_EQ(json.find("SharedParameters"), std::string::npos) << json;
    ExpectTheRead(*Read(json));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
