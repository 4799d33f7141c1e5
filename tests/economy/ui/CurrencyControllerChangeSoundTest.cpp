/*
 * Dispatches int currency changes by hand on a controller and compares the sound groups that the
 * component beside it plays. The sign of the delta picks the name, which is asked of the
 * controller's current currency definition. Without a definition, or with a blank name, a change
 * stays silent.
 */
#include "economy/ui/CurrencyControllerChangeSound.h"

#include "tests/persistence/audio/AudioTest.h"

#include "economy/currencies/CurrencyDefinitionInt.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class Currency : public CurrencyDefinitionInt {
public:
    // Open to writes, so a test can blank a name while the controller already holds the
    // definition.
    std::string up = "Coins+", down = "Coins-";
    std::string IncreaseSound() const override { return up; }
    std::string DecreasedSound() const override { return down; }
};

class Controller : public ACurrencyController {};

using CurrencyControllerChangeSoundTest = AudioTest;

TEST_F(CurrencyControllerChangeSoundTest, ACurrencyChangePlaysTheIncreaseSoundForZeroAndUpAndTheDecreaseSoundBelow) {
    engine::SceneObject* object = engine::SceneObject::Create("Wallet");
    auto* controller = object->AddComponent<Controller>();
    object->AddComponent<CurrencyControllerChangeSound>();
    controller->OnIntCurrencyChange.Dispatch({5, 5}); // no currency yet: nothing
    auto currency = engine::Asset::CreateInstance<Currency>();
    controller->SetCurrencyDefinition(currency);
    for (int delta : {0, -1, 3}) controller->OnIntCurrencyChange.Dispatch({delta, 10});
    currency->down = "  ";
    controller->OnIntCurrencyChange.Dispatch({-2, 8}); // blank name: nothing
    EXPECT_EQ(PlayedGroups(), (std::vector<std::string>{"Coins+", "Coins-", "Coins+"}));

    // Destruction must end the listening: the controller lives on, and a delta of 1 would
    // otherwise add a fourth group.
    engine::Object::DestroyImmediate(object->GetComponent<CurrencyControllerChangeSound>());
    controller->OnIntCurrencyChange.Dispatch({1, 9});
    EXPECT_EQ(PlayedGroups().size(), 3u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
