/*
 * Keeps the sorted list of active and enabled renderers, and each renderer's materials and sorting
 * layer. OnEnable() and OnDisable() maintain the list by sequence number. The material list is
 * stored as a first material plus the rest, and the material functions translate between that
 * split and a single index.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/InstanceList.h"

#include <algorithm>

namespace engine {

PLATFORM_REGISTER_TYPE(Renderer, "Engine.Renderer", "Engine", Behaviour);

namespace {

// The active and enabled renderers, kept in creation order (their sequence numbers rise with it).
std::vector<Renderer*>& ActiveAndEnabled() {
    static auto* renderers = new std::vector<Renderer*>();
    return *renderers;
}

// Raised before use, so the first renderer gets 1. The binary searches below rely on these numbers
// being unique and rising.
std::uint32_t g_sequence = 0;

} // namespace

Renderer::Renderer() : _sequence(++g_sequence) {}

// Destruction disables a renderer first; this only makes sure a freed one is never listed.
Renderer::~Renderer() { OnDisable(); }

// A reference to the live list: enabling or disabling a renderer while looping over it invalidates
// the iterators.
const std::vector<Renderer*>& Renderer::AllActiveAndEnabled() { return ActiveAndEnabled(); }

// Inserts at the place its number gives, so a renderer switched off and on returns to its old
// position: with 2, 5 and 9 listed, 7 goes before 9. One already listed is not added twice.
void Renderer::OnEnable() {
    auto& renderers = ActiveAndEnabled();
    const auto at = std::lower_bound(renderers.begin(), renderers.end(), _sequence,
                                     [](const Renderer* r, std::uint32_t sequence) { return r->_sequence < sequence; });
    if (at == renderers.end() || *at != this) renderers.insert(at, this);
}

void Renderer::OnDisable() {
    auto& renderers = ActiveAndEnabled();
    const auto at = std::lower_bound(renderers.begin(), renderers.end(), _sequence,
                                     [](const Renderer* r, std::uint32_t sequence) { return r->_sequence < sequence; });
    if (at != renderers.end() && *at == this) renderers.erase(at);
}

// Replaces the first material only; the later ones stay. Clearing the flag makes the next
// GetMaterial() copy the new material.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _sharedMaterial = std::move(material);
    _instanced = false;
}

void Renderer::GetSharedMaterials(std::vector<std::shared_ptr<Material>>& out) const {
    out.clear();
    if (!_sharedMaterial && _moreMaterials.empty()) return;
    // Pushed even when null, so that later materials keep their index.
    out.push_back(_sharedMaterial);
    out.insert(out.end(), _moreMaterials.begin(), _moreMaterials.end());
}

void Renderer::SetSharedMaterials(std::span<const std::shared_ptr<Material>> materials) {
    SetSharedMaterial(materials.empty() ? nullptr : materials.front());
    // {A, B, C} stores A as the shared material and B, C here. An empty span clears both.
    _moreMaterials.assign(materials.empty() ? materials.end() : materials.begin() + 1, materials.end());
}

int Renderer::MaterialCount() const {
    return _sharedMaterial || !_moreMaterials.empty() ? 1 + static_cast<int>(_moreMaterials.size()) : 0;
}

// Index 0 is the shared material and index n is entry n - 1 of the rest. The static empty pointer
// lets an index out of range still return a valid reference.
const std::shared_ptr<Material>& Renderer::SharedMaterialAt(int index) const {
    static const std::shared_ptr<Material> none;
    if (index == 0) return _sharedMaterial;
    if (index < 0 || index > static_cast<int>(_moreMaterials.size())) return none;
    return _moreMaterials[static_cast<std::size_t>(index - 1)];
}

void Renderer::BuildMeshDraws(const DrawRecord&, FrameRecord::MeshWriter&) const {}

const std::shared_ptr<Material>& Renderer::GetMaterial() {
    if (!_instanced) {
        std::shared_ptr<Material> copy = _sharedMaterial && !_sharedMaterial->IsDestroyed()
                                             ? Material::Create(*_sharedMaterial)
                                             : Material::Create(Shader::Fallback());
        // Named before the move below, while the source's name can still be read: "Rock" gives
        // "Rock (Instance)".
        copy->SetName((_sharedMaterial ? _sharedMaterial->Name() : copy->Name()) + " (Instance)");
        _sharedMaterial = std::move(copy);
        _instanced = true;
    }
    return _sharedMaterial;
}

void Renderer::SetSortingLayerID(int id) {
    if (!SortingLayer::IsValid(id)) {
        Log::Warning("Renderer on '" + GetSceneObject()->Name() + "': " + std::to_string(id) +
                         " is not a sorting layer id",
                     this);
        return;
    }
    _sortingLayerId = id;
}

void Renderer::SetSortingLayerName(const std::string& name) {
    const int id = SortingLayer::NameToID(name);
    // A negative id means the name is unknown; the current layer is then kept.
    if (id < 0) {
        Log::Warning("Renderer on '" + GetSceneObject()->Name() + "': '" + name + "' is not a sorting layer", this);
        return;
    }
    _sortingLayerId = id;
}

Bounds Renderer::GetBounds() const { return Bounds(GetTransform()->Position(), Vector3::Zero()); }

} // namespace engine
