/*
 * Pins the JSON form of effects, their integer modifications and their containers, as written and
 * read by the one shared serializer. Two tests write objects, compare the exact text and then read
 * that text back; the rest start from hand-written JSON with an older key, unknown type names or a
 * type in the wrong place. The fixture puts one trigger into the definitions asset under a known
 * id, so a trigger list written as ids can be resolved to that same object again.
 */
#include "tests/visuals/effects/TestEffects.h"

#include "visuals/effects/EffectContainer.h"
#include "visuals/effects/EffectTriggerDefinition.h"
#include "visuals/effects/EffectTriggerDefinitions.h"
#include "visuals/effects/IntModificationAdd.h"
#include "visuals/effects/IntModificationMultiply.h"

#include "persistence/storage/SharedJsonSerializer.h"

#include "core/extensions/MathHelper.h"

#include "base/json/JsonException.h"
#include "engine/assets/Asset.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using RoundingMode = Vanto::Utils::Helpers::MathHelper::RoundingMode;
using Effects = std::vector<std::shared_ptr<IEffect>>;

class EffectJsonTest : public engine::test::EngineTest {
protected:
    EffectJsonTest() {
        burning->SetUniqueID("burning");
        triggers->Definitions().push_back(burning);
    }

    static const base::json::JsonSerializer& Json() { return SharedJsonSerializer::Serializer(); }

    // Both assets come from member initializers, which run after the EngineTest base is built and
    // before the constructor body, so the body can already use them.
    std::shared_ptr<EffectTriggerDefinition> burning = engine::Asset::CreateInstance<EffectTriggerDefinition>();
    // Enabled, it writes and reads the triggers by their save ids.
    std::shared_ptr<EffectTriggerDefinitions> triggers = engine::Asset::CreateInstance<EffectTriggerDefinitions>();
};

TEST_F(EffectJsonTest, ModificationsRoundTripUnderTheirShortNamesWithFactorAndRounding) {
    const std::vector<std::shared_ptr<AIntModification>> modifications{
        std::make_shared<IntModificationMultiply>(1.5f, RoundingMode::Ceil), std::make_shared<IntModificationAdd>(-4)};
    const std::string text = Json().Serialize(modifications);
    // The whole text is compared, so a changed key, key order or number form fails here even if it
    // would still read back. Only the multiplication carries a rounding mode, with Ceil written as
    // the number 2.
    EXPECT_EQ(text, R"([{"$type":"IntModMult","V":1.5,"RM":2},{"$type":"IntModAdd","V":-4}])");
    const auto read = Json().Deserialize<std::vector<std::shared_ptr<AIntModification>>>(text);
    ASSERT_EQ(read.size(), 2u);
    const auto* multiply = dynamic_cast<const IntModificationMultiply*>(read[0].get());
    ASSERT_NE(multiply, nullptr);
    EXPECT_FLOAT_EQ(multiply->Value, 1.5f);
    EXPECT_EQ(multiply->RoundingMode, RoundingMode::Ceil);
    // The two results differ on purpose: 5 * 1.5 = 7.5 is cut to 7, while the difference 7.5 - 5 =
    // 2.5 is rounded by Ceil to 3.
    EXPECT_EQ(multiply->ApplyToValue(5), 7);
    EXPECT_EQ(multiply->GetValueDiff(5), 3);
    const auto* add = dynamic_cast<const IntModificationAdd*>(read[1].get());
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->Value, -4);
}

TEST_F(EffectJsonTest, AnEffectIsWrittenWithItsPriorityExpirationsAndTriggerIdsAndReadsBackWhole) {
    auto effect = TestTriggerEffect::Make("", 7);
    effect->SetExpirationMods(Expirations({std::make_shared<TurnsEffectExpiration>(std::int16_t{3}),
                                           std::make_shared<UseCountEffectExpiration>(std::int16_t{2})}));
    effect->SetTriggers(std::make_shared<ITriggerEffect::TriggerList>(ITriggerEffect::TriggerList{burning}));
    EffectContainer container;
    container.AddEffect(effect, false);
    const std::string text = Json().Serialize(container);
    EXPECT_EQ(text, R"({"Effects":[{"$type":"TestTrigEff","Prt":7,"ExpMods":[{"$type":"EffExpirTurn","RT":3},)"
                    R"({"$type":"EffExpirUse","RT":2}],"Trigs":["burning"]}]})");

    EffectContainer read;
    // Populate fills the container that already exists, and it is this object whose link to its
    // effects is tested at the end.
    Json().Populate(text, read);
    const auto effects = read.GetEffects();
    ASSERT_EQ(effects.Count(), 1);
    auto loaded = std::dynamic_pointer_cast<TestTriggerEffect>(effects[0]);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ItemPriority(), 7);
    EXPECT_EQ(loaded->GetExpirationMod<TurnsEffectExpiration>()->RemainingTurns, 3);
    EXPECT_EQ(loaded->GetExpirationMod<UseCountEffectExpiration>()->RemainingUses, 2);
    ASSERT_TRUE(loaded->HasTriggers());
    // Comparing shared pointers compares addresses, so a new trigger with an equal id would fail.
    EXPECT_EQ(loaded->Triggers()->front(), burning) << "the very trigger asset, by its id";
    // The container read from data follows its effects: the last use takes the effect out.
    loaded->OnEffectApplied();
    // Two uses were loaded, so the second call spends the last one and reports the expiry. The 3
    // remaining turns don't keep the effect in the container: one spent expiration is enough.
    EXPECT_TRUE(loaded->OnEffectApplied());
    EXPECT_FALSE(read.HasEffects());
}

TEST_F(EffectJsonTest, ThePriorityOfOlderDataStillLoadsAndAnEffectWithoutListsHasNone) {
    const auto effects = Json().Deserialize<Effects>(R"([{"$type":"TestTrigEff","Priority":12}])");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->ItemPriority(), 12);
    // A missing list reads as a null pointer, not as an empty list, so callers must check before
    // they use it.
    EXPECT_EQ(effects[0]->ExpirationMods(), nullptr);
    EXPECT_FALSE(dynamic_cast<const ITriggerEffect&>(*effects[0]).HasTriggers());
}

TEST_F(EffectJsonTest, AnUnknownTypeNameIsRefusedByNameAndTheRestOfTheDataLoads) {
    // Inside a list an entry with an unknown type is dropped and its neighbours stay. That holds
    // at both levels here: one of two effects is left, and one of its two expirations.
    const auto effects = Json().Deserialize<Effects>(
        R"([{"$type":"Bogus","Prt":1},{"$type":"TestStatEff","Prt":2,"ExpMods":[{"$type":"EffExpirNever"},)"
        R"({"$type":"EffExpirTurn","RT":4}],"Mod":{"$type":"IntModAdd","V":3}}])");
    ASSERT_EQ(effects.size(), 1u);
    const auto* stat = dynamic_cast<const TestStatEffect*>(effects[0].get());
    ASSERT_NE(stat, nullptr);
    ASSERT_EQ(stat->ExpirationMods()->size(), 1u);
    EXPECT_EQ(stat->GetExpirationMod<TurnsEffectExpiration>()->RemainingTurns, 4);
    EXPECT_EQ(stat->ApplyEffectToValue(5), 8);
    try {
        // A single object has no list to be dropped from, so here the unknown type throws. The try
        // block, rather than EXPECT_THROW, lets the test look into the message.
        Json().Deserialize<std::shared_ptr<AIntModification>>(R"({"$type":"IntModPow","V":2})");
        ADD_FAILURE() << "an unknown modification was made";
    } catch (const base::json::JsonException& error) {
        EXPECT_NE(std::string(error.what()).find("IntModPow"), std::string::npos) << error.what();
    }
}

TEST_F(EffectJsonTest, AKnownTypeThatIsNoEffectIsNotMadeWhereAnEffectStands) {
    try {
        // Unlike an unknown name, a known type of the wrong kind fails the whole read, although
        // the first entry is good.
        Json().Deserialize<Effects>(R"([{"$type":"TestTrigEff"},{"$type":"IntModAdd","V":3}])");
        ADD_FAILURE() << "a modification was read as an effect";
    } catch (const base::json::JsonException& error) {
        EXPECT_NE(std::string(error.what()).find("'IntModAdd'"), std::string::npos) << error.what();
        // The message also gives the position in the list, counted from zero.
        EXPECT_NE(std::string(error.what()).find("[1]"), std::string::npos) << error.what();
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
