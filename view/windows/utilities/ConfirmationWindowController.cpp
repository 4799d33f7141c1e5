/*
 * Opening finds the labels and backgrounds, then applies the context: a setup fills icon, texts
 * and both buttons, while a string replaces only the main text. The buttons are known by side, and
 * the current setup decides which side means yes, both when they are drawn and when a click is
 * turned into the result. Click listeners live from ShowWindow to HideWindow. The back key goes
 * through the same click methods.
 */
#include "view/windows/utilities/ConfirmationWindowController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color32.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ConfirmationWindowController, "Vanto.Windows.ConfirmationWindowController", "Vanto",
                     BaseWindowController);

namespace {

using ClickListener = engine::PersistentEvent::Listener;
using Position = ConfirmationWindowSetup::Position;

// Gives an empty reference when the given component is missing, so callers need no check of their
// own.
template <class T, class C>
engine::Ref<T> ComponentBeside(const engine::Ref<C>& component) {
    C* found = component.Get();
    return engine::Ref<T>(found != nullptr ? found->template GetComponent<T>() : nullptr);
}

// The term's colour and, as the outline, its secondary colour, each when its flag is set.
void ApplyColors(engine::RichTextLabel* label, const ColoredLocalizedTermSelector& term) {
    if (label == nullptr) return;
    // With a flag off, the label keeps the colour it has, which may come from an earlier setup.
    if (term.UseColor) label->SetColor(term.Color);
    if (term.UseSecondaryColor) label->SetOutlineColor(engine::Color32(term.SecondaryColor));
}

void ApplyTerm(platform::localisation::LabelLocalizer* localize, engine::RichTextLabel* label,
               const ColoredLocalizedTermSelector& term) {
    if (localize != nullptr) {
        localize->SetTerm(term.Term);
        // A string context may have switched the localizer off on an earlier opening, so a term
        // switches it on again.
        localize->SetEnabled(true);
    }
    ApplyColors(label, term);
}

} // namespace

const ConfirmationWindowSetup& ConfirmationWindowController::CurrentSetup() {
    // Created once and kept, so the returned reference stays good until PrepareToOpenWindow takes
    // another setup.
    if (!_currentSetup) _currentSetup = engine::Asset::CreateInstance<ConfirmationWindowSetup>();
    return *_currentSetup;
}

bool ConfirmationWindowController::YesOnLeft() { return CurrentSetup().YesButtonPosition == Position::Left; }

void ConfirmationWindowController::CacheLabels() {
    _titleText = ComponentBeside<engine::RichTextLabel>(TitleLocalize);
    _mainText = ComponentBeside<engine::RichTextLabel>(MainTextLocalize);
    // Text and background are looked up only for a side with a localizer; otherwise the references
    // stay as they were, and ApplySide skips empty ones.
    if (LeftLocalize) {
        _leftText = ComponentBeside<engine::RichTextLabel>(LeftLocalize);
        _leftBackground = ComponentBeside<engine::Image>(LeftButton);
    }
    if (RightLocalize) {
        _rightText = ComponentBeside<engine::RichTextLabel>(RightLocalize);
        _rightBackground = ComponentBeside<engine::Image>(RightButton);
    }
}

void ConfirmationWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    // Must come first, as both kinds of context write through the cached labels.
    CacheLabels();
    if (auto* setup = context.As<ConfirmationWindowSetup>()) {
        // Shares ownership of the caller's setup rather than copying it, so it lives as long as
        // the clicks and the back key need it.
        _currentSetup = std::static_pointer_cast<ConfirmationWindowSetup>(setup->shared_from_this());
        ApplySetup(*_currentSetup);
        return;
    }
    if (const std::string* text = context.As<std::string>()) {
        // Switched off so that the localizer does not put its term over the plain text.
        if (Localizer* localize = MainTextLocalize.Get()) localize->SetEnabled(false);
        if (engine::RichTextLabel* label = _mainText.Get()) label->SetText(*text);
    }
    // Never given a setup: the buttons follow the defaults rather than nothing.
    if (!_currentSetup) ApplyButtons(CurrentSetup());
}

void ConfirmationWindowController::ApplySetup(const ConfirmationWindowSetup& setup) {
    if (engine::Image* icon = IconImage.Get()) {
        if (setup.IconSprite) {
            icon->SetSprite(setup.IconSprite);
            icon->SetEnabled(true);
        } else {
            // Hides the icon, which might otherwise still show the sprite of an earlier setup.
            icon->SetEnabled(false);
        }
    }
    ApplyTerm(TitleLocalize.Get(), _titleText.Get(), setup.TitleTerm);
    ApplyTerm(MainTextLocalize.Get(), _mainText.Get(), setup.MainTextTerm);
    ApplyButtons(setup);
}

// Each part of a side is optional and is skipped when its reference is empty.
void ConfirmationWindowController::ApplySide(const Side& side, bool enabled, engine::Color buttonColor,
                                             const ColoredLocalizedTermSelector& term) {
    // A disabled button is hidden with its whole object, not greyed out.
    if (engine::Button* button = side.button->Get()) button->GetSceneObject()->SetActive(enabled);
    if (engine::Image* background = side.background->Get()) background->SetColor(buttonColor);
    ApplyTerm(side.localize->Get(), side.text->Get(), term);
}

void ConfirmationWindowController::ApplyButtons(const ConfirmationWindowSetup& setup) {
    // A Side only points at this window's members, so choosing one copies no references.
    const Side left{&LeftButton, &LeftLocalize, &_leftText, &_leftBackground};
    const Side right{&RightButton, &RightLocalize, &_rightText, &_rightBackground};
    const bool yesOnLeft = setup.YesButtonPosition == Position::Left;
    // With yes on the left, the left side takes the yes settings and the right side the no
    // settings; any other position swaps them.
    ApplySide(yesOnLeft ? left : right, setup.YesEnabled, setup.YesButtonColor, setup.YesTerm);
    ApplySide(yesOnLeft ? right : left, setup.NoEnabled, setup.NoButtonColor, setup.NoTerm);
}

void ConfirmationWindowController::ShowWindow() {
    BaseWindowController::ShowWindow();
    if (engine::Button* button = LeftButton.Get()) {
        // Each show needs its matching hide, or one click would be handled twice after the next
        // show.
        button->OnClick().AddListener(ClickListener::Bind(this, &ConfirmationWindowController::OnLeftClicked));
    }
    if (engine::Button* button = RightButton.Get()) {
        button->OnClick().AddListener(ClickListener::Bind(this, &ConfirmationWindowController::OnRightClicked));
    }
}

void ConfirmationWindowController::HideWindow() {
    BaseWindowController::HideWindow();
    if (engine::Button* button = LeftButton.Get()) {
        // Binds the same object and method as ShowWindow, so that the listener added there is the
        // one removed.
        button->OnClick().RemoveListener(ClickListener::Bind(this, &ConfirmationWindowController::OnLeftClicked));
    }
    if (engine::Button* button = RightButton.Get()) {
        button->OnClick().RemoveListener(ClickListener::Bind(this, &ConfirmationWindowController::OnRightClicked));
    }
}

// With yes on the left this closes with true and the right button with false; with yes on the
// right the two are exchanged.
void ConfirmationWindowController::OnLeftClicked() { CloseWindow(ObjectValue::Of(YesOnLeft())); }

void ConfirmationWindowController::OnRightClicked() { CloseWindow(ObjectValue::Of(!YesOnLeft())); }

void ConfirmationWindowController::HandleBackKeyPress() {
    // BackPressCall names a side, not an answer: Left with yes on the right closes with false.
    // Calling the virtual click methods lets an override of them handle the back key too.
    if (CurrentSetup().BackPressCall == Position::Left) {
        OnLeftClicked();
    } else {
        OnRightClicked();
    }
}

} // namespace quarnis
