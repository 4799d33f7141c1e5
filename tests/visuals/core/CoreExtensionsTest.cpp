/*
 * Exercises the helper functions the visuals code uses on colours, text, lists, maps, callbacks,
 * scene objects and UI rectangles. Cases that need no scene are plain tests, while those that
 * create scene objects run on an engine fixture, whose driver advances frames where destruction or
 * a delay has to play out. Much of what is pinned is edge behaviour that callers may depend on:
 * null arguments, out-of-range indexes, duplicate entries, inactive objects and result order.
 * Cases that reseed the random generator put the default seed back, because that generator is
 * shared state.
 */
#include "visuals/core/ActionExtensions.h"
#include "visuals/core/ColorExtensions.h"
#include "visuals/core/DictionaryExtensions.h"
#include "visuals/core/ListExtensions.h"
#include "visuals/core/ObjectExtensions.h"
#include "visuals/core/RectTransformExtensions.h"
#include "visuals/core/SceneComponentExtensions.h"
#include "visuals/core/StringExtensions.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

class CoreExtensionsTest : public engine::test::EngineTest {
protected:
    // Builds one level of hierarchy per call, so a parent must exist before its children. Passing
    // false to SetParent asks it not to preserve the world placement.
    static SceneObject* Child(const std::string& name, SceneObject* parent) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetParent(parent->GetTransform(), false);
        return object;
    }
};

TEST(LumetraColorExtensionsTest, HexTextClampsAndTruncatesEachChannelAndLeavesAlphaOut) {
    struct Case {
        engine::Color color;
        const char* hex;
    };
    // Each channel is clamped to 0..1, multiplied by 255 and cut, not rounded: 0.5 gives 127.5 and
    // so 7F, 0.999 gives 254.7 and so FE, 0.1 gives 25.5 and so 19. NaN has to be caught
    // separately because it fails every ordinary comparison; it becomes 00.
    const Case cases[] = {
        {{0.5f, 0.0f, 1.0f, 0.25f}, "#7F00FF"},
        {{2.0f, -1.0f, 1.5f, 1.0f}, "#FF00FF"},
        {{0.999f, 0.004f, 0.1f, 1.0f}, "#FE0119"},
        {{std::numeric_limits<float>::quiet_NaN(), 1.0f, 0.0f, 1.0f}, "#00FF00"},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorExtensions::ToHexString(c.color), c.hex);
    // The first three channels must pass through untouched, and the alpha given replaces the old
    // one instead of scaling it.
    const engine::Color faded = ColorExtensions::WithAlpha({0.1f, 0.2f, 0.3f, 1.0f}, 0.4f);
    EXPECT_EQ(faded, (engine::Color{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(LumetraStringExtensionsTest, TheFirstRunOfDigitsIsTheNumber) {
    struct Case {
        const char* text;
        int number;
        float decimal;
    };
    // Only digits belong to the run, so a minus sign is skipped and a point ends it: "1.5" gives 1
    // even in the decimal variant. The eleven nines do not fit an int, so the integer form falls
    // back to 0 while the float form keeps the value.
    const Case cases[] = {
        {"x12y34", 12, 12.0f}, {"no digits", 0, 0.0f}, {"", 0, 0.0f},
        {"1.5", 1, 1.0f},      {"-7", 7, 7.0f},        {"99999999999", 0, 99999999999.0f},
        {"007", 7, 7.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lumetra::StringExtensions::ExtractNumber(c.text), c.number) << c.text;
        EXPECT_FLOAT_EQ(Lumetra::StringExtensions::ExtractDecimalNumber(c.text), c.decimal) << c.text;
    }
    EXPECT_EQ(Lumetra::StringExtensions::Format("{1}-{0}", 3, "a"), "a-3");
}

// The pick removes by value, not by the position drawn. Whichever 5 is drawn from {5, 7, 5}, the
// first one goes and {7, 5} is left; removing the last would leave {5, 7}.
TEST(LumetraListExtensionsTest, PickRandomTakesOutTheFirstEqualElementOnly) {
    std::vector<int> list{5, 7, 5};
    for (int seed = 1; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        std::vector<int> copy = list;
        const int picked = Lumetra::ListExtensions::PickRandom(copy);
        // Drawing 7 says nothing about duplicates, so the loop moves on to the next seed until a 5
        // comes up.
        if (picked != 5) continue;
        EXPECT_EQ(copy, (std::vector<int>{7, 5}));
        // Later tests share this generator and should not inherit the seed that happened to work
        // here.
        engine::Random::InitState(engine::Random::DefaultSeed);
        return;
    }
    FAIL() << "no seed picked the doubled value";
}

TEST(LumetraListExtensionsTest, RandomChoicesStopAtTheListAndEmptyListsGiveNothing) {
    const std::vector<std::string> three{"a", "b", "c"};
    std::vector<std::string> all = Lumetra::ListExtensions::RandomFromList(three, 5);
    // The choice comes back in random order, so it is sorted before comparing. Equality with the
    // source also proves that no element is repeated when five are asked of three.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, three);
    EXPECT_EQ(Lumetra::ListExtensions::RandomFromList(three, 2).size(), 2u);
    EXPECT_TRUE(Lumetra::ListExtensions::RandomFromList(three, 0).empty());
    EXPECT_TRUE(Lumetra::ListExtensions::RandomFromList(std::vector<std::string>{}, 3).empty());
    EXPECT_EQ(Lumetra::ListExtensions::RandomFromList(std::vector<std::string>{}), "");
    // With three equal values the result is the same whichever index is drawn, so no seed is
    // needed.
    const int array[] = {4, 4, 4};
    EXPECT_EQ(Lumetra::ListExtensions::SelectRandom(array), 4);

    std::vector<int> source{1, 2, 3};
    // Unlike RandomFromList, this form takes its picks out of the source. Asking for five of three
    // drains the list and stops there.
    std::vector<int> picked = Lumetra::ListExtensions::PickRandom(source, 5);
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(source.empty());
}

TEST(LumetraListExtensionsTest, PositionsSwapRemoveAndSearch) {
    std::vector<int> list{1, 2, 3, 4};
    // Swap works in place and returns the same list, which the address comparison checks. Index 4
    // equals the size and is already out of range.
    EXPECT_EQ(&Lumetra::ListExtensions::Swap(list, 0, 3), &list);
    EXPECT_EQ(list, (std::vector<int>{4, 2, 3, 1}));
    EXPECT_THROW(Lumetra::ListExtensions::Swap(list, 0, 4), std::out_of_range);
    EXPECT_EQ(Lumetra::ListExtensions::RemoveAt(list, 1), (std::vector<int>{4, 3, 1}));
    // RemoveAt returns a shortened copy. This result still contains the 2 that the call above left
    // out, which is possible only if the list itself stayed {4, 2, 3, 1}.
    EXPECT_EQ(Lumetra::ListExtensions::RemoveAt(list, 3), (std::vector<int>{4, 2, 3}));
    EXPECT_THROW(Lumetra::ListExtensions::RemoveAt(list, 4), std::out_of_range);
    EXPECT_EQ(Lumetra::ListExtensions::IndexOf(list, [](int v) { return v == 3; }), 2);
    EXPECT_EQ(Lumetra::ListExtensions::IndexOf(list, [](int v) { return v > 9; }), -1);
    std::vector<std::string> seen;
    Lumetra::ListExtensions::ForEachWithindex(
        list, [&](int v, int index) { seen.push_back(std::to_string(index) + ":" + std::to_string(v)); });
    EXPECT_EQ(seen, (std::vector<std::string>{"0:4", "1:2", "2:3", "3:1"}));
}

TEST_F(CoreExtensionsTest, ForAllCastsLazilyKeepsEmptyElementsAndRefusesAnotherType) {
    SceneObject* object = SceneObject::Create("Parts");
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    std::vector<engine::Component*> parts{renderer, nullptr, object->GetTransform()};
    // Creating the view must not throw even though the last element is a transform and no
    // renderer. The cast happens on dereference, so the error surfaces only when the iterator
    // reaches that element; a null element is passed on as null.
    auto view = Lumetra::ListExtensions::ForAll<engine::Renderer>(parts);
    auto it = view.begin();
    EXPECT_EQ(*it, renderer);
    ++it;
    EXPECT_EQ(*it, nullptr);
    ++it;
    EXPECT_THROW((void)*it, engine::InvalidCastException);
}

TEST(LumetraDictionaryExtensionsTest, MergeAddsMissingKeysAndOverridesOnlyWhenAsked) {
    const std::map<std::string, int> b{{"shared", 2}, {"new", 3}};
    std::map<std::string, int> kept{{"shared", 1}, {"own", 0}};
    // Without the override flag an existing key keeps its value, so "shared" stays 1 and only
    // "new" is added. With it, the value from the second map wins.
    Lumetra::DictionaryExtensions::Merge(kept, b, false);
    EXPECT_EQ(kept, (std::map<std::string, int>{{"shared", 1}, {"own", 0}, {"new", 3}}));
    std::map<std::string, int> overridden{{"shared", 1}};
    Lumetra::DictionaryExtensions::Merge(overridden, b, true);
    EXPECT_EQ(overridden, b);
}

TEST(LumetraActionExtensionsTest, SafeInvokeRunsOnlyASetAction) {
    int sum = 0;
    std::function<void(int, int)> add = [&](int a, int b) { sum += a + b; };
    ActionExtensions::SafeInvoke(add, 2, 3);
    // Calling an empty std::function throws, and calling through a null function pointer is
    // undefined, so both kinds have to be tested before the call. The sum stays at 2 + 3 = 5.
    std::function<void(int, int)> unset;
    ActionExtensions::SafeInvoke(unset, 7, 7);
    void (*none)() = nullptr;
    ActionExtensions::SafeInvoke(none);
    EXPECT_EQ(sum, 5);
}

TEST_F(CoreExtensionsTest, ComponentsWithChildrenEndWithTheObjectsOwnOnceMore) {
    SceneObject* alone = SceneObject::Create("Alone");
    auto* only = alone->AddComponent<engine::SpriteRenderer>();
    // The object's own component is listed twice, so callers that count or toggle entries must
    // allow for the repeat.
    EXPECT_EQ(ObjectExtensions::GetComponentsWithChildren<engine::SpriteRenderer>(*alone, false),
              (std::vector<engine::SpriteRenderer*>{only, only}));

    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* hidden = Child("Hidden", parent);
    auto* below = hidden->AddComponent<engine::SpriteRenderer>();
    hidden->SetActive(false);
    // The flag decides whether inactive children are searched. The parent carries no renderer of
    // its own, so nothing is repeated and the child's shows up once.
    EXPECT_TRUE(ObjectExtensions::GetComponentsWithChildren<engine::SpriteRenderer>(*parent, false).empty());
    EXPECT_EQ(ObjectExtensions::GetComponentsWithChildren<engine::SpriteRenderer>(*parent, true),
              (std::vector<engine::SpriteRenderer*>{below}));
}

TEST_F(CoreExtensionsTest, ComponentsInHierarchyStartFromTheRootWhoseOwnStandFourTimes) {
    SceneObject* root = SceneObject::Create("Root");
    auto* top = root->AddComponent<engine::SpriteRenderer>();
    SceneObject* middle = Child("Middle", root);
    auto* inner = middle->AddComponent<engine::SpriteRenderer>();
    SceneObject* leaf = Child("Leaf", middle);
    // The search begins at the leaf but climbs to the root first, so the leaf's ancestors are
    // covered too. The root's own component stands twice before and twice after the one from the
    // middle object; the order is part of the expectation.
    EXPECT_EQ(ObjectExtensions::GetComponentsInHierarchy<engine::SpriteRenderer>(*leaf, false),
              (std::vector<engine::SpriteRenderer*>{top, top, inner, top, top}));
}

TEST_F(CoreExtensionsTest, TheEmptyOrDestroyedTestAndTheSafeDestroy) {
    SceneObject* object = SceneObject::Create("Doomed");
    engine::Ref<SceneObject> ref = object;
    EXPECT_FALSE(ObjectExtensions::IsNullOrDestroyed(object));
    EXPECT_FALSE(ObjectExtensions::IsNullOrDestroyed(ref));
    EXPECT_TRUE(ObjectExtensions::IsNullOrDestroyed(static_cast<engine::Object*>(nullptr)));
    EXPECT_TRUE(ObjectExtensions::IsNullOrDestroyed(engine::Ref<SceneObject>()));
    ObjectExtensions::DestroySave(static_cast<engine::Object*>(nullptr));
    ObjectExtensions::DestroySave(ref);
    // The second call gets an object whose destruction has already been requested, and has to
    // tolerate that.
    ObjectExtensions::DestroySave(ref);
    // The reference is checked only after a step, which gives the requested destruction a frame to
    // take effect.
    driver.Step();
    EXPECT_TRUE(ObjectExtensions::IsNullOrDestroyed(ref));
}

TEST(LumetraObjectExtensionsTest, DeepCloneGivesAnIndependentCopy) {
    std::map<std::string, std::vector<int>> original{{"a", {1, 2}}, {"b", {}}};
    auto copy = ObjectExtensions::DeepClone(original);
    EXPECT_EQ(copy, original);
    // Growing the copied vector must not reach the original, so the nested containers have to be
    // cloned as well as the map.
    copy["a"].push_back(3);
    EXPECT_EQ(original["a"], (std::vector<int>{1, 2}));
}

TEST(LumetraObjectExtensionsTest, SimpleTypesAreValuesAndTextWhileSimpleLooksThroughOptionals) {
    // These checks run at compile time, so a wrong trait stops the build instead of failing a
    // test. The two traits differ on Vector3: IsSimpleType accepts it, IsSimple does not, even
    // when wrapped in an optional.
    static_assert(IsSimpleType<int>::value && IsSimpleType<engine::Vector3>::value);
    static_assert(IsSimpleType<std::string>::value && IsSimpleType<base::runtime::TimeSpan>::value);
    static_assert(!IsSimpleType<int*>::value && !IsSimpleType<std::vector<int>>::value);
    static_assert(IsSimple<std::optional<int>>::value && IsSimple<std::string>::value);
    static_assert(!IsSimple<engine::Vector3>::value && !IsSimple<std::optional<engine::Vector3>>::value);
    SUCCEED();
}

TEST_F(CoreExtensionsTest, ObjectSwitchesAndChildSearches) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* a = Child("A", parent);
    SceneObject* b = Child("B", parent);
    b->SetTag("Wanted");
    SceneComponentExtensions::DisableChildern(parent->GetTransform());
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    SceneComponentExtensions::EnableChildern(parent->GetTransform());
    EXPECT_TRUE(a->ActiveSelf() && b->ActiveSelf());
    SceneComponentExtensions::Deactivate(a);
    EXPECT_FALSE(a->ActiveSelf());
    SceneComponentExtensions::Activate(a);
    EXPECT_TRUE(a->ActiveSelf());
    // Null is accepted here and below, so callers need not check first.
    SceneComponentExtensions::Activate(nullptr);
    SceneComponentExtensions::EnableChildern(nullptr);

    EXPECT_EQ(SceneComponentExtensions::FindChildByTag(parent->GetTransform(), "Wanted"), b->GetTransform());
    EXPECT_EQ(SceneComponentExtensions::FindChildByTag(parent->GetTransform(), ""), nullptr);
    EXPECT_EQ(SceneComponentExtensions::FindChildByTag(nullptr, "Wanted"), nullptr);

    auto* found = b->AddComponent<engine::SpriteRenderer>();
    // The sibling gets a renderer too, so the search passes only if it filters by name rather than
    // returning the first renderer it meets.
    a->AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(SceneComponentExtensions::GetComponentInChildrenByName<engine::SpriteRenderer>(parent, "B"), found);
    // An inactive child is not found by this search, even though its name and component still
    // match.
    b->SetActive(false);
    EXPECT_EQ(SceneComponentExtensions::GetComponentInChildrenByName<engine::SpriteRenderer>(parent, "B"), nullptr);
}

TEST_F(CoreExtensionsTest, FoundObjectsAreOrderedByName) {
    // The names are created out of alphabetical order so that creation order cannot pass for
    // sorted order.
    for (const char* name : {"Charlie", "Alpha", "Bravo"}) {
        SceneObject* object = SceneObject::Create(name);
        object->SetTag("Team");
        object->AddComponent<engine::SpriteRenderer>();
    }
    // Tagged but without a renderer, this object belongs in the first result and not in the
    // second.
    SceneObject::Create("Zulu")->SetTag("Team");
    // Were inactive objects included, this name would sort to the front of the tag result.
    SceneObject* off = SceneObject::Create("Aardvark");
    off->SetTag("Team");
    off->SetActive(false);
    std::vector<std::string> names;
    for (SceneObject* object : SceneComponentExtensions::FindSceneObjectsOfTag("Team")) names.push_back(object->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Bravo", "Charlie", "Zulu"}));
    names.clear();
    for (SceneObject* object : SceneComponentExtensions::FindSceneObjectsWithComponent<engine::SpriteRenderer>())
        names.push_back(object->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Bravo", "Charlie"}));
}

TEST(LumetraSceneComponentExtensionsTest, VectorComponentsTruncateTowardZero) {
    EXPECT_EQ(SceneComponentExtensions::X({2.9f, -2.9f}), 2);
    EXPECT_EQ(SceneComponentExtensions::Y({2.9f, -2.9f}), -2);
    // Converting a float outside the int range is undefined in C++, so the helper has to clamp
    // before it casts. NaN has no nearest bound and yields 0.
    EXPECT_EQ(SceneComponentExtensions::X({1e20f, 0.0f}), std::numeric_limits<int>::max());
    EXPECT_EQ(SceneComponentExtensions::X({-1e20f, 0.0f}), std::numeric_limits<int>::min());
    // The largest floats that fit are kept, not clamped.
    EXPECT_EQ(SceneComponentExtensions::X({2147483520.0f, 0.0f}), 2147483520);
    EXPECT_EQ(SceneComponentExtensions::Y({0.0f, -2147483648.0f}), std::numeric_limits<int>::min());
    EXPECT_EQ(SceneComponentExtensions::Y({0.0f, -2147483520.0f}), -2147483520);
    EXPECT_EQ(SceneComponentExtensions::Y({0.0f, std::numeric_limits<float>::quiet_NaN()}), 0);
}

TEST_F(CoreExtensionsTest, RectangleHelpers) {
    SceneObject* parentObject = SceneObject::CreateWith<engine::RectTransform>("Parent");
    auto* parent = static_cast<engine::RectTransform*>(parentObject->GetTransform());
    parent->SetSizeDelta({400, 400});
    SceneObject* object = SceneObject::CreateWith<engine::RectTransform>("Rect");
    auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
    rect->SetParent(parent, false);
    rect->SetSizeDelta({100, 50});
    rect->SetAnchoredPosition({10, 20});

    const engine::Vector3 before = rect->Position();
    SceneComponentExtensions::SetPivot(rect, {0.0f, 1.0f});
    EXPECT_EQ(rect->Pivot(), (engine::Vector2{0.0f, 1.0f}));
    // Moving the pivot from the middle to the top left changes it by (-0.5, +0.5). Times the size
    // 100 x 50, that is -50 and +25, so the position moves with the pivot and the rectangle stays
    // where it was drawn. World and local values can be compared because the parent adds no
    // offset.
    EXPECT_EQ(rect->LocalPosition(), (engine::Vector3{before.x - 50.0f, before.y + 25.0f, before.z}));

    SceneObject* copyObject = SceneObject::CreateWith<engine::RectTransform>("Copy");
    auto* copy = static_cast<engine::RectTransform*>(copyObject->GetTransform());
    copy->SetParent(parent, false);
    // The destination comes first and the source second, the same order as for images. A null
    // source, tried below, is accepted.
    SceneComponentExtensions::CopyFrom(copy, rect);
    EXPECT_EQ(copy->SizeDelta(), rect->SizeDelta());
    EXPECT_EQ(copy->AnchoredPosition(), rect->AnchoredPosition());
    SceneComponentExtensions::CopyFrom(copy, static_cast<engine::RectTransform*>(nullptr));

    SceneComponentExtensions::SetFillParent(copy);
    EXPECT_EQ(copy->AnchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(copy->AnchorMax(), (engine::Vector2{1, 1}));
    // Stretched anchors alone would not prove the fill; the width must also equal the parent's
    // 400.
    EXPECT_EQ(copy->GetRect().width, 400.0f);

    Lumetra::RectTransformExtensions::SetAnchor(rect, AnchorPresets::TopRight, 5, 6);
    EXPECT_EQ(rect->AnchorMin(), (engine::Vector2{1, 1}));
    EXPECT_EQ(rect->AnchorMax(), (engine::Vector2{1, 1}));
    // The corner reset clears the size and the offsets given.
    EXPECT_EQ(rect->SizeDelta(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vector2{0, 0}));
    Lumetra::RectTransformExtensions::SetPivot(rect, PivotPresets::BottomCenter);
    EXPECT_EQ(rect->Pivot(), (engine::Vector2{0.5f, 0.0f}));
    Lumetra::RectTransformExtensions::SetAnchor(nullptr, AnchorPresets::TopRight);
}

TEST_F(CoreExtensionsTest, ImagesCopyTheirLook) {
    SceneObject* a = SceneObject::CreateWith<engine::RectTransform>("A");
    SceneObject* b = SceneObject::CreateWith<engine::RectTransform>("B");
    auto* from = a->AddComponent<engine::Image>();
    auto* to = b->AddComponent<engine::Image>();
    from->SetType(engine::ImageType::Filled);
    from->SetFillAmount(0.25f);
    from->SetFillMethod(engine::FillMethod::Horizontal);
    from->SetPreserveAspect(true);
    from->SetColor({1, 0, 0, 1});
    // Type, fill settings, aspect flag and colour all have to arrive, since a filled image missing
    // one of them would look different.
    SceneComponentExtensions::CopyFrom(to, from);
    EXPECT_EQ(to->Type(), engine::ImageType::Filled);
    EXPECT_FLOAT_EQ(to->FillAmount(), 0.25f);
    EXPECT_EQ(to->FillMethod(), engine::FillMethod::Horizontal);
    EXPECT_TRUE(to->PreserveAspect());
    EXPECT_EQ(to->GetColor(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(CoreExtensionsTest, ExecuteRunsTheActionOnceAfterTheScaledDelay) {
    SceneObject* object = SceneObject::Create("Host");
    auto* host = AddRecorder(object, "host");
    int runs = 0;
    // The action captures the counter by reference, so the counter has to outlive the frames run
    // below. The delay must still be pending after four frames and over by the sixth; the last ten
    // show that it does not repeat.
    SceneComponentExtensions::Execute(
        *host, [&] { ++runs; }, 0.1f);
    driver.Run(4);
    EXPECT_EQ(runs, 0);
    driver.Run(2);
    EXPECT_EQ(runs, 1);
    driver.Run(10);
    EXPECT_EQ(runs, 1);
}

// Rectangles on a canvas drawn over everything, in screen pixels.
class SwitchToRectTransformTest : public engine::test::EngineTest {
protected:
    // Both anchors get the same point, so the size delta is the rectangle's actual size and the
    // anchored position is measured from that single point on the canvas.
    engine::RectTransform* NewRect(const char* name, engine::Vector2 size, engine::Vector2 anchor, engine::Vector2 at) {
        SceneObject* object = SceneObject::CreateWith<engine::RectTransform>(name);
        auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
        rect->SetParent(canvas->GetTransform(), false);
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return rect;
    }

    // Member initialisers run after the base class constructor, so the fixture's base part exists
    // before the canvas is made. Each test gets its own canvas.
    engine::Canvas* canvas = SceneObject::CreateWith<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();
};

TEST_F(SwitchToRectTransformTest, TheResultLaysTheTargetOverTheSource) {
    engine::RectTransform* from = NewRect("From", {100, 100}, {0.5f, 0.5f}, {200, 100});
    engine::RectTransform* to = NewRect("To", {50, 50}, {0.5f, 0.5f}, {-30, 40});
    // A corner pivot makes the two rectangles differ in pivot as well as in size and place, so
    // copying the source's anchored position would not be enough.
    to->SetPivot({0.0f, 0.0f});
    const engine::Vector2 at = SceneComponentExtensions::SwitchToRectTransform(from, to);
    // A middle-anchored source is not moved by centring.
    EXPECT_EQ(SceneComponentExtensions::SwitchToRectTransform(from, to, true), at);
    // The function's result is an anchored position for the target. The test applies it and then
    // compares world positions, with a tolerance for float error in the conversion.
    to->SetAnchoredPosition(at);
    EXPECT_NEAR(to->Position().x, from->Position().x, 1e-3f);
    EXPECT_NEAR(to->Position().y, from->Position().y, 1e-3f);
    EXPECT_EQ(SceneComponentExtensions::SwitchToRectTransform(nullptr, to), (engine::Vector2{0, 0}));
}

TEST_F(SwitchToRectTransformTest, CentringShiftsBySourcesAnchorAwayFromTheMiddle) {
    // The anchor lies half a width left of the middle, so centring adds (0.5 - 0) * 100 = 50 on x.
    // On y the anchor is already 0.5, and the height of 60 adds nothing.
    engine::RectTransform* from = NewRect("From", {100, 60}, {0.0f, 0.5f}, {300, 0});
    engine::RectTransform* to = NewRect("To", {50, 50}, {0.5f, 0.5f}, {0, 0});
    const engine::Vector2 plain = SceneComponentExtensions::SwitchToRectTransform(from, to);
    const engine::Vector2 centred = SceneComponentExtensions::SwitchToRectTransform(from, to, true);
    EXPECT_FLOAT_EQ(centred.x - plain.x, 50.0f);
    EXPECT_FLOAT_EQ(centred.y, plain.y);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
