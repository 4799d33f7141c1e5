/*
 * Checks the switchers that pass a skin's colour, sprite or localisation term to components beside
 * them on the same object. The fixture supplies an empty current skin and an inactive UI object. A
 * test adds the target components and the switcher, sets the reference and activates the object,
 * and the values are there without a frame step.
 */
#include "persistence/skins/GameFactoryColorSwitcher.h"
#include "persistence/skins/GameFactoryLocalizeTermSwitcher.h"
#include "persistence/skins/GameFactorySpriteSwitcher.h"

#include "tests/persistence/skins/SkinTest.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LabelLocalizer.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The object has a RectTransform, as UI components such as Image expect, and is off until a test
// has finished its setup. Its skin is empty, so a reference without an entry made by the test has
// no value.
class UiSwitchers : public SkinTest {
protected:
    UiSwitchers() {
        skin = New<GameFactorySkin>();
        GameFactory::SetCurrentSkin(skin);
        object = engine::SceneObject::CreateWith<engine::RectTransform>("Holder");
        object->SetActive(false);
    }
    std::shared_ptr<GameFactorySkin> skin;
    // Has no initial value of its own; the constructor body sets it before any test body runs.
    engine::SceneObject* object;
};

// One switcher serves both kinds of component, and neither shuts out the other. When both are
// present, Target gives the graphic and not the renderer.
TEST_F(UiSwitchers, AColourSwitcherColoursBothTheGraphicAndTheSpriteRendererOnItsObject) {
    auto reference = New<GameFactoryColorReference>();
    skin->Colors().ValuesDictionary().Set(reference, engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    auto* image = object->AddComponent<engine::Image>();
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    auto* switcher = object->AddComponent<GameFactoryColorSwitcher>();
    switcher->SetReference(reference);
    object->SetActive(true);
    EXPECT_EQ(image->GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(renderer->GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(switcher->Target(), image);
}

// The comparison is by pointer: both components must share the very sprite stored in the skin, not
// an equal copy.
TEST_F(UiSwitchers, ASpriteSwitcherGivesTheImageAndTheRendererTheSkinsSprite) {
    auto reference = New<GameFactorySpriteReference>();
    auto sprite = engine::Sprite::Create(engine::Texture2D::Create(2, 2), engine::Rect(0, 0, 2, 2));
    skin->Sprites().ValuesDictionary().Set(reference, sprite);
    auto* image = object->AddComponent<engine::Image>();
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    object->AddComponent<GameFactorySpriteSwitcher>()->SetReference(reference);
    object->SetActive(true);
    EXPECT_EQ(image->GetSprite(), sprite);
    EXPECT_EQ(renderer->GetSprite(), sprite);
}

TEST_F(UiSwitchers, TheTermSwitcherSetsItsReferencesTermEvenWhenTheSkinHasNone) {
    object->AddComponent<engine::RichTextLabel>();
    auto* localize = object->AddComponent<platform::localisation::LabelLocalizer>();
    // A term other than empty is set first, so that the empty term below can only come from the
    // switcher.
    localize->SetTerm("Before");
    object->AddComponent<GameFactoryLocalizeTermSwitcher>()->SetReference(New<GameFactoryLocalizedStringReference>());
    object->SetActive(true);
    // Unlike the template switcher, which leaves its object alone when there is no value, this one
    // overwrites the term with an empty one.
    EXPECT_EQ(localize->Term(), "");

    // The first object has already been activated and its switcher has run, so the case with a
    // value uses a new object and a new reference.
    engine::SceneObject* other = engine::SceneObject::CreateWith<engine::RectTransform>("Other");
    other->SetActive(false);
    auto reference = New<GameFactoryLocalizedStringReference>();
    skin->LocalizedStrings().ValuesDictionary().Set(reference, platform::localisation::LocalizedString("Skin/Term"));
    auto* otherLocalize = other->AddComponent<platform::localisation::LabelLocalizer>();
    other->AddComponent<GameFactoryLocalizeTermSwitcher>()->SetReference(reference);
    other->SetActive(true);
    EXPECT_EQ(otherLocalize->Term(), "Skin/Term");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
