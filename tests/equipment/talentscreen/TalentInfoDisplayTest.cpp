/*
 * Checks two small display components of the talent screen: one that writes a talent's icon, name
 * and value into whatever parts it was given, and one that passes a toggle's changes on to a
 * visual state. Both are built in code inside a construction batch, so they wake with their
 * references set. The tests then change a level or flip the toggle and read the result from the
 * texts, the image or the state.
 */
#include "tests/equipment/talentscreen/TalentScreenWorld.h"

#include "equipment/talentscreen/TalentInfoDisplay.h"
#include "equipment/talentscreen/ToggleableSceneObject.h"

#include "equipment/talents/FloatTalentAttribute.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class TalentInfoDisplayTest : public TalentScreenWorld {
protected:
    // The batch ends on return, which is when the display wakes and fills itself in. Anything it
    // should show from the start, such as a suffix or level, must therefore be set on the talent
    // before this call.
    TalentInfoDisplay* Build(const std::shared_ptr<TalentDefinition>& talent, bool withValue) {
        const engine::ConstructionBatch batch;
        engine::SceneObject* object = Ui("Info", nullptr);
        auto* info = object->AddComponent<TalentInfoDisplay>();
        info->talentDefinition = talent;
        info->image = Ui("Image", object)->AddComponent<engine::Image>();
        info->nameText = TextOn("Name", object);
        if (withValue) info->attributeValueText = TextOn("Value", object);
        return info;
    }
};

TEST_F(TalentInfoDisplayTest, AFloatTalentShowsItsValueAtTheCurrentLevelWithItsSuffixAndEmptyPartsAreSkipped) {
    edge->imageDefault = engine::Asset::CreateInstance<engine::Sprite>();
    // The cast is to a reference, so it throws if the talent's attribute is not a float one.
    dynamic_cast<FloatTalentAttribute&>(*edge->attribute).suffix = "%";
    edge->SetCurrentLevel(2);
    TalentInfoDisplay* info = Build(edge, true);
    EXPECT_EQ(info->attributeValueText.Get()->GetText(), "+7%") << "5 + 2 at level 2, when created";
    EXPECT_EQ(info->image.Get()->GetSprite(), edge->imageDefault);
    EXPECT_EQ(info->nameText.Get()->GetText(), edge->NameLocalized().ToString());
    // Level 4 is three increments above the base: 5 + 3 * 2 = 11.
    edge->SetCurrentLevel(4);
    info->UpdateDisplay();
    EXPECT_EQ(info->attributeValueText.Get()->GetText(), "+11%");

    // A bool talent has no value; a display without a value text or a talent shows what it can.
    TalentInfoDisplay* flag = Build(swift, true);
    EXPECT_EQ(flag->attributeValueText.Get()->GetText(), "");
    // These two calls have no expectations: they pass by not failing on the absent value text and
    // the null talent.
    Build(edge, false)->UpdateDisplay();
    Build(nullptr, true)->UpdateDisplay();
}

using ToggleableSceneObjectTest = TalentScreenWorld;

TEST_F(ToggleableSceneObjectTest, EachChangeOfTheToggleSetsTheVisual) {
    engine::Toggle* toggle = nullptr;
    ToggleState* visual = nullptr;
    {
        // The inner scope closes the batch before the toggle is used, so the follower is awake and
        // listening by then.
        const engine::ConstructionBatch batch;
        engine::SceneObject* object = Ui("Toggle", nullptr);
        toggle = object->AddComponent<engine::Toggle>();
        visual = object->AddComponent<ToggleState>();
        auto* follower = object->AddComponent<ToggleableSceneObject>();
        follower->assignedToggle = toggle;
        follower->toggleBehaviour = visual;
    }
    // Both sides start as on, with the toggle set silently. The SetIsOn(false) below is then a
    // real change, and the visual can only end up false by following it.
    visual->SetState(true);
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(false);
    EXPECT_FALSE(visual->State());
    toggle->SetIsOn(true);
    EXPECT_TRUE(visual->State());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
