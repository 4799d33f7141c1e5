/*
 * Stores property values in one list that is searched by id, one entry per id. Setters by name
 * turn the name into an id and call the setter by id, which gets its entry from Slot and fills in
 * the value for that kind. Getters go through Find and leave the list as it is. A read of a kind
 * that does not match gives the default without a warning, except that ints and floats convert.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

using Kind = MaterialPropertyKind;

// Finds or makes the entry for a write and counts that write. The reference points into _values,
// so it has to be used before another entry is added, which may move the list.
MaterialProperty& MaterialPropertyBlock::Slot(int id, Kind kind) {
    for (MaterialProperty& p : _values) {
        if (p.id != id) continue;
        // A change of kind resets the whole entry but keeps its id, write count and place in the
        // list. Without the reset an old value would stay behind: a colour written over float 2
        // would still read as 2 through GetFloat.
        if (p.kind != kind) {
            const int writes = p.writes;
            p = MaterialProperty{};
            p.id = id;
            p.writes = writes;
        }
        p.kind = kind;
        ++p.writes;
        return p;
    }
    MaterialProperty& made = _values.emplace_back();
    made.id = id;
    made.kind = kind;
    made.writes = 1;
    return made;
}

const MaterialProperty* MaterialPropertyBlock::Find(int id) const {
    for (const MaterialProperty& p : _values) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetFloat(int id, float value) { Slot(id, Kind::Float).floatValue = value; }
void MaterialPropertyBlock::SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
void MaterialPropertyBlock::SetInt(int id, int value) { Slot(id, Kind::Int).intValue = value; }
void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
    SetColor(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetColor(int id, Color value) { Slot(id, Kind::Color).color = value; }
void MaterialPropertyBlock::SetVector(std::string_view name, Vector4 value) {
    SetVector(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetVector(int id, Vector4 value) { Slot(id, Kind::Vector).vector = value; }
void MaterialPropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
}
// A null texture still makes an entry, so HasProperty is then true while GetTexture gives null.
void MaterialPropertyBlock::SetTexture(int id, std::shared_ptr<Texture> texture) {
    Slot(id, Kind::Texture).texture = std::move(texture);
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
// Kinds other than int fall through to floatValue, which is 0 for a colour, vector or texture
// because Slot clears the entry when the kind changes.
float MaterialPropertyBlock::GetFloat(int id) const {
    const MaterialProperty* p = Find(id);
    if (!p) return 0.0f;
    return p->kind == Kind::Int ? static_cast<float>(p->intValue) : p->floatValue;
}
int MaterialPropertyBlock::GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
// The cast drops the fraction: a float of 2.9 reads as 2 and -2.9 as -2. A colour, vector or
// texture gives the untouched intValue, 0.
int MaterialPropertyBlock::GetInt(int id) const {
    const MaterialProperty* p = Find(id);
    if (!p) return 0;
    return p->kind == Kind::Float ? static_cast<int>(p->floatValue) : p->intValue;
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
Color MaterialPropertyBlock::GetColor(int id) const {
    const MaterialProperty* p = Find(id);
    return p && p->kind == Kind::Color ? p->color : Color::Clear();
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
Vector4 MaterialPropertyBlock::GetVector(int id) const {
    const MaterialProperty* p = Find(id);
    return p && p->kind == Kind::Vector ? p->vector : Vector4::Zero();
}
std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}
std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(int id) const {
    const MaterialProperty* p = Find(id);
    return p && p->kind == Kind::Texture ? p->texture : nullptr;
}
bool MaterialPropertyBlock::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
// True for an entry of any kind, so it does not promise that a given getter finds its value.
bool MaterialPropertyBlock::HasProperty(int id) const { return Find(id) != nullptr; }

} // namespace engine
