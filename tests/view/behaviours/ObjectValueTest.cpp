/*
 * Checks the value that carries event parameters: plain values, engine objects and shared assets
 * in one type. Is asks whether a type fits, As gives a pointer or null, and Cast throws on a
 * mismatch but lets null through. Plain values match their exact type only, while objects and
 * assets also match their base classes.
 */
#include "view/behaviours/ObjectValue.h"

#include "view/behaviours/EventBehaviour.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/Asset.h"
#include "engine/assets/InvalidCastException.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ObjectValueTest : public engine::test::EngineTest {};

class SomeAsset : public engine::Asset {};

TEST_F(ObjectValueTest, PlainValuesAnswerOnlyForTheirExactType) {
    const ObjectValue five = ObjectValue::Of(5);
    EXPECT_TRUE(five.Is<int>());
    EXPECT_FALSE(five.Is<bool>());
    // No numeric conversion is applied, not even between integer types that may have the same
    // size, so sender and receiver must agree on the exact type.
    EXPECT_FALSE(five.Is<long>());
    EXPECT_FALSE(five.Is<unsigned>());
    EXPECT_EQ(*five.As<int>(), 5);
    EXPECT_THROW(five.Cast<bool>(), engine::InvalidCastException);

    const ObjectValue yes = ObjectValue::Of(true);
    EXPECT_TRUE(yes.Is<bool>());
    EXPECT_FALSE(yes.Is<int>());
    EXPECT_EQ(*ObjectValue::Of(std::string("x")).As<std::string>(), "x");
}

TEST_F(ObjectValueTest, EngineObjectsAnswerForTheirBasesAndReadNullOnceDestroyed) {
    auto* node = engine::SceneObject::Create("n")->AddComponent<EventBehaviour>();
    const ObjectValue value(node);
    EXPECT_EQ(value.As<EventBehaviour>(), node);
    EXPECT_EQ(value.As<engine::Component>(), node);
    EXPECT_EQ(value.As<engine::SceneObject>(), nullptr);
    EXPECT_THROW(value.Cast<engine::SceneObject>(), engine::InvalidCastException);

    // Destroying the scene object takes its component along. The value still stands but now reads
    // as null, so the Cast that follows returns null instead of a dangling pointer.
    engine::Object::DestroyImmediate(node->GetSceneObject());
    EXPECT_TRUE(value.IsNull());
    EXPECT_EQ(value.Cast<EventBehaviour>(), nullptr);
}

TEST_F(ObjectValueTest, NullIsNoTypeAndCastsToNull) {
    const ObjectValue none;
    // A null pointer with a static type behaves like an empty value; the type it was declared with
    // does not count.
    const ObjectValue nullNode(static_cast<EventBehaviour*>(nullptr));
    for (const ObjectValue* v : {&none, &nullNode}) {
        EXPECT_TRUE(v->IsNull());
        EXPECT_FALSE(v->Is<int>());
        EXPECT_EQ(v->Cast<EventBehaviour>(), nullptr);
    }
}

TEST_F(ObjectValueTest, ASharedAssetIsKeptWhileHeld) {
    auto asset = std::make_shared<SomeAsset>();
    std::weak_ptr<SomeAsset> watch = asset;
    // The pointer is moved in, which leaves the value as the only owner. The weak pointer does not
    // keep the asset alive, so it expires as soon as the value is reset.
    ObjectValue value(std::move(asset));
    EXPECT_TRUE(value.Is<engine::Asset>());
    EXPECT_FALSE(watch.expired());
    value = {};
    EXPECT_TRUE(watch.expired());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
