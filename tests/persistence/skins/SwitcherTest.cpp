/*
 * Checks the components that put a skin's value onto their own object when they are activated. A
 * test fills the fixture's skin, adds a switcher to an inactive object, gives it a reference and
 * then activates the object. Placement values are there at once, while the template switcher's
 * removal of old children shows only after a driver step. The order matters: whatever the switcher
 * should find has to be in place before activation.
 */
#include "persistence/skins/GameFactoryRectTransformSwitcher.h"
#include "persistence/skins/GameFactoryTemplateSwitcher.h"
#include "persistence/skins/GameFactoryTransformSwitcher.h"

#include "tests/persistence/skins/SkinTest.h"

#include "engine/core/HideFlags.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Replaces the authored skin with a new, empty one, so a test sees just the entries it adds. The
// skin member keeps that skin reachable even after another one, or none, is made current.
class Switchers : public SkinTest {
protected:
    Switchers() {
        skin = New<GameFactorySkin>();
        GameFactory::SetCurrentSkin(skin);
    }
    // An inactive object, so that a switcher added to it is created on activation.
    static engine::SceneObject* Holder(int children) {
        // The object has to be inactive before the caller adds a component. On an active object
        // the switcher would run before SetReference could be called.
        engine::SceneObject* holder = engine::SceneObject::Create("Holder");
        holder->SetActive(false);
        // The children are named Old0, Old1 and so on, and stand for content that a switcher may
        // have to replace.
        for (int i = 0; i < children; ++i) {
            engine::SceneObject* child = engine::SceneObject::Create("Old" + std::to_string(i));
            child->GetTransform()->SetParent(holder->GetTransform(), false);
        }
        return holder;
    }
    std::shared_ptr<GameFactorySkin> skin;
};

// With three old children, activation adds the copy and makes four. The old ones are removed at
// the end of the frame, which leaves one.
TEST_F(Switchers, TheTemplateSwitcherLeavesOnlyAnUnsavedCopyAtLocalZeroAfterTheFrame) {
    auto reference = New<GameFactoryTemplateReference>();
    skin->Templates().ValuesDictionary().Set(reference, Load<engine::Template>("Templates/Crate"));
    engine::SceneObject* holder = Holder(3);
    holder->AddComponent<GameFactoryTemplateSwitcher>()->SetReference(reference);
    holder->SetActive(true);
    EXPECT_EQ(holder->GetTransform()->ChildCount(), 4u);
    // While the old children still wait for their removal, the switcher reports that there is more
    // than its copy.
    EXPECT_TRUE(holder->GetComponent<GameFactoryTemplateSwitcher>()->HasMoreChildren());

    driver.Step();
    ASSERT_EQ(holder->GetTransform()->ChildCount(), 1u);
    engine::Transform* copy = holder->GetTransform()->GetChild(0);
    EXPECT_EQ(copy->GetSceneObject()->Name(), "Crate(Clone)");
    EXPECT_EQ(copy->LocalPosition(), engine::Vector3::Zero());
    // Only the position is set to zero. Scale 2 and the rotation come from the template: a quarter
    // turn about z has the half angle 45 degrees, and sin 45 is 0.7071068.
    EXPECT_EQ(copy->LocalScale(), engine::Vector3(2, 2, 2));
    EXPECT_NEAR(copy->LocalRotation().z, 0.7071068f, 1e-6f);
    // The flag keeps the generated copy from being saved with the scene.
    EXPECT_EQ(copy->GetSceneObject()->GetHideFlags(), engine::HideFlags::DontSave);
    // The copy brings along the template's own child, which is not to be confused with the
    // holder's old children.
    EXPECT_EQ(copy->ChildCount(), 1u);
}

// Covers three ways of having nothing to show: a reference without an entry, no reference at all,
// and no current skin. In each case the old children must stay.
TEST_F(Switchers, WithoutAValueAReferenceOrASkinASwitcherLeavesItsObjectAlone) {
    auto reference = New<GameFactoryTemplateReference>();
    engine::SceneObject* missing = Holder(2);
    missing->AddComponent<GameFactoryTemplateSwitcher>()->SetReference(reference);
    missing->SetActive(true);
    engine::SceneObject* unset = Holder(2);
    unset->AddComponent<GameFactoryTemplateSwitcher>();
    unset->SetActive(true);
    GameFactory::SetCurrentSkin(nullptr);
    // The entry is added only after the first holder was activated, since that case needs it to be
    // absent. The skin is no longer current here, so the entry cannot be reached through
    // GameFactory.
    skin->Templates().ValuesDictionary().Set(reference, Load<engine::Template>("Templates/Crate"));
    engine::SceneObject* noSkin = Holder(2);
    noSkin->AddComponent<GameFactoryTemplateSwitcher>()->SetReference(reference);
    noSkin->SetActive(true);
    // Removal takes effect with the frame, so a wrong clearing of the children would not show
    // before this step.
    driver.Step();
    for (engine::SceneObject* holder : {missing, unset, noSkin}) EXPECT_EQ(holder->GetTransform()->ChildCount(), 2u);
}

TEST_F(Switchers, PlacementSwitchersApplyTheirSnapshotsAndTheRectOneOnlyToARectTransform) {
    auto placement = New<GameFactoryTransformReference>();
    const Vanto::DataStructures::TransformSnapshot snapshot(engine::Vector3(1, 2, 3), engine::Quaternion::Identity(),
                                                            engine::Vector3(3, 3, 3));
    skin->Transforms().ValuesDictionary().Set(placement, snapshot);
    auto rectPlacement = New<GameFactoryRectTransformReference>();
    const Vanto::DataStructures::RectTransformSnapshot rectSnapshot(
        engine::Vector3(10, 20, 0), engine::Quaternion::Identity(), engine::Vector3::One(), engine::Vector2(50, 60));
    skin->RectTransforms().ValuesDictionary().Set(rectPlacement, rectSnapshot);

    engine::SceneObject* plain = Holder(0);
    plain->AddComponent<GameFactoryTransformSwitcher>()->SetReference(placement);
    // Both switchers sit on an object with an ordinary Transform. If the rect one acted here, the
    // position would be (10, 20, 0) instead of (1, 2, 3).
    plain->AddComponent<GameFactoryRectTransformSwitcher>()->SetReference(rectPlacement);
    plain->SetActive(true);
    EXPECT_EQ(plain->GetTransform()->LocalPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(plain->GetTransform()->LocalScale(), engine::Vector3(3, 3, 3));

    engine::SceneObject* ui = engine::SceneObject::CreateWith<engine::RectTransform>("Panel");
    // CreateWith gives an active object, so it is switched off before the component is added.
    ui->SetActive(false);
    ui->AddComponent<GameFactoryRectTransformSwitcher>()->SetReference(rectPlacement);
    ui->SetActive(true);
    // The cast is valid because the object was created with a RectTransform as its transform.
    auto* rect = static_cast<engine::RectTransform*>(ui->GetTransform());
    // The anchored position takes x and y of the snapshot's position (10, 20, 0), and the size
    // comes from its last argument.
    EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(10, 20));
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(50, 60));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
