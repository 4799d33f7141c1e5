/*
 * Forwards every paint value to and from the linked animation, so the base class runs unchanged on
 * another's data. OnEnable and Steps both test the source, which keeps the enable and per-frame
 * paths idle while there is none.
 */
#include "visuals/components/LinkedPaintAnim.h"

#include "engine/assets/DescribedTypeOf.h"

#include <utility>

namespace quarnis::Vanto::Render::UI::PaintAnims {

ENGINE_REGISTER_TYPE(LinkedPaintAnim, "Vanto.Render.UI.PaintAnims.LinkedPaintAnim", "Vanto", engine::ScriptBehaviour);

void LinkedPaintAnim::OnEnable() {
    // Without a source nothing of the image changes.
    if (ParamSource.IsAlive()) BasePaintAnim::OnEnable();
}

void LinkedPaintAnim::Link(PaintAnim* paintAnim) {
    ParamSource = paintAnim;
    // Steps tests the source just stored, so linking null or a destroyed animation leaves the
    // image as it is.
    if (Steps()) {
        BasePaintAnim::OnEnable();
        Step();
    }
}

std::shared_ptr<engine::Texture> LinkedPaintAnim::PaintMap() const {
    const PaintAnim* source = ParamSource.Get();
    return source ? source->PaintMap() : nullptr;
}

void LinkedPaintAnim::SetPaintMap(std::shared_ptr<engine::Texture> value) {
    if (PaintAnim* source = ParamSource.Get()) source->SetPaintMap(std::move(value));
}

float LinkedPaintAnim::PaintParameter() const {
    const PaintAnim* source = ParamSource.Get();
    // UpdateMaterial would read this 0 as below 1 and take a pooled instance, which is why callers
    // check the source first.
    return source ? source->PaintParameter() : 0.0f;
}

void LinkedPaintAnim::SetPaintParameter(float value) {
    if (PaintAnim* source = ParamSource.Get()) source->SetPaintParameter(value);
}

float LinkedPaintAnim::PaintRadius() const {
    const PaintAnim* source = ParamSource.Get();
    return source ? source->PaintRadius() : 0.0f;
}

void LinkedPaintAnim::SetPaintRadius(float value) {
    if (PaintAnim* source = ParamSource.Get()) source->SetPaintRadius(value);
}

} // namespace quarnis::Vanto::Render::UI::PaintAnims
