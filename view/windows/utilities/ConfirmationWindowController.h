#pragma once
// The generic yes/no confirmation window, laid out by a ConfirmationWindowSetup given as its context.
// The result tells whether yes was chosen (a bool). A plain string context shows that text as the main
// text and keeps the rest as it was. A window that never got a setup uses the defaults of a new one.

#include "view/windows/BaseWindowController.h"
#include "view/windows/utilities/ConfirmationWindowSetup.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LabelLocalizer.h"

#include <memory>

namespace quarnis {

class ConfirmationWindowController : public BaseWindowController {
public:
    using Localizer = platform::localisation::LabelLocalizer;

    engine::Ref<Localizer> TitleLocalize;
    engine::Ref<Localizer> MainTextLocalize;
    engine::Ref<Localizer> LeftLocalize;
    engine::Ref<Localizer> RightLocalize;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Button> LeftButton;
    engine::Ref<engine::Button> RightButton;

    void PrepareToOpenWindow(const ObjectValue& context) override;
    void ShowWindow() override;
    void HideWindow() override;
    // The setup's BackPressCall button; CloseWindowOnBackPress is not consulted.
    void HandleBackKeyPress() override;
    virtual void OnLeftClicked();
    virtual void OnRightClicked();

    // The setup in use: the last one given, or the defaults of a new one.
    const ConfirmationWindowSetup& CurrentSetup();

    template <class V>
    void Fields(V& v) {
        BaseWindowController::Fields(v);
        v("TitleLocalize", TitleLocalize);
        v("MainTextLocalize", MainTextLocalize);
        v("LeftLocalize", LeftLocalize);
        v("RightLocalize", RightLocalize);
        v("IconImage", IconImage);
        v("LeftButton", LeftButton);
        v("RightButton", RightButton);
    }

private:
    struct Side {
        engine::Ref<engine::Button>* button;
        engine::Ref<Localizer>* localize;
        engine::Ref<engine::RichTextLabel>* text;
        engine::Ref<engine::Image>* background;
    };
    void CacheLabels();
    void ApplySetup(const ConfirmationWindowSetup& setup);
    void ApplyButtons(const ConfirmationWindowSetup& setup);
    static void ApplySide(const Side& side, bool enabled, engine::Color buttonColor,
                          const ColoredLocalizedTermSelector& term);
    bool YesOnLeft();

    engine::Ref<engine::RichTextLabel> _titleText;
    engine::Ref<engine::RichTextLabel> _mainText;
    engine::Ref<engine::RichTextLabel> _leftText;
    engine::Ref<engine::RichTextLabel> _rightText;
    engine::Ref<engine::Image> _leftBackground;
    engine::Ref<engine::Image> _rightBackground;
    std::shared_ptr<ConfirmationWindowSetup> _currentSetup;
};

} // namespace quarnis
