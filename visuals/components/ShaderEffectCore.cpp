/*
 * Ties a material to the enabled state of the component. OnEnable builds what is lacking, hands
 * the material over and then calls the subclass's Refresh; disabling and destroying put the preset
 * back through the same wrapper.
 */
#include "visuals/components/ShaderEffectCore.h"

#include "visuals/materials/SharedMaterial.h"

#include "engine/render/Shader.h"

namespace quarnis::Lumetra::Framework::Visuals {

namespace {

const std::shared_ptr<engine::Material>& AlphaPreset() {
    return DynamicMaterial::Material::Core::SharedMaterial::Instance().ALPHA;
}

} // namespace

void ShaderEffectCore::OnEnable() {
    UpdateInEditorCore::OnEnable();
    // Created once and kept through OnDisable, so enabling again reuses the same material with the
    // values it holds.
    if (!m_Material) m_Material = engine::Material::Create(engine::Shader::Find(ShaderName()));
    if (!m_RendererWrapper) {
        m_RendererWrapper = std::make_unique<RendererWrapper>();
        m_RendererWrapper->SetSceneObject(GetSceneObject());
    }
    m_RendererWrapper->SetMaterial(m_Material);
    m_Inicialized = true;
    // Registering again replaces the entry.
    UpdateInEditorCore::OnEnable();
    Refresh();
}

void ShaderEffectCore::OnDisable() {
    UpdateInEditorCore::OnDisable();
    if (m_RendererWrapper) m_RendererWrapper->SetMaterial(AlphaPreset());
}

void ShaderEffectCore::OnDestroy() {
    UpdateInEditorCore::OnDestroy();
    // Never enabled means never set up, so the renderer's material is left alone.
    if (!m_Inicialized) return;
    if (m_RendererWrapper) m_RendererWrapper->SetMaterial(AlphaPreset());
    m_RendererWrapper.reset();
}

} // namespace quarnis::Lumetra::Framework::Visuals
