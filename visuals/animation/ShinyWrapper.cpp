/*
 * Pushes light values into the shader properties of one material. SetSettings chooses that
 * material and writes the whole setup except distortion and texture, which have setters of their
 * own.
 */
#include "visuals/animation/ShinyWrapper.h"

#include "visuals/core/ObjectExtensions.h"

#include <utility>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny {

bool ShinyWrapper::Live() const { return !ObjectExtensions::IsNullOrDestroyed(m_Material); }

// The four floats sit side by side, so a swapped pair still compiles; keep callers to this order.
void ShinyWrapper::SetSettings(std::shared_ptr<engine::Material> material, float lightSize, float intensity,
                               float onlyLight, float lightBump, engine::Color colorShiny,
                               engine::Vector4 textureCoord) {
    // Stored before the check, so an empty material replaces the old one and silences the later
    // setters too.
    m_Material = std::move(material);
    if (!Live()) return;
    m_Material->SetFloat(LITESIZE, lightSize);
    m_Material->SetFloat(INTENSITY, intensity);
    m_Material->SetFloat(ONLYLIGHT, onlyLight);
    m_Material->SetFloat(LIGHTBUMP, lightBump);
    m_Material->SetVector(TEXCOORD_ATLAS, textureCoord);
    SetColorShiny(colorShiny);
}

void ShinyWrapper::SetColorShiny(engine::Color colorShiny) {
    if (Live()) m_Material->SetColor(COLORSHINY, colorShiny);
}

void ShinyWrapper::SetDistortion(float distortion) {
    if (Live()) m_Material->SetFloat(DISTORTION, distortion);
}

void ShinyWrapper::SetTexture(std::shared_ptr<engine::Texture> texture) {
    if (Live()) m_Material->SetTexture(MAINTEX2, std::move(texture));
}

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny
