/*
 * Chooses which material the object draws with and feeds it the sheet's values. OnEnable hands
 * over either the designer's material or a private one built from the named shader, and Update
 * repeats that choice when ForceMaterial appears or vanishes. CurrentMaterial and Give both prefer
 * a sprite renderer over the image, so values are written to the same target that received the
 * material. The atlas rectangle is handled once after each Start, the other values on every active
 * update.
 */
#include "visuals/components/FireSpriteSheet.h"

#include "visuals/materials/TextureHelper.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"

#include <exception>

namespace quarnis::Lumetra::Framework::Visuals {

ENGINE_REGISTER_TYPE(FireSpriteSheet, "Lumetra.Framework.Visuals.FireSpriteSheet", "Lumetra", engine::ScriptBehaviour);

void FireSpriteSheet::Awake() { CanvasImage = GetSceneObject()->GetComponent<engine::Image>(); }

std::shared_ptr<engine::Material> FireSpriteSheet::CurrentMaterial() const {
    // Keep this order the same as in Give: if the two differed on an object with both components,
    // Update would write to a material that Give never set.
    if (auto* renderer = GetSceneObject()->GetComponent<engine::SpriteRenderer>()) return renderer->SharedMaterial();
    if (engine::Image* image = CanvasImage.Get()) return image->GetMaterial();
    return nullptr;
}

void FireSpriteSheet::Give(const std::shared_ptr<engine::Material>& material) {
    if (auto* renderer = GetSceneObject()->GetComponent<engine::SpriteRenderer>())
        renderer->SetSharedMaterial(material);
    else if (engine::Image* image = CanvasImage.Get())
        image->SetMaterial(material);
}

void FireSpriteSheet::Start() {
    // A sheet that is there but does not read is reported by its error; a missing one stays silent.
    try {
        __MainTex2 = engine::Resources::Load<engine::Texture>(kTexture);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
    // With 0 and a ForceMaterial present, the next Update hands that material over again and moves
    // to 1.
    ShaderChange = 0;
    // OnEnable can set the texture only if it is already loaded, so the material in use receives
    // it here after the load.
    if (const std::shared_ptr<engine::Material> material = CurrentMaterial())
        material->SetTexture("_MainTex2", __MainTex2);
    _setAtlases = false;
}

void FireSpriteSheet::OnEnable() {
    // Built once and kept, so OnDisable has a plain material ready and enabling again makes no new
    // one.
    if (!defaultMaterial) defaultMaterial = engine::Material::Create(engine::Shader::Find("Sprites/Default"));
    if (!ForceMaterial) {
        ActiveChange = true;
        tempMaterial = engine::Material::Create(engine::Shader::Find(shader));
        if (__MainTex2) tempMaterial->SetTexture("_MainTex2", __MainTex2);
        Give(tempMaterial);
    } else {
        // This changes the designer's own material, not a copy, so everything else that draws with
        // it gets the shader too.
        ForceMaterial->SetShader(engine::Shader::Find(shader));
        Give(ForceMaterial);
    }
}

void FireSpriteSheet::OnDisable() {
    // Swaps only when the component is switched off on an object that is still active; when the
    // object itself goes inactive the material stays.
    if (GetSceneObject()->ActiveInHierarchy() && defaultMaterial) Give(defaultMaterial);
}

void FireSpriteSheet::Update() {
    if (CanvasImage.IsNull()) CanvasImage = GetSceneObject()->GetComponent<engine::Image>();
    // ShaderChange is 0 while the private material is in use and 1 while the forced one is.
    // Testing it with ForceMaterial makes each handover happen once, not every frame.
    if (ShaderChange == 0 && ForceMaterial) {
        tempMaterial = nullptr;
        Give(ForceMaterial);
        ShaderChange = 1;
    } else if (ShaderChange == 1 && !ForceMaterial) {
        tempMaterial = engine::Material::Create(engine::Shader::Find(shader));
        if (__MainTex2) tempMaterial->SetTexture("_MainTex2", __MainTex2);
        Give(tempMaterial);
        ShaderChange = 0;
    }
    if (!ActiveChange) return;
    const std::shared_ptr<engine::Material> material = CurrentMaterial();
    if (!material) return;
    // The shader receives the complement: an _Alpha of 1 is sent as 0, and 0.25 as 0.75.
    material->SetFloat("_Alpha", 1.0f - _Alpha);
    material->SetFloat("_Value1", _Value1);
    material->SetFloat("_Value2", _Value2);
    material->SetFloat("_Value3", _Value3);
    material->SetFloat("_Value4", _Value4);
    // Two steps only: a time scale of 2 or 3 gives 1.25, while 1 or 0.5 gives 1.
    material->SetFloat("_TimeS", engine::Time::TimeScale() > 1.0f ? 1.25f : 1.0f);
    if (_setAtlases) return;
    if (auto* renderer = GetSceneObject()->GetComponent<engine::SpriteRenderer>()) {
        // Only a sprite that is part of a larger texture needs its rectangle; for others the
        // material keeps the value it has.
        if (TextureHelper::IsSubTexture(renderer))
            material->SetVector("_TexcoordAtlas", TextureHelper::GetUvInAtlasVector4(renderer));
    } else if (engine::Image* image = CanvasImage.Get()) {
        if (TextureHelper::IsSubTexture(image))
            material->SetVector("_TexcoordAtlas", TextureHelper::GetUvInAtlasVector4(image));
    }
    _setAtlases = true;
}

} // namespace quarnis::Lumetra::Framework::Visuals
