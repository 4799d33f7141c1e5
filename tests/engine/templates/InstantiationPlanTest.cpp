/*
 * Checks that a copy made by an InstantiationPlan equals the tree built from a snapshot of the
 * same original, and that a plan is reused or remade at the right moments. MakeLive sets up a tree
 * with references leading both inside and outside it; ByPlan and BySnapshot copy it under one
 * inactive holder so that the results can be compared. A plan holds the shape of its source,
 * meaning its objects and components, while field values are read at each copy. The later tests go
 * through Instantiate, which relies on plans kept between calls.
 */
#include "engine/templates/InstantiationPlan.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/render/DataCheck.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/templates/TreeBuilder.h"
#include "engine/templates/TreeSnapshot.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/assets/AssetTest.h"
#include "tests/engine/templates/SameTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

// A component with a field of every kind the copy treats apart.
class Kit : public ScriptBehaviour {
public:
    int number = 0;
    std::string text;
    Kind kind = Kind::Small;
    Vector3 offset;
    std::vector<int> numbers;
    std::vector<Wave> waves;
    std::array<float, 2> pair{};
    std::vector<std::unique_ptr<Reward>> rewards;
    std::unique_ptr<Reward> single;
    std::shared_ptr<Definition> definition;
    Ref<Definition> weakDefinition;
    Ref<Health> health;
    // MakeLive points this outside the copied tree, so a copy must hold the same address, whereas
    // anchor points inside and must be led to the copy's own transform.
    Health* rawHealth = nullptr;
    Ref<SceneObject> object;
    Transform* anchor = nullptr;
    Ref<Object> any;
    std::vector<Ref<Health>> healths;
    // Kept apart from the field it is read into, as some hooks work a value out around the visit.
    int stored = 0;
    // Worked out by a reader only.
    int workedOut = 0;
    // Counts the runs of the hook, so a test can tell one run from none or two.
    int afterRead = 0;

    template <class V>
    void Fields(V& v) {
        v("number", number);
        v("text", text);
        v("kind", kind);
        v("offset", offset);
        v("numbers", numbers);
        v("waves", waves);
        v("pair", pair);
        v("rewards", rewards);
        v("single", single);
        v("definition", definition);
        v("weakDefinition", weakDefinition);
        v("health", health);
        v("rawHealth", rawHealth);
        v("object", object);
        v("anchor", anchor);
        v("any", any);
        v("healths", healths);
        // The enabled state is not a field of this class, so the visitor reaches it through a
        // getter and a setter.
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool e) { SetEnabled(e); });
        // A writer takes the value out of the local and a reader puts a new one into it. Without
        // the assignment back after the visit, a copy would keep its initial 0.
        int local = stored;
        v("stored", local);
        stored = local;
        // Compiled in for visitors that read data into the object. As number was visited first, it
        // already holds the new value: 7 gives 14.
        if constexpr (ReadsData<V>) workedOut = number * 2;
    }
    void OnAfterDeserialize() { ++afterRead; }
};
ENGINE_REGISTER_TYPE(Kit, "Tests.PlanKit", "Tests", ScriptBehaviour);

// Offers two independent ways to copy the same original, so that one can serve as the measure for
// the other.
class InstantiationPlanTest : public AssetTest {
protected:
    // An inactive holder, so that nothing copied under it wakes and changes its fields.
    Transform* Holder() {
        if (!_holder) {
            _holder = SceneObject::Create("Holder");
            _holder->SetActive(false);
        }
        return _holder->GetTransform();
    }
    // The tree as the plain reading of its snapshot builds it.
    SceneObject* BySnapshot(const SceneObject& original) {
        return TreeBuilder::Build(TreeSnapshot::Of(original),
                                  [this](SceneObject& root, std::size_t) {
                                      // The built root keeps the original's name, so the ending
                                      // that a plan's copy gets is added here by hand; otherwise
                                      // the names and paths would differ.
                                      root.SetName(root.Name() + "(Clone)");
                                      root.GetTransform()->SetParent(Holder(), false);
                                  })
            .front();
    }
    SceneObject* ByPlan(const SceneObject& original) {
        // Makes a new plan for each call, so these copies do not depend on one kept from before.
        return InstantiationPlan(original).Run(original, {Holder(), false, std::nullopt, std::nullopt});
    }
    // Root (Kit, Health) > Body (RectTransform, Health, inactive) > Tip (Health); an outsider beside.
    struct Live {
        SceneObject* root;
        SceneObject* body;
        SceneObject* tip;
        Kit* kit;
        Health* outsider;
    };
    // Gives the fields values other than their defaults, so that a field the copy skips shows up
    // as a difference. The three Health maxima 11, 22 and 33 tell the components apart.
    Live MakeLive() {
        Live l{};
        l.root = SceneObject::Create("Root");
        l.root->SetLayer(3);
        l.root->SetTag("Player");
        l.root->GetTransform()->SetLocalPosition({1, 2, 3});
        l.kit = l.root->AddComponent<Kit>();
        auto* rootHealth = l.root->AddComponent<Health>();
        rootHealth->max = 11;
        // Created with a RectTransform in place of the plain Transform, which is what makes the
        // static_cast below valid.
        l.body = SceneObject::CreateWith<RectTransform>("Body");
        l.body->GetTransform()->SetParent(l.root->GetTransform(), false);
        static_cast<RectTransform*>(l.body->GetTransform())->SetSizeDelta({40, 20});
        auto* bodyHealth = l.body->AddComponent<Health>();
        bodyHealth->max = 22;
        l.body->SetActive(false);
        l.tip = SceneObject::Create("Tip");
        l.tip->GetTransform()->SetParent(l.body->GetTransform(), false);
        l.tip->AddComponent<Health>()->max = 33;
        l.outsider = SceneObject::Create("Outsider")->AddComponent<Health>();

        Kit& k = *l.kit;
        k.number = 7;
        // Long enough to live on the heap, so a copy has to get memory of its own and cannot just
        // take over the bytes.
        k.text = "a text longer than the short-string buffer";
        k.kind = Kind::Huge;
        k.offset = {4, 5, 6};
        k.numbers = {1, 2, 3};
        k.waves = {{2, "Orc"}, {3, "Troll"}};
        k.pair = {0.5f, 1.5f};
        // Stored through a pointer to Reward, so the copy must go by the run-time type to keep
        // doubled.
        auto coin = std::make_unique<CoinReward>();
        coin->amount = 5;
        coin->doubled = true;
        k.rewards.push_back(std::move(coin));
        // An empty entry must stay an entry: the copied list has two elements, the second of them
        // null.
        k.rewards.push_back(nullptr);
        k.single = std::make_unique<Reward>();
        k.single->amount = 9;
        k.definition = Resources::Load<Definition>("defs/Next");
        k.weakDefinition = k.definition.get();
        // Of the references set from here on, health, object, anchor and any lead inside the tree
        // and rawHealth leads outside. The list healths mixes one of each kind, so the choice has
        // to be made per element.
        k.health = bodyHealth;
        k.rawHealth = l.outsider;
        k.object = l.tip;
        k.anchor = l.body->GetTransform();
        k.any = rootHealth;
        k.healths = {Ref<Health>(l.tip->GetComponent<Health>()), Ref<Health>(l.outsider)};
        k.stored = 12;
        k.SetEnabled(false);
        return l;
    }

private:
    SceneObject* _holder = nullptr;
};

TEST_F(InstantiationPlanTest, ACopyByThePlanEqualsTheBuildFromTheSnapshotFieldForField) {
    const Live live = MakeLive();
    SceneObject* byPlan = ByPlan(*live.root);
    SceneObject* bySnapshot = BySnapshot(*live.root);
    ExpectSameTree(TreeSnapshot::Of(*byPlan).roots.front(), TreeSnapshot::Of(*bySnapshot).roots.front());

    // What the snapshots cannot tell apart: inside references lead into the copy, outside ones stay.
    const Kit& copy = *byPlan->GetComponent<Kit>();
    // Found by walking down from the copy's root, so the comparisons below use objects known to
    // belong to the copy.
    SceneObject* body = byPlan->GetTransform()->GetChild(0)->GetSceneObject();
    SceneObject* tip = body->GetTransform()->GetChild(0)->GetSceneObject();
    EXPECT_EQ(byPlan->Name(), "Root(Clone)");
    EXPECT_EQ(copy.health.Get(), body->GetComponent<Health>());
    EXPECT_EQ(copy.rawHealth, live.outsider);
    EXPECT_EQ(copy.object.Get(), tip);
    EXPECT_EQ(copy.anchor, body->GetTransform());
    EXPECT_EQ(copy.any.Get(), byPlan->GetComponent<Health>());
    ASSERT_EQ(copy.healths.size(), 2u);
    EXPECT_EQ(copy.healths[0].Get(), tip->GetComponent<Health>());
    EXPECT_EQ(copy.healths[1].Get(), live.outsider);
    // An asset is shared and not copied, so original and copy hold the same pointer.
    EXPECT_EQ(copy.definition, live.kit->definition);
    EXPECT_EQ(copy.weakDefinition.Get(), live.kit->definition.get());
    // Owned records are copies of their own run-time type.
    ASSERT_EQ(copy.rewards.size(), 2u);
    const auto* coin = dynamic_cast<const CoinReward*>(copy.rewards[0].get());
    ASSERT_NE(coin, nullptr);
    // A different address shows that the copy owns a record of its own; with a shared one, a
    // change to either would show in both.
    EXPECT_NE(coin, live.kit->rewards[0].get());
    EXPECT_TRUE(coin->doubled);
    EXPECT_EQ(copy.rewards[1], nullptr);
    ASSERT_NE(copy.single, nullptr);
    EXPECT_NE(copy.single.get(), live.kit->single.get());
    EXPECT_EQ(copy.single->amount, 9);
    EXPECT_EQ(copy.stored, 12);
    EXPECT_FALSE(copy.Enabled());
    // The reader's part ran, and the record hook after it.
    EXPECT_EQ(copy.workedOut, 14);
    EXPECT_EQ(copy.afterRead, 1);
    EXPECT_FALSE(body->ActiveSelf());
    EXPECT_EQ(byPlan->Layer(), 3);
    EXPECT_EQ(byPlan->Tag(), "Player");
}

TEST_F(InstantiationPlanTest, ReferencesToDestroyedObjectsAndAssetsComeOutEmpty) {
    const Live live = MakeLive();
    // Made in code for this test, so destroying it leaves the loaded asset that MakeLive used
    // alone.
    auto asset = Asset::CreateInstance<Definition>();
    live.kit->weakDefinition = asset.get();
    live.kit->definition = asset;
    // The shared pointers keep the memory but the object counts as destroyed. The original's
    // definition is therefore still not null, while the copy must come out with null.
    Object::DestroyImmediate(asset.get());
    live.kit->rawHealth = nullptr; // a raw pointer cannot tell that its target is gone
    // The list healths still refers to the component destroyed here. Its copy keeps two entries,
    // and the second one is empty.
    Object::DestroyImmediate(live.outsider->GetSceneObject());

    const Kit& copy = *ByPlan(*live.root)->GetComponent<Kit>();
    EXPECT_TRUE(copy.weakDefinition.IsNull());
    EXPECT_EQ(copy.definition, nullptr);
    ASSERT_EQ(copy.healths.size(), 2u);
    EXPECT_TRUE(copy.healths[1].IsNull());
}

TEST_F(InstantiationPlanTest, APlanFitsItsSourceUntilItsObjectsOrComponentsChange) {
    const Live live = MakeLive();
    std::unique_ptr<InstantiationPlan> kept;
    // With nothing kept yet, Keep makes the plan, stores it in kept and returns a reference to it.
    // The address is remembered to recognise the same plan later.
    const InstantiationPlan* first = &InstantiationPlan::Keep(*live.root, kept);
    EXPECT_EQ(first->ObjectCount(), 3u);
    // Field changes keep the plan: they are read at each copy.
    live.kit->number = 100;
    EXPECT_EQ(&InstantiationPlan::Keep(*live.root, kept), first);
    // Body is covered by the plan, but a plan fits the root it was made from and not an object
    // further down.
    EXPECT_FALSE(kept->Fits(*live.body));

    struct Change {
        const char* what;
        std::function<void()> make;
        // The number of objects the remade plan must cover after the change.
        std::size_t objects;
    };
    SceneObject* extra = SceneObject::Create("Extra");
    // The order matters, as the steps build on each other: the Kit removed is the one just added,
    // and Extra goes in and comes out again. Tip is destroyed last because the first two steps
    // still need it. The counts run 3, 3, 4, 3, 2.
    const std::vector<Change> changes = {
        {"a component added", [&] { live.tip->AddComponent<Kit>(); }, 3},
        {"a component removed", [&] { Object::DestroyImmediate(live.tip->GetComponent<Kit>()); }, 3},
        {"a child added", [&] { extra->GetTransform()->SetParent(live.body->GetTransform(), false); }, 4},
        {"a child removed", [&] { extra->GetTransform()->SetParent(nullptr, false); }, 3},
        {"a child destroyed", [&] { Object::DestroyImmediate(live.tip); }, 2},
    };
    for (const Change& change : changes) {
        change.make();
        // The plan has to notice the change by itself before Keep is asked to replace it.
        EXPECT_FALSE(kept->Fits(*live.root)) << change.what;
        InstantiationPlan::Keep(*live.root, kept);
        EXPECT_TRUE(kept->Fits(*live.root)) << change.what;
        EXPECT_EQ(kept->ObjectCount(), change.objects) << change.what;
    }
}

TEST_F(InstantiationPlanTest, ATemplateEditedAfterItsPlanWasMadeInstantiatesTheEditedForm) {
    auto parentChild = Resources::Load<Template>("templates/ParentChild");
    SceneObject* prototype = parentChild->Prototype();
    Instantiate(parentChild); // the plan is made
    // Three sorts of edit follow: a field value, a component on an existing child, and a new
    // child. The first is read at the copy anyway; the other two change the shape the plan was
    // made for.
    prototype->GetComponent<Health>()->max = 42;
    SceneObject* child = prototype->GetTransform()->GetChild(0)->GetSceneObject();
    child->AddComponent<Health>()->max = 5;
    SceneObject* added = SceneObject::Create("Added");
    added->GetTransform()->SetParent(prototype->GetTransform(), false);

    SceneObject* copy = Instantiate(parentChild);
    EXPECT_EQ(copy->GetComponent<Health>()->max, 42);
    ASSERT_EQ(copy->GetTransform()->ChildCount(), 2u);
    SceneObject* copiedChild = copy->GetTransform()->GetChild(0)->GetSceneObject();
    ASSERT_NE(copiedChild->GetComponent<Health>(), nullptr);
    EXPECT_EQ(copiedChild->GetComponent<Health>()->max, 5);
    // The child's Link must lead to the Health of this copy's root and not to that of the
    // prototype.
    EXPECT_EQ(copiedChild->GetComponent<Link>()->target.Get(), copy->GetComponent<Health>());
    EXPECT_EQ(copy->GetTransform()->GetChild(1)->GetSceneObject()->Name(), "Added");
}

// The placements of Instantiate.h, on the copies the plans make (live originals, built prototypes).
TEST_F(InstantiationPlanTest, CopiesByThePlanArePlacedAsAsked) {
    SceneObject* holder = SceneObject::Create("Holder");
    // Moved off the origin so that local and world positions differ: a local (1, 2, 3) under this
    // holder is (11, 2, 3) in the world.
    holder->GetTransform()->SetPosition({10, 0, 0});
    const Live live = MakeLive();
    live.root->GetTransform()->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler({0, 0, 90}));
    const Quaternion turned = Quaternion::Euler({0, 90, 0});

    SceneObject* free = Instantiate(live.root);
    EXPECT_EQ(free->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(free->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(free->GetTransform()->Rotation(), live.root->GetTransform()->Rotation());
    // With a parent and no flag, the original's local values are kept, so the copy moves along
    // with the holder.
    SceneObject* local = Instantiate(live.root, holder->GetTransform());
    EXPECT_EQ(local->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
    // With true, the world position is kept instead, which makes the local one (-9, 2, 3).
    SceneObject* kept = Instantiate(live.root, holder->GetTransform(), true);
    EXPECT_EQ(kept->GetTransform()->Position(), Vector3(1, 2, 3));
    // A position passed in is a world position even when a parent is given: the copy stands at x
    // 0, which is -10 under the holder.
    SceneObject* placed = Instantiate(live.root, Vector3(0, 0, 7), turned, holder->GetTransform());
    EXPECT_EQ(placed->GetTransform()->Parent(), holder->GetTransform());
    EXPECT_EQ(placed->GetTransform()->Position(), Vector3(0, 0, 7));
    EXPECT_EQ(placed->GetTransform()->Rotation(), turned);

    auto parentChild = Resources::Load<Template>("templates/ParentChild");
    // Asked for first so that the prototype is already built and the copy below is made from it.
    parentChild->Prototype();
    SceneObject* fromPrototype = Instantiate(*parentChild, Vector3(0, 0, 7), turned, holder->GetTransform());
    EXPECT_EQ(fromPrototype->GetTransform()->Position(), Vector3(0, 0, 7));
    EXPECT_EQ(fromPrototype->GetTransform()->Rotation(), turned);
}

// Copies of a live original share a kept plan; a change of its objects is met all the same.
TEST_F(InstantiationPlanTest, ALiveOriginalChangedBetweenTwoCopiesIsCopiedInItsNewForm) {
    const Live live = MakeLive();
    // The first copy makes the plan for the original as it is now, with Body as its one child. The
    // edits that follow must not be hidden by that plan.
    EXPECT_EQ(Instantiate(live.root)->GetTransform()->ChildCount(), 1u);
    live.kit->number = 55;
    SceneObject* extra = SceneObject::Create("Extra");
    extra->AddComponent<Health>()->max = 66;
    extra->GetTransform()->SetParent(live.root->GetTransform(), false);
    SceneObject* copy = Instantiate(live.root);
    EXPECT_EQ(copy->GetComponent<Kit>()->number, 55);
    ASSERT_EQ(copy->GetTransform()->ChildCount(), 2u);
    EXPECT_EQ(copy->GetTransform()->GetChild(1)->GetSceneObject()->GetComponent<Health>()->max, 66);
    // Destroys the component alone. The object lives on, and its next copy must come without a
    // Kit.
    Object::DestroyImmediate(live.kit);
    EXPECT_EQ(Instantiate(live.root)->GetComponent<Kit>(), nullptr);
}

// Copies of one live object run the one plan made for it: it is not made again per copy.
TEST_F(InstantiationPlanTest, CopiesOfALiveObjectShareTheOnePlanMadeForIt) {
    const Live live = MakeLive();
    // Cached gives a plan before anything has been copied, so it makes one when none is there yet.
    const InstantiationPlan* plan = InstantiationPlan::Cached(*live.root);
    ASSERT_NE(plan, nullptr);
    Instantiate(live.root);
    Instantiate(live.root);
    EXPECT_EQ(InstantiationPlan::Cached(*live.root), plan);
}

TEST_F(InstantiationPlanTest, AFailedCopyLeavesNothingAndTheNextOneWorks) {
    const Live live = MakeLive();
    live.kit->rewards.push_back(std::make_unique<Reward>());
    // A record type that was not registered cannot be made anew by its run-time type, so the copy
    // has to fail in the middle of the fields.
    struct Unregistered : Reward {};
    live.kit->rewards.back() = std::make_unique<Unregistered>();
    // Calling Holder() here also creates the holder before the failing copy, so the two counts
    // differ only if a half-made copy stays under it.
    const std::size_t copies = Holder()->ChildCount();
    EXPECT_THROW(ByPlan(*live.root), std::invalid_argument);
    EXPECT_EQ(Holder()->ChildCount(), copies);
    // With the bad record gone the same original can be copied again, so the failure left no
    // lasting mark on it.
    live.kit->rewards.pop_back();
    EXPECT_NE(ByPlan(*live.root), nullptr);
}

// A snapshot names its objects as a template file's references do: the root by its bare name, a
// repeated name by its index among its siblings.
TEST_F(InstantiationPlanTest, ASnapshotsPathsAreTheOnesReferencesWrite) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* arms[2] = {SceneObject::Create("Arm"), SceneObject::Create("Arm")};
    for (SceneObject* arm : arms) arm->GetTransform()->SetParent(root->GetTransform(), false);
    SceneObject::Create("Tip")->GetTransform()->SetParent(arms[1]->GetTransform(), false);
    // Taken by value, because the snapshot is a temporary that ends with this statement.
    const TemplateNode node = TreeSnapshot::Of(*root).roots.front();
    EXPECT_EQ(node.path, "Root");
    ASSERT_EQ(node.children.size(), 2u);
    EXPECT_EQ(node.children[0].path, "Root/Arm");
    EXPECT_EQ(node.children[1].path, "Root/Arm[1]");
    ASSERT_EQ(node.children[1].children.size(), 1u);
    // The index belongs to the parent's part of the path and is carried down to its children;
    // without it, the Tip of either arm would have the same path.
    EXPECT_EQ(node.children[1].children[0].path, "Root/Arm[1]/Tip");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
