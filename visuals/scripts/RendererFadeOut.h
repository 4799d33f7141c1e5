#pragma once
// Fades every renderer on its object and below it (gathered when created, inactive ones included) down
// to `targetAlpha`: a renderer already more transparent keeps its alpha. Mesh and skinned renderers
// fade their own material's "_Color" and get `onFadeShader` on it when a fade starts; sprite renderers
// fade their colour. At the end the objects of the renderers still active are deactivated and
// FadeComplete is dispatched, once per fade; fades started meanwhile run alongside.

#include "combat/units/IRendererFadeOut.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <memory>
#include <vector>

namespace quarnis {

class RendererFadeOut : public engine::ScriptBehaviour, public IRendererFadeOut {
public:
    float fadeTime = 0.3f;
    float targetAlpha = 0.0f;
    bool switchShaderAllMeshRenderers = true;
    std::vector<engine::Ref<engine::Renderer>> shaderRenderers;
    std::shared_ptr<engine::Shader> onFadeShader;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    // The faded alpha, driven by the fades.
    float sourceAlpha = 1.0f;

    void FadeOutImplementation(float currentFadeTime, float delay) override;
    // With `fadeTime` and no delay.
    void FadeOutImplementation() override { FadeOutImplementation(fadeTime, 0.0f); }
    base::signals::Signal<>& FadeComplete() override { return _fadeComplete; }

    template <class V>
    void Fields(V& v) {
        v("fadeTime", fadeTime);
        v("targetAlpha", targetAlpha);
        v("switchShaderAllMeshRenderers", switchShaderAllMeshRenderers);
        v("shaderRenderers", shaderRenderers);
        v("onFadeShader", onFadeShader);
    }

protected:
    void Awake() override;

private:
    void Apply();
    void Finish();

    base::signals::Signal<> _fadeComplete;
};

} // namespace quarnis
