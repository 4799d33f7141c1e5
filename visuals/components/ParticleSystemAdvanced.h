#pragma once
// Picks its particle system's material from one process-wide table, by texture and by the flags
// (additive, colourised), so every particle system with the same texture and flags shares one
// material, in the world and inside a canvas; destroys its object once the system is no longer alive,
// when asked to.

#include "engine/core/ObjectId.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIParticleSystem.h"

#include <memory>
#include <unordered_map>

namespace quarnis::Lumetra::Framework::Visuals::Particles {

class ParticleSystemAdvanced : public engine::ScriptBehaviour {
public:
    struct MaterialStorage {
        std::shared_ptr<engine::Material> _Normal;
        std::shared_ptr<engine::Material> _Add;
        std::shared_ptr<engine::Material> _ColorizeAdd;
        std::shared_ptr<engine::Material> _ColorizeNormal;
    };
    // Keyed by the texture's id; emptied when the world is reset.
    static std::unordered_map<engine::ObjectId, MaterialStorage>& DICTONARY();

    bool _AutoDestroy = false;
    bool _BlendModeAdd = false;
    bool _Colorize = false;
    std::shared_ptr<engine::Texture> _Texture;

    void Refresh();

    template <class V>
    void Fields(V& v) {
        v("_AutoDestroy", _AutoDestroy);
        v("_BlendModeAdd", _BlendModeAdd);
        v("_Colorize", _Colorize);
        v("_Texture", _Texture);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> m_ParticleSystem;
    engine::Ref<engine::UIParticleSystem> m_ParticleSystemUI;
    bool m_Inicialized = false;
};

} // namespace quarnis::Lumetra::Framework::Visuals::Particles
