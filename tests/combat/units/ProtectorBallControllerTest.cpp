/*
 * Builds a player whose ball and shield controllers sit on child objects, instantiates it through
 * its component, and checks where the copy's two references lead. They must lead to controllers on
 * the copy's own children, so the references have to be redirected along with the copied objects.
 */
#include "combat/units/ProtectorBallController.h"
#include "combat/units/ProtectorShieldsController.h"

#include "combat/units/Player.h"

#include "core/services/DefaultGame.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

namespace protector_ball_controller_test {

using namespace quarnis;

class ProtectorBallControllerTest : public engine::test::EngineTest {
protected:
    ProtectorBallControllerTest() { engine::SceneObject::Create("Game")->AddComponent<DefaultGame>(); }
};

// The character's template names its ball and shield controllers on its children; every copy holds
// its own.
TEST_F(ProtectorBallControllerTest, ACopiedPlayerCharacterHoldsItsOwnProtectorBallsAndShields) {
    engine::SceneObject* hero = engine::SceneObject::Create("Hero");
    // Switched off before the first component is added and left so through the copy, so the whole
    // source is assembled under an inactive root.
    hero->SetActive(false);
    auto* player = hero->AddComponent<Player>();
    engine::SceneObject* balls = engine::SceneObject::Create("Balls");
    balls->GetTransform()->SetParent(hero->GetTransform(), false);
    engine::SceneObject* shields = engine::SceneObject::Create("Shields");
    shields->GetTransform()->SetParent(hero->GetTransform(), false);
    player->_protectorBallController = balls->AddComponent<ProtectorBallController>();
    player->_protectorShieldController = shields->AddComponent<ProtectorShieldsController>();

    const Player* copy = engine::Instantiate(player);
    // The null checks are fatal because the lines after them dereference these pointers.
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->ProtectorBallController(), nullptr);
    ASSERT_NE(copy->ProtectorShieldController(), nullptr);
    EXPECT_NE(copy->ProtectorBallController(), player->ProtectorBallController());
    // Differing from the source's controller is not enough, as one sitting elsewhere would differ
    // too; the parent ties it to the copy.
    EXPECT_EQ(copy->ProtectorBallController()->GetTransform()->Parent(), copy->GetTransform());
    EXPECT_EQ(copy->ProtectorShieldController()->GetTransform()->Parent(), copy->GetTransform());
    EXPECT_NE(copy->ProtectorShieldController(), player->ProtectorShieldController());
}

} // namespace protector_ball_controller_test
