/*
 * Holds the material between calls so that a sweep can change single values per frame. SetSettings
 * must come first: the other setters write to the material it stored and do nothing before that.
 */
#pragma once
// Writes a shiny sweep's light onto the material a dynamic material draws with; writes nothing while
// it has no material.

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <memory>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny {

class ShinyWrapper {
public:
    // These names have to match the shader's properties exactly; they are looked up as text.
    static constexpr const char* LITESIZE = "_LightSize";
    static constexpr const char* INTENSITY = "_Intensity";
    static constexpr const char* ONLYLIGHT = "_OnlyLight";
    static constexpr const char* LIGHTBUMP = "_LightBump";
    static constexpr const char* DISTORTION = "_Distortion";
    static constexpr const char* COLORSHINY = "_ColorShiny";
    static constexpr const char* TEXCOORD_ATLAS = "_TexcoordAtlas";
    static constexpr const char* MAINTEX2 = "_MainTex2";

    void SetSettings(std::shared_ptr<engine::Material> material, float lightSize, float intensity, float onlyLight,
                     float lightBump, engine::Color colorShiny, engine::Vector4 textureCoord);
    // Also used by SetSettings, so the colour can be changed later without writing the rest again.
    void SetColorShiny(engine::Color colorShiny);
    void SetDistortion(float distortion);
    void SetTexture(std::shared_ptr<engine::Texture> texture);
    // Empty until SetSettings has been given a material.
    const std::shared_ptr<engine::Material>& GetMaterial() const { return m_Material; }

private:
    bool Live() const;

    // Shared ownership: the wrapper keeps the material object alive until another is set.
    std::shared_ptr<engine::Material> m_Material;
};

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny
