/*
 * Supplies what graphics share: a fallback material, a white texture, and a mesh that is cached
 * and rebuilt on demand. GeneratedMesh compares the current state with that of the last build, and
 * only when they differ lets OnPopulateMesh fill the mesh and the modifiers on the object rewrite
 * it. The two shared assets live in static slots, created at first use and emptied by callbacks
 * registered with Statics.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/RectTransform.h"

namespace engine {

PLATFORM_REGISTER_TYPE(Graphic, "Engine.UI.Graphic", "Engine", Behaviour).Abstract();

namespace {

constexpr const char* kDefaultShader = "UI/Default";

// The slot itself is never freed; the registered callback only empties the pointer in it, and the
// next DefaultMaterial() call creates the material again.
std::shared_ptr<Material>& DefaultSlot() {
    static auto* slot = [] {
        auto* s = new std::shared_ptr<Material>();
        Statics::Register("engine.Graphic.DefaultMaterial", [] { DefaultSlot().reset(); });
        return s;
    }();
    return *slot;
}

std::shared_ptr<Texture2D>& WhiteSlot() {
    static auto* slot = [] {
        auto* s = new std::shared_ptr<Texture2D>();
        Statics::Register("engine.Graphic.WhiteTexture", [] { WhiteSlot().reset(); });
        return s;
    }();
    return *slot;
}

} // namespace

const std::shared_ptr<Texture2D>& Graphic::WhiteTexture() {
    std::shared_ptr<Texture2D>& slot = WhiteSlot();
    // A held pointer is not enough, since the texture can be destroyed while the slot still refers
    // to it; it is then made anew.
    if (!slot || slot->IsDestroyed()) {
        slot = Texture2D::Create(1, 1);
        slot->SetName("UI White");
        slot->SetPixel(0, 0, Color::White());
        slot->Apply();
    }
    return slot;
}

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
    // A material that was set but has since been destroyed counts as none, so drawing falls back
    // to the default one.
    if (_material && !_material->IsDestroyed()) return _material;
    return DefaultMaterial();
}

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Of(GetTransform()); }

Canvas* Graphic::GetCanvas() const { return Canvas::NearestOf(GetSceneObject()); }

bool Graphic::BuildRecord(GraphicRecord&, std::string&) const { return false; }

Rect Graphic::CurrentDrawingRect() const {
    const RectTransform* rect = GetRectTransform();
    return rect ? DrawingRect(rect->GetRect()) : Rect{};
}

const VertexHelper& Graphic::GeneratedMesh() const {
    const Rect rect = CurrentDrawingRect();
    const long long frame = Time::FrameCount();
    const bool stale = RebuildsEveryFrame() && frame != _builtFrame;
    // Comparing the rect and colour here means that SetColor and a resize need not mark the mesh
    // dirty. A graphic that rebuilds every frame still builds once per frame, however often it is
    // asked.
    if (!_verticesDirty && !stale && rect == _builtRect && _color == _builtColor) return _mesh;
    // Cleared before the build, so that a SetVerticesDirty() made during it still counts for the
    // next call.
    _verticesDirty = false;
    _builtFrame = frame;
    _builtRect = rect;
    _builtColor = _color;
    ++_builds;
    _mesh.Clear();
    OnPopulateMesh(_mesh);
    const SceneObject* object = GetSceneObject();
    for (std::size_t i = 1; i < object->ComponentCount(); ++i) {
        auto* modifier = dynamic_cast<IMeshModifier*>(object->GetComponentAt(i));
        // Each modifier receives the mesh as the one before it left it, so component order affects
        // the result.
        if (modifier && modifier->ModifiesMesh()) modifier->ModifyMesh(_mesh);
    }
    return _mesh;
}

void Graphic::OnPopulateMesh(VertexHelper& vertices) const {
    const Rect r = CurrentDrawingRect();
    const Rect uv = MeshUvRect();
    const Color32 color = _color;
    // A rect from (0, 0) to (100, 50) gives (0, 0), (0, 50), (100, 50), (100, 0). Both triangles
    // below run clockwise with y up and share the diagonal from vertex 0 to vertex 2.
    vertices.AddVert({r.XMin(), r.YMin(), 0.0f}, color, {uv.XMin(), uv.YMin()});
    vertices.AddVert({r.XMin(), r.YMax(), 0.0f}, color, {uv.XMin(), uv.YMax()});
    vertices.AddVert({r.XMax(), r.YMax(), 0.0f}, color, {uv.XMax(), uv.YMax()});
    vertices.AddVert({r.XMax(), r.YMin(), 0.0f}, color, {uv.XMax(), uv.YMin()});
    vertices.AddTriangle(0, 1, 2);
    vertices.AddTriangle(2, 3, 0);
}

} // namespace engine
