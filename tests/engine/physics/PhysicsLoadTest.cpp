/*
 * Writes small JSON assets to a temporary folder, loads them through Resources and checks what the
 * physics makes of them. Templates go through Instantiate, which builds live objects with bodies
 * and colliders, while the settings asset changes the global state of Physics2D only once
 * ApplySettings is called. Faulty input has to end in an AssetFormatError that says where the
 * fault is. The tests share the physics settings and the object count of the World, so leftovers
 * of one check would show in the next.
 */
#include "engine/assets/AssetFormatError.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "tests/engine/assets/TempAssetTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::HasSubstr;

class PhysicsLoadTest : public TempAssetTest {};

// ExpectUnit repeats these values one by one, so a change here needs the same change there.
constexpr const char* kUnit = R"({"$type": "Template", "root": {"name": "Unit", "layer": 9, "components": [
    {"$type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0.5, "velocity": {"x": 1, "y": 2}},
    {"$type": "CircleCollider2D", "radius": 0.4, "isTrigger": true, "offset": {"x": 0.1, "y": 0}},
    {"$type": "BoxCollider2D", "size": {"x": 2, "y": 3}, "enabled": false},
    {"$type": "CapsuleCollider2D", "size": {"x": 1, "y": 0.5}, "direction": "Horizontal"}]}})";

// An ASSERT leaves only this function, not the test that calls it, and it needs a void return type
// to compile.
void ExpectUnit(SceneObject* unit) {
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->Layer(), 9);
    auto* body = unit->GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(body->GravityScale(), 0.5f);
    EXPECT_EQ(body->Velocity(), Vector2(1, 2));
    auto* circle = unit->GetComponent<CircleCollider2D>();
    EXPECT_EQ(circle->Radius(), 0.4f);
    EXPECT_TRUE(circle->IsTrigger());
    EXPECT_EQ(circle->Offset(), Vector2(0.1f, 0));
    auto* box = unit->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->Size(), Vector2(2, 3));
    EXPECT_FALSE(box->Enabled());
    auto* capsule = unit->GetComponent<CapsuleCollider2D>();
    EXPECT_EQ(capsule->Size(), Vector2(1, 0.5f));
    EXPECT_EQ(capsule->Direction(), CapsuleDirection2D::Horizontal);
}

TEST_F(PhysicsLoadTest, BodiesAndCollidersLoadFromATemplateAndSurviveACopy) {
    Write("templates/Unit", kUnit);
    SceneObject* unit = Instantiate(Resources::Load<Template>("templates/Unit"));
    ExpectUnit(unit);
    ExpectUnit(Instantiate(unit)); // written out and read back
    // The copies take part in the physics: the kinematic body flies at its velocity.
    driver.Run(50);
    // The velocity of 1 along x over 50 steps of 0.02 s gives 1 unit. The copy was made before the
    // run, so both started from the loaded state.
    EXPECT_NEAR(unit->GetTransform()->Position().x, 1.0f, 1e-4f);
}

TEST_F(PhysicsLoadTest, BadSizesAreFormatErrorsNamingTheFileObjectAndField) {
    struct Case {
        const char* component;
        const char* field;
    };
    const Case cases[] = {
        {R"({"$type": "CircleCollider2D", "radius": -0.5})", "radius"},
        {R"({"$type": "BoxCollider2D", "size": {"x": 1, "y": -1}})", "size"},
        {R"({"$type": "CapsuleCollider2D", "size": {"x": -1, "y": 1}})", "size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // The cases all write to the same path, so assets from the case before are dropped first;
        // a template still held in memory would hide the new text.
        Resources::UnloadUnusedAssets();
        Write("templates/Bad", std::string(R"({"$type": "Template", "root": {"name": "Root", "children": [)") +
                                   R"({"name": "Wall", "components": [)" + c.component + "]}]}}");
        // Both calls stand inside the try, so the error may come from reading the template or from
        // building its objects.
        try {
            Instantiate(Resources::Load<Template>("templates/Bad"));
            FAIL() << "no error";
        } catch (const AssetFormatError& e) {
            EXPECT_THAT(e.File(), HasSubstr("templates/Bad.json"));
            // The path joins the object names from the root down, and it must match whole, while
            // the file and the field are matched by a part.
            EXPECT_EQ(e.ObjectPath(), "Root/Wall");
            EXPECT_THAT(e.Field(), HasSubstr(c.field));
        }
        // A failed load leaves nothing half built: Root must be gone as well as the Wall that
        // failed.
        EXPECT_EQ(World::SceneObjectCount(), 0u);
    }
}

TEST_F(PhysicsLoadTest, TheSettingsAssetSetsGravityQueriesAndTheLayerMatrix) {
    // Every layer collides with every other but 8 and 9 do not meet.
    std::string rows;
    for (int layer = 0; layer < 32; ++layer) {
        // -1 has all 32 bits set, one for each layer. Row 8 loses bit 9 and becomes -513, row 9
        // loses bit 8 and becomes -257, so the two rows agree about the pair.
        std::int32_t row = -1;
        if (layer == 8) row &= ~(1 << 9);
        if (layer == 9) row &= ~(1 << 8);
        rows += (layer ? ", " : "") + std::to_string(row);
    }
    Write("settings/Physics", R"({"$type": "Physics2DSettings", "gravity": {"x": 0, "y": -2},
        "queriesHitTriggers": false, "queriesStartInColliders": false, "layerCollisionMatrix": [)" +
                                  rows + "]}");
    // Loading alone is not enough; this call carries the asset's values into Physics2D.
    Physics2D::ApplySettings(*Resources::Load<Physics2DSettings>("settings/Physics"));
    EXPECT_EQ(Physics2D::Gravity(), Vector2(0, -2));
    EXPECT_FALSE(Physics2D::QueriesHitTriggers());
    EXPECT_FALSE(Physics2D::QueriesStartInColliders());
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 10));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(9), ~(1 << 8));

    // A world reset puts the defaults back.
    World::Reset();
    EXPECT_EQ(Physics2D::Gravity(), Vector2(0, 0));
    EXPECT_TRUE(Physics2D::QueriesHitTriggers());
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
}

TEST_F(PhysicsLoadTest, AMatrixOfTheWrongSizeIsAFormatError) {
    Write("settings/Bad", R"({"$type": "Physics2DSettings", "layerCollisionMatrix": [1, 2, 3]})");
    try {
        // The row count is checked during the load itself, with no call to ApplySettings: three
        // rows are refused where 32 are needed.
        Resources::Load<Physics2DSettings>("settings/Bad");
        FAIL() << "no error";
    } catch (const AssetFormatError& e) {
        EXPECT_EQ(e.Field(), "layerCollisionMatrix");
        EXPECT_THAT(e.what(), HasSubstr("32 rows"));
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
