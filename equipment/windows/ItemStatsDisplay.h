#pragma once
// A stats line for templates: a normal text, the text of the next level's gain and a picture, each
// optional.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace quarnis {

class ItemStatsDisplay : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Text> _normalText;
    engine::Ref<engine::Text> _nextUpgradeLevelText;
    engine::Ref<engine::Image> _image;

    engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    void SetNormalText(const std::string& text);
    void SetNextLevelUpgradeText(const std::string& text);
    // A sprite is shown at full alpha; none keeps the sprite and makes the image fully transparent.
    void RefreshImage(const std::shared_ptr<engine::Sprite>& sprite);

    template <class V>
    void Fields(V& v) {
        v("_rectTransform", _rectTransform);
        v("_normalText", _normalText);
        v("_nextUpgradeLevelText", _nextUpgradeLevelText);
        v("_image", _image);
    }

protected:
    void Awake() override;

private:
    bool _hasNormalText = false;
    bool _hasNextText = false;
    bool _hasImage = false;
};

} // namespace quarnis
