/*
 * Checks the stored look of units and projectiles: a dictionary kept as two lists, the
 * configurations made for projectile templates, and the material and texture taken from a unit's
 * avatar. The dictionary tests use no engine fixture and go through JSON directly. The others
 * build scene objects, hand them to VisualData or ProjectileConfig and then change the source or
 * the list, to see what is kept, replaced or left alone.
 */
#include "combat/units/VisualData.h"
#include "combat/units/ListSerializedDictionary.h"
#include "combat/units/ProjectileConfig.h"
#include "tests/combat/support/UnitFixture.h"

#include "engine/assets/AssetFormatError.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/FieldWriter.h"
#include "engine/assets/Json.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Table = ListSerializedDictionary<std::string, int>;

// Copies the entries in iteration order into a vector, so that comparing two tables also compares
// their order.
std::vector<std::pair<std::string, int>> Pairs(const Table& table) {
    std::vector<std::pair<std::string, int>> pairs;
    for (const auto& [key, value] : table) pairs.emplace_back(key, value);
    return pairs;
}

TEST(ListSerializedDictionaryTest, AStoredDictionaryReadsBackInItsOrder) {
    Table table;
    // The keys go in unsorted, so a table that sorted them would fail: the lists must read b, a, c
    // and 2, 1, 3, with a key and its value at the same index.
    table.Add("b", 2);
    table.Add("a", 1);
    table.Add("c", 3);
    engine::Json json;
    engine::FieldWriter().WriteRecord(table, json);
    EXPECT_EQ(json["keys"], engine::Json({"b", "a", "c"}));
    EXPECT_EQ(json["values"], engine::Json({2, 1, 3}));

    Table read;
    engine::FieldReader("memory").ReadRecord(read, json);
    EXPECT_EQ(Pairs(read), Pairs(table));
}

TEST(ListSerializedDictionaryTest, BadStoredListsFailTheLoadAndLeaveNothingHalfFilled) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"keys": ["a", "b", "c"], "values": [1, 2]})",
         "there are 3 keys and 2 values after deserialization. Make sure that both key and value types are "
         "serializable."},
        {R"({"keys": ["a", "b", "a"], "values": [1, 2, 3]})", "An item with the same key has already been added."},
    };
    for (const Case& c : cases) {
        Table table;
        // This entry gives the last check its meaning: a failed load must leave neither "old" nor
        // a pair from the new lists, such as the a and b that come ahead of the repeated a.
        table.Add("old", 9);
        try {
            engine::FieldReader("Units/Slime").ReadRecord(table, engine::Json::parse(c.json));
            ADD_FAILURE() << "loaded: " << c.json;
        } catch (const engine::AssetFormatError& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(c.message));
            // The error names the asset given to the reader, and below it the field, so that the
            // broken data can be found.
            EXPECT_THAT(e.what(), testing::HasSubstr("Units/Slime"));
            EXPECT_THAT(e.what(), testing::HasSubstr("keys"));
        }
        EXPECT_EQ(table.Count(), 0u) << c.json;
    }
}

class VisualDataTest : public engine::test::EngineTest {
protected:
    VisualData::Template a{engine::SceneObject::Create("A")};
    VisualData::Template b{engine::SceneObject::Create("B")};
    VisualData::Template c{engine::SceneObject::Create("C")};
};

TEST_F(VisualDataTest, UpdatingTheProjectilesKeepsTheConfigurationsOfTemplatesStillThere) {
    const std::vector<VisualData::Template> first{a, b};
    VisualData visual(nullptr, nullptr, first, 4);
    EXPECT_EQ(visual.LevelThreshold, 4);
    ASSERT_EQ(visual.ProjectilesConfig.size(), 2u);
    const auto kept = visual.ProjectilesConfig[0];

    const std::vector<VisualData::Template> next{a, c};
    // A stays, B goes and C gets a configuration at its own place in the list, index 1. The empty
    // list further down removes them all.
    visual.UpdateProjectiles(next);
    ASSERT_EQ(visual.ProjectilesConfig.size(), 2u);
    EXPECT_EQ(visual.ProjectilesConfig[0], kept) << "A's configuration is the same object";
    EXPECT_EQ(visual.ProjectilesConfig[1]->ProjectileTemplate, c);
    EXPECT_EQ(visual.GetConfigByProjectile(c), visual.ProjectilesConfig[1]);
    EXPECT_EQ(visual.GetConfigByProjectile(b), nullptr);

    visual.UpdateProjectiles({});
    EXPECT_TRUE(visual.ProjectilesConfig.empty());
    EXPECT_EQ(VisualData().GetConfigByProjectile(a), nullptr);
}

TEST_F(VisualDataTest, StoredSystemsAreKeyedByObjectNameWithTheirColourOfThatMoment) {
    auto* sparks = engine::SceneObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    sparks->Main().startColor = engine::MinMaxGradient(engine::Color::Red());
    auto* tail = engine::SceneObject::Create("Tail")->AddComponent<engine::TrailRenderer>();
    engine::Gradient blue;
    // One colour key and one alpha key, both at time 0, leave nothing to blend, so Evaluate(0.0f)
    // gives exactly this blue.
    blue.SetKeys({{engine::Color::Blue(), 0.0f}}, {{1.0f, 0.0f}});
    tail->SetColorGradient(blue);
    auto* other = engine::SceneObject::Create("Body")->GetTransform();

    ProjectileConfig config(a);
    // The transform is neither a particle system nor a trail and must be skipped. The other two go
    // to the dictionary of their kind.
    const std::vector<engine::Component*> components{sparks, other, tail};
    config.StoreSystems(components);
    // Changed after storing: an entry points to the live system but holds the colour as it was, so
    // red and blue must still be read below.
    sparks->Main().startColor = engine::MinMaxGradient(engine::Color::Green());
    tail->SetColorGradient(engine::Gradient());

    ASSERT_EQ(config.ProjectileParticleSystems.Count(), 1u);
    ASSERT_EQ(config.ProjectileTrailRenderers.Count(), 1u);
    ParticleSystemInfo particles;
    ASSERT_TRUE(config.ProjectileParticleSystems.TryGetValue("Sparks", particles));
    EXPECT_EQ(particles.system.Get(), sparks);
    EXPECT_EQ(particles.value.Evaluate(0.0f), engine::Color::Red());
    TrailRendererInfo trail;
    ASSERT_TRUE(config.ProjectileTrailRenderers.TryGetValue("Tail", trail));
    EXPECT_EQ(trail.system.Get(), tail);
    EXPECT_EQ(trail.value.Evaluate(0.0f), engine::Color::Blue());
}

TEST_F(VisualDataTest, ASecondSystemUnderATakenNameIsPassedOver) {
    auto* first = engine::SceneObject::Create("Glow")->AddComponent<engine::ParticleSystem>();
    auto* second = engine::SceneObject::Create("Glow")->AddComponent<engine::ParticleSystem>();
    ProjectileConfig config(a);
    const std::vector<engine::Component*> components{first, second};
    // Both objects are named "Glow". The first in the list keeps the name and the second is
    // dropped without an error, unlike a repeated key in stored lists, which fails the load.
    config.StoreSystems(components);
    ParticleSystemInfo stored;
    ASSERT_TRUE(config.ProjectileParticleSystems.TryGetValue("Glow", stored));
    EXPECT_EQ(stored.system.Get(), first);
    EXPECT_EQ(config.ProjectileParticleSystems.Count(), 1u);
}

// GoogleTest wants one fixture class for all tests of a suite, so the test that needs a unit gets
// a suite of its own.
class VisualDataOfAUnitTest : public UnitFixture {};

TEST_F(VisualDataOfAUnitTest, TheUnitsAvatarFillsOnlyTheMaterialAndTextureThatAreMissing) {
    TestUnit* unit = Make<TestUnit>();
    auto* renderer = unit->avatarConfig->GetSceneObject()->AddComponent<engine::SpriteRenderer>();
    unit->avatarConfig->avatarRenderer = renderer;
    const auto material = engine::Material::Create(engine::Shader::Register("Test/Avatar"));
    const auto texture = engine::Texture2D::Create(4, 4);
    material->SetTexture(engine::Material::kMainTexture, texture);
    renderer->SetSharedMaterial(material);

    VisualData empty;
    empty.UpdateMatAndTex(*unit);
    EXPECT_EQ(empty.AvatarMaterial, material);
    EXPECT_EQ(empty.AvatarTexture, texture);

    // The copy is a separate object, so the check can tell an untouched material from the
    // avatar's. Material and texture are filled separately: at first the material stays and only
    // the missing texture is taken over.
    const auto ownMaterial = engine::Material::Create(*material);
    const auto ownTexture = engine::Texture2D::Create(2, 2);
    VisualData authored(ownMaterial, nullptr, {}, 3);
    authored.UpdateMatAndTex(*unit);
    EXPECT_EQ(authored.AvatarMaterial, ownMaterial) << "an authored material stays";
    EXPECT_EQ(authored.AvatarTexture, texture);
    authored.AvatarTexture = ownTexture;
    authored.UpdateMatAndTex(*unit);
    EXPECT_EQ(authored.AvatarTexture, ownTexture);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
