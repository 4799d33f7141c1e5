/*
 * Checks two components that pick a preset by its state id: one shows and hides scene objects, the
 * other writes values into a transform. Ids are compared by exact text, and the first preset with
 * the id wins over later ones. An id without a preset gives a false result but still becomes the
 * current state. The scene object component also applies the id it already holds when it is
 * created, and an enumeration value is looked up by its name.
 */
#include "view/states/MultiStatePresetBehaviour.h"
#include "view/states/MultiStateSceneObjectBehaviour.h"
#include "view/states/TransformScalePreset.h"

#include "tests/view/states/StatesTest.h"

#include "base/runtime/EnumReflection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

enum class RewardState { Locked, Claimable, Claimed };
PLATFORM_REFLECT_ENUM(RewardState, Locked, Claimable, Claimed);

namespace QUARNIS_FILE_SCOPE {

class MultiState : public StatesTest {
protected:
    // Items "A" (two objects), "B", and a second "A" (one object).
    MultiStateSceneObjectBehaviour* SceneObjectStates(engine::SceneObject* holder) {
        // Call this once per test: the indexes below count from the first object made. The order
        // is A1, A2, B1, A3, so objects[3] belongs to the second "A" item, and Active() lists its
        // flags in the same order.
        auto* states = holder->AddComponent<MultiStateSceneObjectBehaviour>();
        for (const char* name : {"A1", "A2", "B1", "A3"}) objects.push_back(engine::SceneObject::Create(name));
        // The null in "B" is an empty reference that has to be skipped when the item is shown or
        // hidden.
        states->statePresets = {{"A", {objects[0], objects[1]}}, {"B", {objects[2], nullptr}}, {"A", {objects[3]}}};
        return states;
    }
    std::vector<bool> Active() const {
        std::vector<bool> active;
        for (engine::SceneObject* o : objects) active.push_back(o->ActiveSelf());
        return active;
    }

    std::vector<engine::SceneObject*> objects;
};

TEST_F(MultiState, OnlyTheFirstItemMatchingTheIdIsShown) {
    auto* states = SceneObjectStates(engine::SceneObject::Create("Holder"));
    struct Case {
        std::string id;
        bool found;
        std::vector<bool> active;
    };
    // The cases run in order on one component, each from the result of the one before. The
    // lower-case "a" and the empty id match no item, so they hide all four objects, and the last
    // case shows "A" again from there.
    const Case cases[] = {
        {"A", true, {true, true, false, false}},    {"B", true, {false, false, true, false}},
        {"a", false, {false, false, false, false}}, {"", false, {false, false, false, false}},
        {"A", true, {true, true, false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(states->ApplyState(c.id), c.found) << c.id;
        EXPECT_EQ(Active(), c.active) << c.id;
        EXPECT_EQ(states->CurrentState(), c.id);
    }
    states->SetCurrentState("B");
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(MultiState, TheDesignerStateIsAppliedWhenTheComponentIsCreated) {
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
    holder->SetActive(false);
    auto* states = SceneObjectStates(holder);
    for (engine::SceneObject* o : objects) o->SetActive(true);
    states->SetCurrentState("B"); // a designer value set before creation would sit in the field alike
    // Undoes whatever the call above did to the objects, so the pattern checked after the
    // activation can only come from the creation.
    for (engine::SceneObject* o : objects) o->SetActive(true);
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, true, true}));

    holder->SetActive(true); // created at its first activation
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(MultiState, AnEnumerationValueSelectsThePresetOfItsName) {
    auto* states = Add<MultiStatePresetBehaviour>("Reward");
    engine::Transform* transform = states->GetTransform();
    // Builds a preset that writes one scale to all three axes. The null after the object preset is
    // an empty entry to be skipped.
    auto presetScaling = [&](const std::string& id, float scale) {
        StatePreset preset;
        preset.StateID = id;
        auto object = std::make_shared<ObjectStatePreset>(transform);
        object->ValuePresets = {std::make_shared<TransformScalePreset>(engine::Vector3(scale, scale, scale))};
        preset.ObjectPresets = {object, nullptr};
        return preset;
    };
    // "Claimed" appears twice, with 3 and 5, so a scale of 3 proves that the first one was used.
    // "Claimable" has no preset at all.
    states->StatePresets() = {presetScaling("Locked", 1), presetScaling("Claimed", 3), presetScaling("Claimed", 5)};

    EXPECT_TRUE(states->ApplyState(RewardState::Claimed));
    EXPECT_EQ(transform->LocalScale(), engine::Vector3(3, 3, 3));
    EXPECT_EQ(states->CurrentState(), "Claimed");

    EXPECT_FALSE(states->ApplyState(RewardState::Claimable)); // unchanged
    EXPECT_EQ(states->CurrentState(), "Claimable");
    EXPECT_EQ(transform->LocalScale(), engine::Vector3(3, 3, 3));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
