#pragma once
// Paints its object's UI image in: while the paint parameter is below 1 the image draws with a paint
// instance taken from the paint service's pool ("_BlendMap" and "_BlendRadius" written when taken,
// "_BlendParam" every frame); at 1 or more it switches to the shared colourised material and gives the
// instance it took back to the pool. Only that instance goes back, whatever the image shows by then.
// Without an image or the service it does nothing.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

#include <memory>

namespace quarnis::Vanto::Render::UI::PaintAnims {

class PaintMaterialsManager;

class BasePaintAnim : public engine::ScriptBehaviour {
public:
    enum class MaterialState : int { Undefined = 0, Instantiated = 1, Idle = 2 };

    static int BlendParam();
    static int BlendRadius();
    static int BlendMap();

    virtual std::shared_ptr<engine::Texture> PaintMap() const = 0;
    virtual void SetPaintMap(std::shared_ptr<engine::Texture> value) = 0;
    virtual float PaintParameter() const = 0;
    virtual void SetPaintParameter(float value) = 0;
    virtual float PaintRadius() const = 0;
    virtual void SetPaintRadius(float value) = 0;

    engine::Image* Image();
    MaterialState State() const { return _materialState; }
    void UpdateMaterial();
    void ReturnMaterial();

    template <class V>
    void Fields(V&) {}

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    // The per-frame step.
    void Step();
    virtual bool Steps() const { return true; }

private:
    static engine::Ref<PaintMaterialsManager>& Manager();

    engine::Ref<engine::Image> _image;
    MaterialState _materialState = MaterialState::Undefined;
    // The instance taken from the pool, the only one this gives back.
    std::shared_ptr<engine::Material> _instance;
};

} // namespace quarnis::Vanto::Render::UI::PaintAnims
