#pragma once
// Sets a UI graphic's material (an empty one restores the default).

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "view/states/AStateValuePresetOf.h"

#include <memory>

namespace quarnis {

class GraphicMaterialPreset : public AStateValuePresetOf<engine::Graphic, std::shared_ptr<engine::Material>> {
public:
    using AStateValuePresetOf<engine::Graphic, std::shared_ptr<engine::Material>>::AStateValuePresetOf;
    using AStateValuePresetOf<engine::Graphic, std::shared_ptr<engine::Material>>::ApplyTo;
    void ApplyTo(engine::Graphic* target) override;
};

} // namespace quarnis
