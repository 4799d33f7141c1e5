/*
 * Tests the helpers around layer masks, in which bit n stands for layer n. They answer whether a
 * layer or an object belongs to a mask, turn a mask into names, and accept a mask held in a shared
 * asset as well as a plain one. Layer names are engine-wide state, so the expected texts depend on
 * which layers are named at that moment.
 */
#include "core/extensions/LayerExtensions.h"
#include "core/extensions/GlobalLayerMask.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Layers.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quarnis {
namespace QUARNIS_FILE_SCOPE {

using LayerExtensionsTest = engine::test::EngineTest;

TEST_F(LayerExtensionsTest, ALayerIsTakenModuloThirtyTwo) {
    const engine::LayerMask layer1 = 1 << 1;
    struct Case {
        int layer;
        bool expected;
    };
    // 33 - 32 = 1 and -31 + 32 = 1 both hit the set bit, while 32 falls back to layer 0, which is
    // not set.
    for (const Case c : {Case{1, true}, Case{33, true}, Case{-31, true}, Case{0, false}, Case{32, false}}) {
        EXPECT_EQ(LayerExtensions::ContainsLayer(layer1, c.layer), c.expected) << c.layer;
    }
    // Layer -1 maps to 31, the sign bit. It is shifted as unsigned and then converted, which
    // avoids shifting into the sign of an int.
    EXPECT_TRUE(LayerExtensions::ContainsLayer(engine::LayerMask(std::int32_t(1u << 31)), -1));
}

TEST_F(LayerExtensionsTest, NamesOfTheSetLayers) {
    EXPECT_EQ(LayerExtensions::GetCommaSeparatedLayers(engine::LayerMask((1 << 0) | (1 << 5))), "Default,UI");
    // An unnamed layer adds nothing, not even a separator while the text is still empty.
    EXPECT_EQ(LayerExtensions::GetCommaSeparatedLayers(engine::LayerMask((1 << 3) | (1 << 5))), "UI");
    // Once there is text, the unnamed layer 3 still contributes its separator, hence the trailing
    // comma.
    EXPECT_EQ(LayerExtensions::GetCommaSeparatedLayers(engine::LayerMask((1 << 0) | (1 << 3))), "Default,");
    EXPECT_EQ(LayerExtensions::GetCommaSeparatedLayers(engine::LayerMask(0)), "");
    engine::Layers::SetName(8, "Enemy");
    const auto layers = LayerExtensions::GetLayersForDisplay();
    EXPECT_EQ(layers.front(), (std::pair<std::string, int>{"0: Default", 0}));
    // The list ends at layer 8, so the unnamed layers above it are left out.
    EXPECT_EQ(layers.back(), (std::pair<std::string, int>{"8: Enemy", 8}));
}

TEST_F(LayerExtensionsTest, ObjectsAndSharedMasks) {
    auto shared = engine::Asset::CreateInstance<GlobalLayerMask>();
    // Bit 8 matches the layer given to the enemy; the wall keeps its initial layer and must not
    // match.
    shared->_LayerMask = 1 << 8;
    engine::SceneObject* enemy = engine::SceneObject::Create("Enemy");
    enemy->SetLayer(8);
    EXPECT_TRUE(LayerExtensions::IsInLayerMask(*enemy, *shared));
    EXPECT_TRUE(LayerExtensions::IsInLayerMask(*enemy->GetTransform(), shared->Mask()));
    EXPECT_FALSE(LayerExtensions::IsInLayerMask(*engine::SceneObject::Create("Wall"), *shared));
    // The asset converts both to the raw bits and to a mask, so it can stand wherever either is
    // expected.
    EXPECT_EQ(static_cast<std::int32_t>(*shared), 1 << 8);
    EXPECT_EQ(static_cast<engine::LayerMask>(*shared).value, 1 << 8);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis
