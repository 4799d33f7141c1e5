/*
 * Drives text fields through clicks, typing and backspace, and checks which field holds the focus.
 * The focus is shared by all fields through static InputField functions, so a click moves it, and
 * typed text goes to whichever field was clicked last.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

class InputFieldTest : public UiTest {
protected:
    // Each field gets its own canvas and sits on the same object as its image.
    InputField* Field(const std::string& name) {
        return NewImage(name, NewCanvas("Canvas")->GetSceneObject(), {0, 0, 100, 40})
            ->GetSceneObject()
            ->AddComponent<InputField>();
    }
    // Calls the click handler directly, so no pointer position or hit test is involved.
    void ClickOn(InputField* field) {
        PointerEventData data(events);
        field->OnPointerClick(data);
    }
};

TEST_F(InputFieldTest, TheClickedFieldTakesTheTypedTextAndBackspaceRemovesWholeCharacters) {
    InputField* first = Field("First");
    InputField* second = Field("Second");
    std::vector<std::string> changes;
    second->OnValueChanged().AddListener(PersistentEventOf<std::string>::Listener::FromLambda(
        [&](const std::string& text) { changes.push_back(text); }));
    // With no field focused, typed text is dropped and not kept for the next field.
    InputField::TypeIntoFocused("lost");
    EXPECT_EQ(InputField::Focused(), nullptr);

    ClickOn(first);
    ClickOn(second);
    InputField::TypeIntoFocused("a");
    // One character of four UTF-8 bytes; the first backspace must remove all four, or the text
    // would end in a broken sequence.
    InputField::TypeIntoFocused("\xF0\x9F\x98\x80");
    EXPECT_EQ(first->Text(), "");
    EXPECT_EQ(second->Text(), "a\xF0\x9F\x98\x80");
    InputField::BackspaceFocused();
    EXPECT_EQ(second->Text(), "a");
    InputField::BackspaceFocused();
    // A backspace on an empty text changes nothing and raises no event, which is why the list
    // below ends after one "".
    InputField::BackspaceFocused();
    EXPECT_EQ(second->Text(), "");
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "a\xF0\x9F\x98\x80", "a", ""}));
}

TEST_F(InputFieldTest, AFieldThatCannotBeUsedLosesOrNeverTakesTheFocus) {
    InputField* field = Field("Name");
    field->SetInteractable(false);
    ClickOn(field);
    EXPECT_EQ(InputField::Focused(), nullptr);
    field->SetInteractable(true);
    ClickOn(field);
    EXPECT_EQ(InputField::Focused(), field);
    // Losing interactability gives up the focus at once, without a frame step.
    field->SetInteractable(false);
    EXPECT_EQ(InputField::Focused(), nullptr);
    // Neither becoming usable again nor switching the object off and on hands the focus back; that
    // takes a new click.
    field->SetInteractable(true);
    field->GetSceneObject()->SetActive(false);
    field->GetSceneObject()->SetActive(true);
    EXPECT_EQ(InputField::Focused(), nullptr);
    ClickOn(field);
    // The static focus must not outlive the field it points to.
    Object::DestroyImmediate(field->GetSceneObject());
    EXPECT_EQ(InputField::Focused(), nullptr);
}

} // namespace
} // namespace engine::test
