#pragma once
// The chest detail window: what a chest holds, with its closed sprite and name. Opened with a chest
// reward definition, or with any reward definition, which it shows as it is.

#include "economy/ui/ARewardDefinitionDisplayController.h"

#include "view/behaviours/ObjectValue.h"
#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

namespace quarnis {

class ChestRewardDetailWindowController : public WindowControllerExtended {
public:
    engine::Ref<ARewardDefinitionDisplayController> RewardDefinitionDisplayController;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::RichTextLabel> TitleText;

    // The context is a std::shared_ptr<IRewardDefinition>; anything else shows nothing.
    void PrepareToOpenWindow(const ObjectValue& context) override;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("RewardDefinitionDisplayController", RewardDefinitionDisplayController);
        v("Icon", Icon);
        v("TitleText", TitleText);
    }
};

} // namespace quarnis
