#pragma once
// The base of the notification records: each writes itself into an item's view. A record with a title
// shows the title and description labels and hides the info label; an info record the other way round.
// Plain text goes into the label with its localize component off; a term goes to the localize
// component, switched on. The icon image is enabled exactly when the record has a sprite.

#include "view/notifications/IInGameNotification.h"

#include "persistence/localisation/ILocalizeParam.h"

#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class RichTextLabel;
class Sprite;
} // namespace engine
namespace platform::localisation {
class LabelLocalizer;
}

namespace quarnis {

class InGameNotificationView;

class AInGameNotification : public IInGameNotification {
public:
    using ParamList = std::vector<std::shared_ptr<ILocalizeParam>>;

    virtual void Apply(InGameNotificationView& view) const = 0;

protected:
    static void ShowTitleAndDescription(InGameNotificationView& view);
    static void ShowInfo(InGameNotificationView& view);
    static void SetText(engine::RichTextLabel* label, platform::localisation::LabelLocalizer* localize,
                        const std::string& text);
    static void SetTerm(engine::RichTextLabel* label, platform::localisation::LabelLocalizer* localize,
                        const std::string& term);
    // Hands the parameters to the parameter provider on the localize component's object, when it has one.
    static void SetParams(platform::localisation::LabelLocalizer* localize, const ParamList& params);
    static void SetTitleColor(InGameNotificationView& view, engine::Color color);
    static void SetIcon(InGameNotificationView& view, const std::shared_ptr<engine::Sprite>& icon);
};

} // namespace quarnis
