/*
 * Checks how a scene object reference resolves to an object, either by searching the loaded scene
 * for a component type or by having an object stored into it. The first test drives one by-type
 * reference through an empty scene, an inactive candidate, two active ones and an explicit
 * assignment. The second fills an assigner's list while its object is inactive, then activates it
 * and reads the references back. Both depend on order: what is inactive, created or destroyed at
 * the time of a read decides the result.
 */
#include "view/tutorials/ATutorialReferencesAssigner.h"
#include "view/tutorials/ATutorialSceneObjectReference.h"
#include "view/tutorials/ATutorialSceneObjectReferenceByTypeOf.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/Object.h"
#include "engine/core/ScriptBehaviour.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// An empty component that serves purely as the type to search for.
class ChestSlot : public engine::ScriptBehaviour {};

using ReferenceToSlot = ATutorialSceneObjectReferenceByTypeOf<ChestSlot>;

class TutorialReferencesTest : public engine::test::EngineTest {};

TEST_F(TutorialReferencesTest, AReferenceByTypeFindsTheFirstLoadedComponentAndKeepsIt) {
    auto reference = engine::Asset::CreateInstance<ReferenceToSlot>();
    EXPECT_EQ(reference->GetValue(), nullptr) << "nothing of the type is loaded";
    engine::SceneObject* hidden = engine::SceneObject::Create("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<ChestSlot>();
    EXPECT_EQ(reference->GetValue(), nullptr) << "an inactive object is not looked at";

    engine::SceneObject* first = engine::SceneObject::Create("First");
    first->AddComponent<ChestSlot>();
    EXPECT_EQ(reference->GetValue(), first);
    engine::SceneObject* second = engine::SceneObject::Create("Second");
    second->AddComponent<ChestSlot>();
    // Destroy takes effect with the next driver step, so the reference still gives first here
    // although second is already a candidate. After the step the stored object is gone and a new
    // search reaches second.
    engine::Object::Destroy(first);
    EXPECT_EQ(reference->GetValue(), first) << "kept until it is gone";
    driver.Step();
    EXPECT_EQ(reference->GetValue(), second) << "looked for again once the stored one is destroyed";

    // An assigned object is given back as it is, whatever its components.
    engine::SceneObject* assigned = engine::SceneObject::Create("Assigned");
    // This object has no ChestSlot, so a search by type could not have returned it.
    reference->SetValue(assigned);
    EXPECT_EQ(reference->GetValue(), assigned);
}

TEST_F(TutorialReferencesTest, TheAwakeAssignerStoresEachObjectIntoItsReferenceWhenCreated) {
    auto play = engine::Asset::CreateInstance<TutorialSceneObjectReference>();
    auto shop = engine::Asset::CreateInstance<TutorialSceneObjectReference>();
    // The reference starts with an object so that clearing it shows; an untouched one would be
    // null anyway.
    shop->SetValue(engine::SceneObject::Create("Old"));
    engine::SceneObject* button = engine::SceneObject::Create("Play");
    engine::SceneObject* object = engine::SceneObject::Create("Assigner");
    // Kept inactive until ReferencedObjects is filled, because the list is applied on activation.
    // The null check on play below confirms that nothing is stored earlier.
    object->SetActive(false);
    auto* assigner = object->AddComponent<TutorialAwakeReferencesAssigner>();
    assigner->ReferencedObjects = {
        TutorialReferencedObject{play, button}, TutorialReferencedObject{nullptr, button}, // passed over
        TutorialReferencedObject{shop, nullptr}, // an empty value clears the reference
    };
    EXPECT_EQ(play->GetValue(), nullptr);
    object->SetActive(true);
    EXPECT_EQ(play->GetValue(), button);
    EXPECT_EQ(shop->GetValue(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
