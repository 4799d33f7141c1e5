#pragma once
// The base of the effects that draw their object through a material of their own shader: enabled,
// the material (made on first need and kept) goes to the renderer and Refresh writes the settings;
// every frame the subclass moves its values. Disabled, or destroyed once set up, the renderer gets the
// shared "Alpha" preset back.

#include "visuals/materials/RendererWrapper.h"

#include "visuals/core/UpdateInEditorCore.h"

#include "engine/render/Material.h"

#include <memory>

namespace quarnis::Lumetra::Framework::Visuals {

class ShaderEffectCore : public UpdateInEditorCore {
public:
    // Writes the settings that are written when enabled.
    virtual void Refresh() = 0;
    const std::shared_ptr<engine::Material>& GetMaterial() const { return m_Material; }

protected:
    virtual const char* ShaderName() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::shared_ptr<engine::Material> m_Material;
    std::unique_ptr<RendererWrapper> m_RendererWrapper;
    bool m_Inicialized = false;
};

} // namespace quarnis::Lumetra::Framework::Visuals
