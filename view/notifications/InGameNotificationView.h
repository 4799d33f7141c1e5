#pragma once
// The visible parts of one notification item: an icon on a backdrop and three labels (title,
// description, one-line info), each label with an optional localize component. Both icon images start
// fully transparent; the item's animation decides how they become visible.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LabelLocalizer.h"

namespace quarnis {

class InGameNotificationView : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Image> IconBkg;
    engine::Ref<engine::RectTransform> IconTransform;
    engine::Ref<engine::RichTextLabel> TitleText;
    engine::Ref<engine::RichTextLabel> DescriptionText;
    engine::Ref<engine::RichTextLabel> InfoText;
    engine::Ref<platform::localisation::LabelLocalizer> TitleLocalize;
    engine::Ref<platform::localisation::LabelLocalizer> DescriptionLocalize;
    engine::Ref<platform::localisation::LabelLocalizer> InfoLocalize;

    template <class V>
    void Fields(V& v) {
        v("Icon", Icon);
        v("IconBkg", IconBkg);
        v("IconTransform", IconTransform);
        v("TitleText", TitleText);
        v("DescriptionText", DescriptionText);
        v("InfoText", InfoText);
        v("TitleLocalize", TitleLocalize);
        v("DescriptionLocalize", DescriptionLocalize);
        v("InfoLocalize", InfoLocalize);
    }

protected:
    void Awake() override;
};

} // namespace quarnis
