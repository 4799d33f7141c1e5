#pragma once
// The base of the dynamic materials' material wrappers: one owned material and its keywords kept in
// step with the operation flags, each keyword touched only when its flag changes (a keyword change
// makes the engine rebuild draw state). Merged wrappers use one "BASIC" and one "ADVANCED" keyword,
// the others one keyword per operation.

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <memory>
#include <string_view>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers {

class ColorOperationCore {
public:
    virtual ~ColorOperationCore() = default;
    ColorOperationCore(const ColorOperationCore&) = delete;
    ColorOperationCore& operator=(const ColorOperationCore&) = delete;

    virtual void SetKeys(bool tintEnabled, bool brightnessAddEnabled, bool brightnessMultiplyEnabled,
                         bool saturationEnabled, bool contrastEnabled, bool hueEnabled);
    const std::shared_ptr<engine::Material>& GetMaterial() const { return m_CurrentMaterial; }

protected:
    // A new material on the shader (the engine's fallback when there is none).
    ColorOperationCore(const std::shared_ptr<engine::Shader>& shader, bool merged);

    // Turns the keyword on or off when the value differs from the remembered one.
    void Toggle(bool value, bool& remembered, std::string_view keyword);

    bool m_MergeBasicOperations = false;
    bool m_MergeAdvancedOperations = false;
    bool m_TintEnabled = false;
    bool m_BrightnessMultiplyEnabled = false;
    bool m_BrightnessAddEnabled = false;
    bool m_SaturationEnabled = false;
    bool m_ContrastEnabled = false;
    bool m_HueEnabled = false;
    bool m_BasicOperation = false;
    bool m_AdvancedOperation = false;
    std::shared_ptr<engine::Material> m_CurrentMaterial;
};

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
