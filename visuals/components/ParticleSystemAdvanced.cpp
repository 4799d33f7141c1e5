/*
 * Gives particle systems a material built for their texture and shares it between all that use the
 * same texture and flags. OnEnable caches the components and calls Refresh, which finds or fills
 * one of four slots in a static map and assigns the result. Because the materials are shared, a
 * change made to one shows on every system drawing with it. Update can remove the object once its
 * particles are done.
 */
#include "visuals/components/ParticleSystemAdvanced.h"

#include "visuals/core/ObjectExtensions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Shader.h"

namespace quarnis::Lumetra::Framework::Visuals::Particles {

ENGINE_REGISTER_TYPE(ParticleSystemAdvanced, "Lumetra.Framework.Visuals.Particles.ParticleSystemAdvanced", "Lumetra",
                     engine::ScriptBehaviour);

namespace {

// The initialiser runs for its side effect: it registers a callback that empties the material map,
// which would otherwise keep its materials as long as the program runs.
[[maybe_unused]] const bool s_statics = [] {
    engine::Statics::Register("quarnis.Lumetra.ParticleSystemAdvanced",
                              [] { ParticleSystemAdvanced::DICTONARY().clear(); });
    return true;
}();

std::shared_ptr<engine::Material> Make(const char* shader, const std::shared_ptr<engine::Texture>& texture) {
    std::shared_ptr<engine::Material> material = engine::Material::Create(engine::Shader::Find(shader));
    material->SetMainTexture(texture);
    return material;
}

} // namespace

std::unordered_map<engine::ObjectId, ParticleSystemAdvanced::MaterialStorage>& ParticleSystemAdvanced::DICTONARY() {
    static std::unordered_map<engine::ObjectId, MaterialStorage> map;
    return map;
}

void ParticleSystemAdvanced::OnEnable() {
    m_ParticleSystem = GetSceneObject()->GetComponent<engine::ParticleSystem>();
    m_ParticleSystemUI = GetSceneObject()->GetComponent<engine::UIParticleSystem>();
    Refresh();
}

void ParticleSystemAdvanced::Refresh() {
    // Without a texture there is no key for the map, so the renderer keeps the material it has.
    if (ObjectExtensions::IsNullOrDestroyed(_Texture)) return;
    // Indexing adds an empty entry the first time a texture is seen; its slots are then filled one
    // by one as they are needed.
    MaterialStorage& storage = DICTONARY()[_Texture->Id()];
    std::shared_ptr<engine::Material>* slot = nullptr;
    // For example, _Colorize on with _BlendModeAdd off picks _ColorizeNormal. The slot is a
    // pointer into the map, so a material made below is stored for the next user.
    if (_Colorize)
        slot = _BlendModeAdd ? &storage._ColorizeAdd : &storage._ColorizeNormal;
    else
        slot = _BlendModeAdd ? &storage._Add : &storage._Normal;
    // A slot may hold a material that has since been destroyed, so that case is rebuilt just like
    // an empty one.
    if (ObjectExtensions::IsNullOrDestroyed(*slot)) {
        if (!_Colorize && !_BlendModeAdd) {
            *slot = Make("DynamicMaterial/Default/Alpha", _Texture);
        } else if (!_Colorize) {
            *slot = Make("DynamicMaterial/Tint/Additive", _Texture);
        } else if (!_BlendModeAdd) {
            *slot = Make("DynamicMaterial/Tint/Alpha", _Texture);
        } else {
            *slot = Make("DynamicMaterial/Tint/Additive", _Texture);
            (*slot)->SetInt("MySrcMode", 5);
            (*slot)->SetInt("MyDstMode", 1);
        }
    }
    // The particle renderer and the UI particle system are served independently; an object may
    // have either or both.
    if (auto* renderer = GetSceneObject()->GetComponent<engine::ParticleSystemRenderer>())
        renderer->SetSharedMaterial(*slot);
    if (engine::UIParticleSystem* ui = m_ParticleSystemUI.Get()) ui->SetMaterial(*slot);
    m_Inicialized = true;
}

void ParticleSystemAdvanced::OnDisable() {
    // Only the renderer lets go here; the material stays in the map for other systems and for the
    // next OnEnable.
    if (auto* renderer = GetSceneObject()->GetComponent<engine::ParticleSystemRenderer>())
        renderer->SetSharedMaterial(nullptr);
}

void ParticleSystemAdvanced::Update() {
    if (!_AutoDestroy) return;
    engine::ParticleSystem* system = m_ParticleSystem.Get();
    // Destroys the whole scene object, not just this component. Without a particle system the
    // object is kept.
    if (system && !system->IsAlive()) engine::Object::Destroy(GetSceneObject());
}

} // namespace quarnis::Lumetra::Framework::Visuals::Particles
