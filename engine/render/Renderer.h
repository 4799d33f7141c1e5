#pragma once
// What every renderer shares: an enabled switch, a shared material, an instance material made on
// first request, and a sorting layer and order. Each frame the render record asks every active and
// enabled renderer what it draws (engine/render/FrameRecord.h).
//
// GetMaterial() makes the renderer's own copy of its shared material (of the fallback shader when it
// has none), named "<name> (Instance)", which from then on is also its shared material, as changing
// it must change only this renderer. Setting a shared material drops the copy.
//
// A renderer holds a list of materials, one per sub-mesh of what it draws; the first is the shared
// material. A property block gives values that this renderer's draws take in place of the
// material's; it is copied in and out, and the material never changes.

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SortingLayer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    const std::shared_ptr<Material>& SharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::shared_ptr<Material>& GetMaterial();
    bool HasInstanceMaterial() const { return _instanced; }
    // Every material, the shared one first; empty when none was ever set.
    void GetSharedMaterials(std::vector<std::shared_ptr<Material>>& out) const;
    // The first becomes the shared material (dropping an instance copy).
    void SetSharedMaterials(std::span<const std::shared_ptr<Material>> materials);
    int MaterialCount() const;
    // The material at `index`, or none.
    const std::shared_ptr<Material>& SharedMaterialAt(int index) const;

    // Copies the renderer's block into `out` (empty when it has none).
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = _block; }
    // Copies the block in; an empty block takes the renderer's away.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    bool HasPropertyBlock() const { return !_block.IsEmpty(); }

    int SortingLayerID() const { return _sortingLayerId; }
    // An id or name that is not a sorting layer is refused with a warning.
    void SetSortingLayerID(int id);
    std::string SortingLayerName() const { return SortingLayer::IDToName(_sortingLayerId); }
    void SetSortingLayerName(const std::string& name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The world bounds of what it draws; a point at its position when it draws nothing.
    virtual Bounds GetBounds() const;

    // The renderers that are active and enabled, in creation order: those a frame may draw.
    static const std::vector<Renderer*>& AllActiveAndEnabled();

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
        v.Property(
            "sharedMaterial", [this] { return _sharedMaterial; },
            [this](std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); });
        std::string layer = SortingLayerName();
        v("sortingLayer", layer);
        v("sortingOrder", _sortingOrder);
        if constexpr (ReadsData<V>) {
            const int id = SortingLayer::NameToID(layer);
            if (id < 0) RefuseData(v, "sortingLayer", "'" + layer + "' is not a sorting layer");
            _sortingLayerId = id < 0 ? _sortingLayerId : id;
        }
    }

protected:
    Renderer();

    // Keep the active and enabled list; final, so that no renderer can leave it stale.
    void OnEnable() final;
    void OnDisable() final;

    // The whole material list as one field, for renderers that draw sub-meshes.
    template <class V>
    void SharedMaterialsFields(V& v) {
        std::vector<std::shared_ptr<Material>> materials;
        GetSharedMaterials(materials);
        v("sharedMaterials", materials);
        if constexpr (ReadsData<V>) {
            if (!materials.empty()) SetSharedMaterials(materials);
        }
    }

    // Fills the kind and the parts of a draw that are the renderer's own; the common parts (renderer,
    // layer, sorting, material) are set already. Points go to the end of `points`. False: nothing to draw.
    virtual bool BuildDraw(DrawRecord& draw, std::vector<DrawPoint>& points) const = 0;
    // Renderers of meshes add one draw per sub-mesh themselves, given the common parts (renderer, layer,
    // sorting), in place of BuildDraw.
    virtual bool DrawsMeshes() const { return false; }
    virtual void BuildMeshDraws(const DrawRecord& common, FrameRecord::MeshWriter& writer) const;

private:
    friend class RenderRecord;

    std::shared_ptr<Material> _sharedMaterial;
    // The materials after the first.
    std::vector<std::shared_ptr<Material>> _moreMaterials;
    MaterialPropertyBlock _block;
    bool _instanced = false;
    int _sortingLayerId = SortingLayer::kDefaultId;
    int _sortingOrder = 0;
    std::uint32_t _sequence = 0;
};

} // namespace engine
