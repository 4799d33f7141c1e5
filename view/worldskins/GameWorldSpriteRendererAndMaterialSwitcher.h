#pragma once
// A sprite renderer switcher that also writes the level range's colour grading into the renderer's
// shared material, so every renderer of that material changes with it. Outside play (an editor
// preview) it writes its stored preview settings instead, and nothing while it has none.

#include "view/worldskins/GameWorldSpriteRendererSwitcher.h"

#include <optional>

namespace quarnis {

class GameWorldSpriteRendererAndMaterialSwitcher : public GameWorldSpriteRendererSwitcher {
public:
    std::optional<ShaderSettings> tempSettings;

    bool PreviewMode() const { return _previewMode; }
    void ApplyShaderSettings(const ShaderSettings& settings) override;
    // Designer aid: stores the settings, switches the sprite by the skin and applies the settings.
    void UpdatePreview(const ShaderSettings& settings, const std::shared_ptr<AGameWorldSkin>& skin);

    template <class V>
    void Fields(V& v) {
        GameWorldSpriteRendererSwitcher::Fields(v);
    }

private:
    bool _previewMode = false;
};

} // namespace quarnis
