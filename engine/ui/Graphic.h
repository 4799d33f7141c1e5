#pragma once
// The base of everything a canvas draws: a behaviour on a rect transform with a colour, a material
// (the default UI material when none is set) and whether raycasts hit it. Each render step records
// every active, enabled graphic under a drawn root canvas (engine/ui/CanvasRecorder.h); the event
// system hits every active, enabled raycast target under the point, whatever it draws, so a subclass
// that draws nothing is still hit.
//
// A graphic also has a mesh (GeneratedMesh): OnPopulateMesh fills it in the graphic's local space and
// the enabled mesh modifiers on its object (IMeshModifier.h) rewrite it, in component order. It is
// rebuilt when asked (SetVerticesDirty, a modifier switched on or off) and when the drawing rect or
// the colour changed since the last build; a graphic with a modifier is recorded with it.

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/GraphicRecord.h"
#include "engine/ui/VertexHelper.h"

#include <memory>
#include <string>

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    // The material set; none when none was.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    // What it is drawn with: the material set, else the default UI material.
    const std::shared_ptr<Material>& MaterialForRendering() const;
    // "Default UI Material", of the shader "UI/Default" (registered when nobody has).
    static const std::shared_ptr<Material>& DefaultMaterial();

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // Null on a plain Transform.
    RectTransform* GetRectTransform() const;
    // The nearest enabled canvas on its object or above it, or null.
    Canvas* GetCanvas() const;

    // The rectangle it draws in, in its local space, given its rect: the rect unless a subclass draws
    // a part of it.
    virtual Rect DrawingRect(const Rect& rect) const { return rect; }
    // Fills the kind and the parts of a record that are its own (the common parts are set) and appends
    // its text, if any, to `text`. False: it draws nothing this frame.
    virtual bool BuildRecord(GraphicRecord& record, std::string& text) const;

    // The mesh as last built, rebuilt first when it is out of date.
    const VertexHelper& GeneratedMesh() const;
    void SetVerticesDirty() { _verticesDirty = true; }
    // Marks its material as changed; counted, for graphics that swap or rewrite theirs.
    void SetMaterialDirty() { ++_materialChanges; }
    int MaterialChangeCount() const { return _materialChanges; }
    // True: its mesh is rebuilt once in every frame it is asked for, whatever changed (a model that
    // animates).
    virtual bool RebuildsEveryFrame() const { return false; }
    // True: it is recorded from its own mesh (triangles in pixels) even without a mesh modifier.
    virtual bool DrawsOwnMesh() const { return false; }
    // The texture its mesh is drawn with: by default the UI's white texture.
    virtual std::shared_ptr<Texture> MainTexture() const { return WhiteTexture(); }
    // One white pixel, made once.
    static const std::shared_ptr<Texture2D>& WhiteTexture();
    // How many times the mesh was built.
    int MeshBuildCount() const { return _builds; }

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
        v("color", _color);
        v("material", _material);
        v("raycastTarget", _raycastTarget);
    }

protected:
    Graphic() { AddCoreType(CoreType::Graphic); }

    // By default the drawing rect as one quad (bottom left, top left, top right, bottom right) in the
    // graphic's colour, with uv0 spanning MeshUvRect().
    virtual void OnPopulateMesh(VertexHelper& vertices) const;
    // The part of the texture the default mesh shows, 0..1.
    virtual Rect MeshUvRect() const { return {0.0f, 0.0f, 1.0f, 1.0f}; }

private:
    Rect CurrentDrawingRect() const;

    mutable VertexHelper _mesh;
    mutable bool _verticesDirty = true;
    mutable Rect _builtRect;
    mutable Color _builtColor;
    mutable int _builds = 0;
    mutable long long _builtFrame = -1;
    int _materialChanges = 0;
    Color _color = Color::White();
    std::shared_ptr<Material> _material;
    bool _raycastTarget = true;
};

} // namespace engine
