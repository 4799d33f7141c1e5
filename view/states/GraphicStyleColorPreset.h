#pragma once
// Sets a UI graphic's colour to a colour style's; nothing while the style is unset.

#include "core/platform/ColorStylePreset.h"
#include "engine/ui/Graphic.h"
#include "view/states/AStateValuePresetOf.h"

#include <memory>

namespace quarnis {

class GraphicStyleColorPreset : public AStateValuePresetOf<engine::Graphic, std::shared_ptr<ColorStylePreset>> {
public:
    using AStateValuePresetOf<engine::Graphic, std::shared_ptr<ColorStylePreset>>::AStateValuePresetOf;
    using AStateValuePresetOf<engine::Graphic, std::shared_ptr<ColorStylePreset>>::ApplyTo;
    void ApplyTo(engine::Graphic* target) override;
};

} // namespace quarnis
