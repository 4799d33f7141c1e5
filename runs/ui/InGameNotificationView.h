#pragma once
// The visible parts of a top-screen pop-up: an icon on a backdrop and three text lines (title,
// description, info), each with its localiser. Both icon images start fully transparent.

#include "persistence/localisation/ILocalizeParam.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LabelLocalizer.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis::Entities::InGameNotifications {

class InGameNotificationView : public engine::ScriptBehaviour {
public:
    using ParamList = std::vector<std::shared_ptr<ILocalizeParam>>;

    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Image> IconBkg;
    engine::Ref<engine::RectTransform> IconTransform;
    engine::Ref<engine::RichTextLabel> TitleText;
    engine::Ref<platform::localisation::LabelLocalizer> TitleLocalize;
    engine::Ref<engine::RichTextLabel> DescriptionText;
    engine::Ref<platform::localisation::LabelLocalizer> DescriptionLocalize;
    engine::Ref<engine::RichTextLabel> InfoText;
    engine::Ref<platform::localisation::LabelLocalizer> InfoLocalize;

    // Per line: switch its object on or off; write a text (its localiser off); show a term (its
    // localiser on); hand parameters to its localiser's parameter provider, when there is one.
    void EnableTitle() { SetLineActive(TitleText.Get(), true); }
    void DisableTitle() { SetLineActive(TitleText.Get(), false); }
    void SetTitleText(const std::string& text) { SetLineText(TitleText.Get(), TitleLocalize.Get(), text); }
    void SetTitleTerm(const std::string& term) { SetLineTerm(TitleLocalize.Get(), term); }
    void SetTitleUniversalParams(const ParamList& params) { SetLineParams(TitleLocalize.Get(), params); }
    void EnableDescription() { SetLineActive(DescriptionText.Get(), true); }
    void DisableDescription() { SetLineActive(DescriptionText.Get(), false); }
    void SetDescriptionText(const std::string& text) {
        SetLineText(DescriptionText.Get(), DescriptionLocalize.Get(), text);
    }
    void SetDescriptionTerm(const std::string& term) { SetLineTerm(DescriptionLocalize.Get(), term); }
    void SetDescriptionUniversalParams(const ParamList& params) { SetLineParams(DescriptionLocalize.Get(), params); }
    void EnableInfo() { SetLineActive(InfoText.Get(), true); }
    void DisableInfo() { SetLineActive(InfoText.Get(), false); }
    void SetInfoText(const std::string& text) { SetLineText(InfoText.Get(), InfoLocalize.Get(), text); }
    // The second parameter is not used.
    void SetInfoTerm(const std::string& term, bool = false) { SetLineTerm(InfoLocalize.Get(), term); }
    void SetInfoUniversalParams(const ParamList& params) { SetLineParams(InfoLocalize.Get(), params); }

    template <class V>
    void Fields(V& v) {
        v("Icon", Icon);
        v("IconBkg", IconBkg);
        v("IconTransform", IconTransform);
        v("TitleText", TitleText);
        v("TitleLocalize", TitleLocalize);
        v("DescriptionText", DescriptionText);
        v("DescriptionLocalize", DescriptionLocalize);
        v("InfoText", InfoText);
        v("InfoLocalize", InfoLocalize);
    }

protected:
    void Awake() override;

private:
    static void SetLineActive(engine::RichTextLabel* label, bool active);
    static void SetLineText(engine::RichTextLabel* label, platform::localisation::LabelLocalizer* localize,
                            const std::string& text);
    static void SetLineTerm(platform::localisation::LabelLocalizer* localize, const std::string& term);
    static void SetLineParams(platform::localisation::LabelLocalizer* localize, const ParamList& params);
};

} // namespace quarnis::Entities::InGameNotifications
