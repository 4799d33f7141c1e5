/*
 * Binds the generic value preset to a UI graphic and a colour.
 */
#pragma once
// Sets a UI graphic's colour.

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "view/states/AStateValuePresetOf.h"

namespace quarnis {

class GraphicColorPreset : public AStateValuePresetOf<engine::Graphic, engine::Color> {
public:
    using AStateValuePresetOf<engine::Graphic, engine::Color>::AStateValuePresetOf;
    using AStateValuePresetOf<engine::Graphic, engine::Color>::ApplyTo;
    // Declaring this overload would hide the engine::Object one without the using line above.
    void ApplyTo(engine::Graphic* target) override;
};

} // namespace quarnis
