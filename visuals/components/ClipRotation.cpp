/*
 * Writes the clip height on Refresh and the growing rotation on each update, both to the inherited
 * material; without one neither does anything and the rotation keeps its value.
 */
#include "visuals/components/ClipRotation.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis::Lumetra::Framework::Visuals {

ENGINE_REGISTER_TYPE(ClipRotation, "Lumetra.Framework.Visuals.ClipRotation", "Lumetra", UpdateInEditorCore);

void ClipRotation::Refresh() {
    if (m_Material) m_Material->SetFloat("_ClipY", _ClipY);
}

void ClipRotation::OnUpdate() {
    if (!m_Material) return;
    _Rotation += GetDeltaTime() * _RotationSpeed;
    m_Material->SetFloat("_Rotation", _Rotation);
}

} // namespace quarnis::Lumetra::Framework::Visuals
