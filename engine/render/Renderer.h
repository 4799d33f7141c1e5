#pragma once
// What every renderer shares: an enabled switch, a shared material, an instance material made on
// first request, and a sorting layer and order. Each frame the render record asks every active and
// enabled renderer what it draws (engine/render/FrameRecord.h).
//
// GetMaterial() makes the renderer's own copy of its shared material (of the fallback shader when it
// has none), named "<name> (Instance)", which from then on is also its shared material, as changing
// it must change only this renderer. Setting a shared material drops the copy.

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"

#include <cstdint>
#include <memory>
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

    int SortingLayerID() const { return _sortingLayerId; }
    // An id or name that is not a sorting layer is refused with a warning.
    void SetSortingLayerID(int id);
    std::string SortingLayerName() const { return SortingLayer::IDToName(_sortingLayerId); }
    void SetSortingLayerName(const std::string& name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The world bounds of what it draws; a point at its position when it draws nothing.
    virtual Bounds GetBounds() const;

    // Every renderer not yet freed, in creation order.
    static const std::vector<Renderer*>& All();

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

    // Fills the kind and the parts of a draw that are the renderer's own; the common parts (renderer,
    // layer, sorting, material) are set already. Points go to the end of `points`. False: nothing to draw.
    virtual bool BuildDraw(DrawRecord& draw, std::vector<DrawPoint>& points) const = 0;

private:
    friend class RenderRecord;

    std::shared_ptr<Material> _sharedMaterial;
    bool _instanced = false;
    int _sortingLayerId = SortingLayer::kDefaultId;
    int _sortingOrder = 0;
    std::uint32_t _sequence = 0;
};

} // namespace engine
