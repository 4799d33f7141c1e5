#pragma once
// The simple reward marker: an icon drawn dim until the bar's fill reaches it, then lit.

#include "menus/widgets/ARewardItemController.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace quarnis {

class RewardIconMarker : public ARewardItemController {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::RectTransform> background;
    engine::Color unlitColor{0.35f, 0.35f, 0.35f, 1.0f};
    engine::Color litColor{1.0f, 1.0f, 1.0f, 1.0f};

    engine::RectTransform* Background() const override { return background.Get(); }
    void Initialize(const RewardFillItem& item) override;
    void DisplayReward() override;

    template <class V>
    void Fields(V& v) {
        ARewardItemController::Fields(v);
        v("icon", icon);
        v("background", background);
        v("unlitColor", unlitColor);
        v("litColor", litColor);
    }
};

} // namespace quarnis
