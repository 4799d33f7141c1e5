/*
 * Covers two things about stat data: assets with unusable values are refused with an error that
 * names file and field, and value modifiers work as a chain. The first test loads deliberately bad
 * fixture assets; the second builds its modifiers in code.
 */
#include "combat/units/AnimatedFloatAttributeDisplay.h"
#include "combat/units/BaseValueModifier.h"
#include "combat/units/BoolDynamicAttribute.h"

#include "tests/combat/units/StatTest.h"

#include "engine/assets/AssetFormatError.h"
#include "engine/assets/Resources.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class StatDataTest : public StatTest {
protected:
    // The "Bad/..." paths below are resolved against this root.
    StatDataTest() { engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/combat/units"); }
};

TEST_F(StatDataTest, ValuesTheCodeCannotUseAreRefusedNamingTheFileAndTheField) {
    struct Case {
        // Kept as a callable so that the load runs, and throws, inside the try block.
        std::function<void()> load;
        const char* file;
        const char* field;
    };
    const std::vector<Case> cases{
        {[] { engine::Resources::Load<BoolDynamicAttribute>("Bad/Evaluation"); }, "Evaluation", "evaluation"},
        {[] { engine::Instantiate(engine::Resources::Load<engine::Template>("Bad/NegativeDuration")); },
         "NegativeDuration", "tweenDuration"},
        {[] { engine::Instantiate(engine::Resources::Load<engine::Template>("Bad/UnknownEase")); }, "UnknownEase",
         "valueEase"},
    };
    for (const Case& c : cases) {
        // Caught by hand because the message has to be searched. A load that succeeds is recorded
        // as a failure and the loop goes on to the next case.
        try {
            c.load();
            ADD_FAILURE() << c.file << ": no error";
        } catch (const engine::AssetFormatError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.file), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

TEST_F(StatDataTest, ValueModifiersApplyInListOrderEachToTheResultBefore) {
    const FloatAddModifier addTwo(2.0f);
    const FloatMultiplyModifier triple(3.0f);
    const FloatAddModifier takeOne(-1.0f);
    const std::vector<const AFloatValueModifier*> modifiers{&addTwo, &triple, &takeOne};
    float weight = 1.0f;
    // Each call changes the weight in place: 1 + 2 = 3, 3 × 3 = 9, 9 − 1 = 8. Tripling first would
    // give 3 + 2 − 1 = 4, so the result reveals the order.
    for (const AFloatValueModifier* modifier : modifiers) modifier->Modify(weight);
    EXPECT_EQ(weight, 8.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
