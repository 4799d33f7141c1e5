/*
 * Checks the prototype a template builds on demand: an object tree with its fields read that
 * belongs to no scene, does not wake and serves as the source of Instantiate's copies. It lives as
 * long as its template, and a reference to it from an asset, another prototype or a live object
 * keeps that template loaded. Prototype() builds the tree if needed, while BuiltPrototype() only
 * reports an existing one. The lifetime tests therefore pair UnloadUnusedAssets with IsAlive
 * checks and object counts.
 */
#include "engine/assets/AssetFormatError.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/World.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "tests/engine/assets/AssetTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::HasSubstr;

// A data asset that names an object of a template's prototype, as a weapon's shot does.
class PrototypeHolder : public Asset {
public:
    Ref<Health> shot;
    // One function serves both reading and writing; the visitor passed in decides which, and the
    // string is the field's key in the data.
    template <class V>
    void Fields(V& v) {
        v("shot", shot);
    }
};
ENGINE_REGISTER_TYPE(PrototypeHolder, "Tests.PrototypeHolder", "Tests", Asset);

class TemplatePrototypeTest : public AssetTest {
protected:
    std::shared_ptr<Template> Load(const std::string& path) { return Resources::Load<Template>(path); }
    // Matches whole entries, so "Awake:Health:Parent" is not satisfied by
    // "Awake:Health:Parent(Clone)". Used where the order of the hooks does not matter.
    static bool Logged(const std::string& entry) {
        return std::find(HookLog().begin(), HookLog().end(), entry) != HookLog().end();
    }
};

TEST_F(TemplatePrototypeTest, IsBuiltOnceWithItsFieldsReadAndNeverWakesOrJoinsAScene) {
    auto parentChild = Load("templates/ParentChild");
    // Loading the template alone must not build the tree.
    EXPECT_EQ(parentChild->BuiltPrototype(), nullptr);
    const std::size_t roots = scene.RootCount();

    SceneObject* prototype = parentChild->Prototype();
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(parentChild->Prototype(), prototype);
    EXPECT_EQ(prototype->Name(), "Parent");
    EXPECT_EQ(prototype->GetComponent<Health>()->max, 30);
    // The flag includes inactive objects. It is needed because nothing in a prototype is active in
    // the hierarchy.
    auto* link = prototype->GetComponentInChildren<Link>(true);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->target.Get(), prototype->GetComponent<Health>());

    EXPECT_TRUE(Logged("ctor:Health"));
    EXPECT_FALSE(Logged("Awake:Health:Parent"));
    EXPECT_FALSE(Logged("OnEnable:Health:Parent"));
    // The object's own flag keeps what the template says, so that copies can take it over, while
    // the hierarchy as a whole stays inactive.
    EXPECT_TRUE(prototype->ActiveSelf());
    EXPECT_FALSE(prototype->ActiveInHierarchy());
    EXPECT_FALSE(prototype->GetScene().IsValid());
    EXPECT_EQ(scene.RootCount(), roots);
    // The search includes inactive objects and still must not find anything of the prototype.
    EXPECT_EQ(SceneObject::FindObjectOfType<Health>(true), nullptr);

    // Neither activation nor a new component wakes anything of it.
    prototype->SetActive(false);
    prototype->SetActive(true);
    prototype->AddComponent<Health>();
    // Detaching the child makes it a root of its own, which must not move it into a scene or
    // activate it.
    link->GetSceneObject()->GetTransform()->SetParent(nullptr);
    EXPECT_FALSE(Logged("Awake:Health:Parent"));
    EXPECT_FALSE(link->GetSceneObject()->ActiveInHierarchy());
    EXPECT_FALSE(link->GetSceneObject()->GetScene().IsValid());
    driver.Run(2);
    EXPECT_FALSE(link->Started());
}

TEST_F(TemplatePrototypeTest, CopiesCarryTheChangesMadeToThePrototypeAndItsActiveFlag) {
    auto parentChild = Load("templates/ParentChild");
    // Changes the prototype from 30 to 99. The copy below has to show 99, so it is taken from the
    // prototype and not read from the file again.
    parentChild->Prototype()->GetComponent<Health>()->max = 99;

    SceneObject* copy = Instantiate(parentChild);
    EXPECT_EQ(copy->Name(), "Parent(Clone)");
    EXPECT_EQ(copy->GetComponent<Health>()->max, 99);
    EXPECT_EQ(copy->GetComponentInChildren<Link>()->target.Get(), copy->GetComponent<Health>());
    EXPECT_EQ(copy->GetScene(), scene);
    EXPECT_TRUE(Logged("Awake:Health:Parent(Clone)"));

    auto inactive = Load("templates/Inactive");
    EXPECT_FALSE(inactive->Prototype()->ActiveSelf());
    SceneObject* sleeper = Instantiate(inactive);
    EXPECT_FALSE(sleeper->ActiveSelf());
    EXPECT_EQ(sleeper->GetComponent<Health>()->max, 1);
}

TEST_F(TemplatePrototypeTest, GoesWhenItsTemplateIsUnloaded) {
    // Load's temporary pointer ends with this statement, leaving the template to the cache alone,
    // so the next unload can release it. The Ref does not keep the prototype alive.
    Ref<SceneObject> prototype = Load("templates/ParentChild")->Prototype();
    ASSERT_TRUE(prototype.IsAlive());
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(prototype.IsAlive());
    EXPECT_EQ(World::SceneObjectCount(), 0u);

    auto inactive = Load("templates/Inactive");
    Ref<SceneObject> other = inactive->Prototype();
    // Here the test has not dropped its own pointer first: an explicit unload must take the
    // prototype with it all the same.
    Resources::UnloadAsset(inactive);
    EXPECT_FALSE(other.IsAlive());
}

TEST_F(TemplatePrototypeTest, AReferenceNamesAnObjectOrComponentOfAnotherTemplatesPrototype) {
    SceneObject* archer = Instantiate(Load("templates/Archer"));
    // BuiltPrototype rather than Prototype, to show that reading the archer's references has
    // already built the other template's tree.
    SceneObject* prototype = Load("templates/ParentChild")->BuiltPrototype();
    ASSERT_NE(prototype, nullptr);
    auto* link = archer->GetComponent<Link>();
    EXPECT_EQ(link->target.Get(), prototype->GetComponent<Health>());
    EXPECT_EQ(link->object.Get(), prototype->GetTransform()->GetChild(0)->GetSceneObject());
}

TEST_F(TemplatePrototypeTest, ATemplateMayReferToItsOwnPrototype) {
    // The reference is read while this very prototype is being built, so it must resolve to the
    // tree under construction instead of starting another build.
    SceneObject* prototype = Load("templates/Looped")->Prototype();
    EXPECT_EQ(prototype->GetComponent<Link>()->object.Get(), prototype);
}

TEST_F(TemplatePrototypeTest, ABadTemplateReferenceFailsNamingTheFileAndLeavesNothing) {
    auto bad = Load("templates/BadTemplateReference");
    const std::size_t objects = World::SceneObjectCount();
    try {
        Instantiate(bad);
        FAIL() << "expected an AssetFormatError";
    } catch (const AssetFormatError& e) {
        EXPECT_THAT(e.what(), HasSubstr("BadTemplateReference"));
        EXPECT_THAT(e.what(), HasSubstr("has no object 'Parent/Nobody'"));
    }
    // A second attempt fails again, and no partly built prototype is kept from either one.
    EXPECT_THROW(bad->Prototype(), AssetFormatError);
    EXPECT_EQ(bad->BuiltPrototype(), nullptr);
    // The referenced template's prototype was built and stays; nothing of the failed copies does.
    EXPECT_EQ(World::SceneObjectCount(), objects + 2);
}

TEST_F(TemplatePrototypeTest, AnUnknownMemberOfATemplateReferenceFailsNamingTheMemberAndTheFile) {
    // Read past, "$pth" would leave the reference pointing at the other template's root.
    try {
        Load("templates/MisspelledTemplateReference")->Prototype();
        FAIL() << "expected an AssetFormatError";
    } catch (const AssetFormatError& e) {
        EXPECT_THAT(e.what(), HasSubstr("MisspelledTemplateReference"));
        EXPECT_THAT(e.what(), HasSubstr("no such member of a template reference: $pth"));
    }
}

TEST_F(TemplatePrototypeTest, ALiveCopysReferenceKeepsTheTemplateOfThePrototypeItNames) {
    SceneObject* archer = Instantiate(Load("templates/Archer"));
    auto* link = archer->GetComponent<Link>();
    // The reference names the child, so the walk to the root yields the prototype itself, whose
    // lifetime is followed from here on.
    Ref<SceneObject> prototype = link->object.Get()->GetTransform()->Root()->GetSceneObject();
    ASSERT_TRUE(prototype.IsAlive());

    // Only the live archer now names the prototype, and that must be enough to keep its template
    // through the unload.
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(link->target.IsAlive());
    ASSERT_TRUE(link->object.IsAlive());
    SceneObject* shot = nullptr;
    EXPECT_NO_THROW(shot = Instantiate(link->object.Get()));
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Name(), "Child(Clone)");
    // The template was not dropped and reloaded in between, since it still has the same prototype.
    EXPECT_EQ(Load("templates/ParentChild")->BuiltPrototype(), prototype.Get());

    // Once nothing names it, it goes.
    Object::DestroyImmediate(archer);
    // The shot must go too: it copies only the child, so its Link still targets the Health of the
    // prototype's root, outside the copied part.
    Object::DestroyImmediate(shot);
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(prototype.IsAlive());
}

TEST_F(TemplatePrototypeTest, AnAssetOrPrototypeNamingAPrototypeKeepsItsTemplateWhileItIsHeldItself) {
    struct Case {
        const char* holder;
        // A template holds its references only once its prototype has been built, whereas a data
        // asset has them as soon as it is loaded.
        bool buildHolderPrototype;
    };
    for (const Case& c : {Case{"defs/PrototypeHolder", false}, Case{"templates/Archer", true}}) {
        SCOPED_TRACE(c.holder);
        std::shared_ptr<Asset> holder = Resources::Load(c.holder);
        ASSERT_NE(holder, nullptr);
        if (c.buildHolderPrototype) {
            ASSERT_NE(std::dynamic_pointer_cast<Template>(holder)->Prototype(), nullptr);
        }
        // Must already exist at this point, because reading the holder's reference built it.
        Ref<SceneObject> prototype = Load("templates/ParentChild")->BuiltPrototype();
        ASSERT_TRUE(prototype.IsAlive());

        Resources::UnloadUnusedAssets();
        EXPECT_TRUE(prototype.IsAlive());

        holder.reset();
        // A single unload has to release the holder and, with it, the template that only the
        // holder kept.
        Resources::UnloadUnusedAssets();
        EXPECT_FALSE(prototype.IsAlive());
        EXPECT_EQ(World::SceneObjectCount(), 0u);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
