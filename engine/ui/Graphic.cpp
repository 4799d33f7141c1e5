#include "engine/ui/Graphic.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Statics.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

PLATFORM_REGISTER_TYPE(Graphic, "Engine.UI.Graphic", "Engine", Behaviour).Abstract();

namespace {

constexpr const char* kDefaultShader = "UI/Default";

std::shared_ptr<Material>& DefaultSlot() {
    static auto* slot = [] {
        auto* s = new std::shared_ptr<Material>();
        Statics::Register("engine.Graphic.DefaultMaterial", [] { DefaultSlot().reset(); });
        return s;
    }();
    return *slot;
}

} // namespace

const std::shared_ptr<Material>& Graphic::DefaultMaterial() {
    std::shared_ptr<Material>& slot = DefaultSlot();
    if (!slot || slot->IsDestroyed()) {
        slot = Material::Create(Shader::IsRegistered(kDefaultShader) ? Shader::Find(kDefaultShader)
                                                                     : Shader::Register(kDefaultShader));
        slot->SetName("Default UI Material");
    }
    return slot;
}

const std::shared_ptr<Material>& Graphic::MaterialForRendering() const {
    if (_material && !_material->IsDestroyed()) return _material;
    return DefaultMaterial();
}

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Canvas* Graphic::GetCanvas() const { return Canvas::NearestOf(GetSceneObject()); }

bool Graphic::BuildRecord(GraphicRecord&, std::string&) const { return false; }

} // namespace engine
