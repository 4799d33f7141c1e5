/*
 * Checks the life of a singleton component: being found or created on demand, replaced by a newly
 * woken instance, and shut down. GetInstance may search and create, while Instance only reports
 * the current one. Which instance is current, and whether the singleton is shut down, is state
 * shared by the whole type, so the order of calls within a test matters. Destruction is completed
 * by driver.Step.
 */
#include "core/services/Singleton.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class MusicBox : public Singleton<MusicBox> {
public:
    int initialized = 0;
    MusicBox* seenInInitialize = nullptr;

protected:
    // Asks for the instance while it is still being initialized. The current instance must be set
    // before this runs, or the nested call could not return this same object.
    void Initialize() override {
        ++initialized;
        seenInInitialize = GetInstance();
    }
};

using SingletonTest = engine::test::EngineTest;

TEST_F(SingletonTest, WithNoInstanceInTheScenesOneIsCreatedAndKept) {
    // Has to come before GetInstance, which would create the object.
    EXPECT_EQ(MusicBox::Instance(), nullptr);
    MusicBox* box = MusicBox::GetInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetSceneObject()->Name(), "(singleton) MusicBox");
    EXPECT_TRUE(box->GetSceneObject()->IsKeptAcrossLoads());
    EXPECT_EQ(box->initialized, 1);
    EXPECT_EQ(box->seenInInitialize, box);
    EXPECT_EQ(MusicBox::GetInstance(), box);
    EXPECT_EQ(MusicBox::Instance(), box);
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<MusicBox>().size(), 1u);
}

TEST_F(SingletonTest, AFoundInstanceIsRenamedOnceAndKept) {
    engine::SceneObject* object = nullptr;
    MusicBox* found = nullptr;
    {
        // Components added while the batch is open have not woken yet, so GetInstance has to find
        // this one by searching the scenes.
        engine::ConstructionBatch batch;
        object = engine::SceneObject::Create("Jukebox");
        found = object->AddComponent<MusicBox>();
        EXPECT_EQ(MusicBox::GetInstance(), found);
        EXPECT_EQ(object->Name(), "(singleton) Jukebox");
        EXPECT_TRUE(object->IsKeptAcrossLoads());
    }
    // Waking after it was found keeps it the instance and does not prefix the name again.
    EXPECT_EQ(MusicBox::GetInstance(), found);
    EXPECT_EQ(object->Name(), "(singleton) Jukebox");
    EXPECT_EQ(found->initialized, 1);
}

TEST_F(SingletonTest, WithTwoInstancesTheFoundOneIsReturnedUnchanged) {
    // The batch stays open to the end of the test, so neither component wakes and makes itself the
    // current instance.
    engine::ConstructionBatch batch;
    engine::SceneObject* first = engine::SceneObject::Create("First");
    engine::SceneObject* second = engine::SceneObject::Create("Second");
    MusicBox* a = first->AddComponent<MusicBox>();
    second->AddComponent<MusicBox>();
    EXPECT_EQ(MusicBox::GetInstance(), a);
    // A single found instance would be renamed and kept across loads; with two, neither happens.
    EXPECT_EQ(first->Name(), "First");
    EXPECT_FALSE(first->IsKeptAcrossLoads());
}

TEST_F(SingletonTest, AWakingInstanceReplacesTheCurrentOneWithoutShuttingDown) {
    MusicBox* first = MusicBox::GetInstance();
    // Tells whether the first object still exists after the step, when the raw pointer may no
    // longer be used.
    engine::Ref<MusicBox> firstRef(first);
    MusicBox* second = engine::SceneObject::Create("Second")->AddComponent<MusicBox>();
    EXPECT_EQ(MusicBox::Instance(), second);
    driver.Step();
    EXPECT_FALSE(firstRef.IsAlive());
    // A shutdown caused by the first one's destruction would make this null, as in the next test.
    EXPECT_EQ(MusicBox::GetInstance(), second);
}

TEST_F(SingletonTest, DestroyingShutsTheSingletonDownButDestroyTemporarilyDoesNot) {
    MusicBox::GetInstance()->DestroyTemporarily();
    driver.Step();
    EXPECT_EQ(MusicBox::Instance(), nullptr);
    // After DestroyTemporarily a new instance may still be created.
    MusicBox* again = MusicBox::GetInstance();
    ASSERT_NE(again, nullptr);

    engine::Object::Destroy(again->GetSceneObject());
    driver.Step();
    // After an ordinary destroy GetInstance gives null and creates nothing, which the count below
    // confirms.
    EXPECT_EQ(MusicBox::GetInstance(), nullptr);
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<MusicBox>().size(), 0u);

    // A reset world is a fresh process.
    engine::World::Reset();
    EXPECT_NE(MusicBox::GetInstance(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
