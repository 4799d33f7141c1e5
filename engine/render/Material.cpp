#include "engine/render/Material.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_TYPE(Material, "Engine.Material", "Engine", Asset);

namespace {

using Kind = MaterialPropertyKind;

bool Numeric(Kind kind) { return kind == Kind::Float || kind == Kind::Int; }

} // namespace

Material::Material() : _shader(Shader::Fallback()) {}

std::shared_ptr<Material> Material::Create(std::shared_ptr<Shader> shader) {
    auto material = Asset::CreateInstance<Material>();
    material->SetShader(std::move(shader));
    material->SetName(material->_shader->Name());
    return material;
}

std::shared_ptr<Material> Material::Create(const Material& source) {
    auto material = Asset::CreateInstance<Material>();
    material->SetName(source.Name());
    material->_shader = source._shader;
    material->_properties = source._properties;
    material->_keywords = source._keywords;
    for (MaterialProperty& p : material->_properties) p.writes = 0;
    for (Keyword& k : material->_keywords) k.writes = 0;
    return material;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    _shader = shader ? std::move(shader) : Shader::Fallback();
    ++_changes;
}

MaterialProperty* Material::Find(int id) {
    for (MaterialProperty& p : _properties) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

const MaterialProperty* Material::Find(int id) const { return const_cast<Material*>(this)->Find(id); }

void Material::WarnKind(int id, Kind held, Kind wanted) const {
    Log::Warning("Material '" + Name() + "': property '" + Shader::PropertyName(id) + "' is a " +
                     std::string(base::runtime::EnumName(held)) + ", not a " +
                     std::string(base::runtime::EnumName(wanted)),
                 this);
}

MaterialProperty* Material::Writable(int id, Kind kind) {
    ++_changes;
    if (MaterialProperty* p = Find(id)) {
        if (p->kind == kind || (Numeric(p->kind) && Numeric(kind))) return p;
        WarnKind(id, p->kind, kind);
        return nullptr;
    }
    MaterialProperty& made = _properties.emplace_back();
    made.id = id;
    made.kind = kind;
    return &made;
}

const MaterialProperty* Material::Readable(int id, Kind kind) const {
    const MaterialProperty* p = Find(id);
    if (!p || p->kind == kind || (Numeric(p->kind) && Numeric(kind))) return p;
    WarnKind(id, p->kind, kind);
    return nullptr;
}

bool Material::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
bool Material::HasProperty(int id) const { return Find(id) != nullptr || _shader->HasProperty(id); }

void Material::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
void Material::SetFloat(int id, float value) {
    if (MaterialProperty* p = Writable(id, Kind::Float)) {
        if (p->kind == Kind::Int) {
            p->intValue = static_cast<int>(value);
        } else {
            p->floatValue = value;
        }
        ++p->writes;
    }
}
float Material::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
float Material::GetFloat(int id) const {
    const MaterialProperty* p = Readable(id, Kind::Float);
    if (!p) return 0.0f;
    return p->kind == Kind::Int ? static_cast<float>(p->intValue) : p->floatValue;
}

void Material::SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
void Material::SetInt(int id, int value) {
    if (MaterialProperty* p = Writable(id, Kind::Int)) {
        if (p->kind == Kind::Float) {
            p->floatValue = static_cast<float>(value);
        } else {
            p->intValue = value;
        }
        ++p->writes;
    }
}
int Material::GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
int Material::GetInt(int id) const {
    const MaterialProperty* p = Readable(id, Kind::Int);
    if (!p) return 0;
    return p->kind == Kind::Float ? static_cast<int>(p->floatValue) : p->intValue;
}

void Material::SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
void Material::SetColor(int id, Color value) {
    if (MaterialProperty* p = Writable(id, Kind::Color)) {
        p->color = value;
        ++p->writes;
    }
}
Color Material::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
Color Material::GetColor(int id) const {
    const MaterialProperty* p = Readable(id, Kind::Color);
    return p ? p->color : Color::Clear();
}

void Material::SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
void Material::SetVector(int id, Vector4 value) {
    if (MaterialProperty* p = Writable(id, Kind::Vector)) {
        p->vector = value;
        ++p->writes;
    }
}
Vector4 Material::GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
Vector4 Material::GetVector(int id) const {
    const MaterialProperty* p = Readable(id, Kind::Vector);
    return p ? p->vector : Vector4::Zero();
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetTexture(Shader::PropertyToID(name), std::move(texture));
}
void Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
    if (MaterialProperty* p = Writable(id, Kind::Texture)) {
        p->texture = std::move(texture);
        ++p->writes;
    }
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}
std::shared_ptr<Texture> Material::GetTexture(int id) const {
    const MaterialProperty* p = Readable(id, Kind::Texture);
    return p ? p->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    SetTextureOffset(Shader::PropertyToID(name), offset);
}
void Material::SetTextureOffset(int id, Vector2 offset) {
    if (MaterialProperty* p = Writable(id, Kind::Texture)) {
        p->offset = offset;
        ++p->writes;
    }
}
Vector2 Material::GetTextureOffset(std::string_view name) const { return GetTextureOffset(Shader::PropertyToID(name)); }
Vector2 Material::GetTextureOffset(int id) const {
    const MaterialProperty* p = Readable(id, Kind::Texture);
    return p ? p->offset : Vector2{0.0f, 0.0f};
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    SetTextureScale(Shader::PropertyToID(name), scale);
}
void Material::SetTextureScale(int id, Vector2 scale) {
    if (MaterialProperty* p = Writable(id, Kind::Texture)) {
        p->scale = scale;
        ++p->writes;
    }
}
Vector2 Material::GetTextureScale(std::string_view name) const { return GetTextureScale(Shader::PropertyToID(name)); }
Vector2 Material::GetTextureScale(int id) const {
    const MaterialProperty* p = Readable(id, Kind::Texture);
    return p ? p->scale : Vector2{1.0f, 1.0f};
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    ++_changes;
    const int id = Shader::KeywordToID(keyword);
    for (Keyword& k : _keywords) {
        if (k.id == id) {
            k.enabled = enabled;
            ++k.writes;
            return;
        }
    }
    _keywords.push_back({id, enabled, 1});
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    const int id = Shader::KeywordToID(keyword);
    return std::any_of(_keywords.begin(), _keywords.end(), [id](const Keyword& k) { return k.id == id && k.enabled; });
}

std::vector<std::string> Material::ShaderKeywords() const {
    std::vector<std::string> out;
    for (const Keyword& k : _keywords) {
        if (k.enabled) out.push_back(Shader::KeywordName(k.id));
    }
    return out;
}

void Material::GetEnabledKeywords(std::vector<int>& out) const {
    for (const Keyword& k : _keywords) {
        if (k.enabled) out.push_back(k.id);
    }
}

int Material::PropertyWriteCount(std::string_view name) const { return PropertyWriteCount(Shader::PropertyToID(name)); }
int Material::PropertyWriteCount(int id) const {
    const MaterialProperty* p = Find(id);
    return p ? p->writes : 0;
}

int Material::KeywordWriteCount(std::string_view keyword) const {
    const int id = Shader::KeywordToID(keyword);
    for (const Keyword& k : _keywords) {
        if (k.id == id) return k.writes;
    }
    return 0;
}

MaterialData Material::ToData() const {
    MaterialData data;
    data.shader = _shader->Name();
    for (const MaterialProperty& p : _properties) {
        const std::string& name = Shader::PropertyName(p.id);
        switch (p.kind) {
        case Kind::Float: data.floats.push_back({name, p.floatValue}); break;
        case Kind::Int: data.ints.push_back({name, p.intValue}); break;
        case Kind::Color: data.colors.push_back({name, p.color}); break;
        case Kind::Vector: data.vectors.push_back({name, p.vector}); break;
        case Kind::Texture: data.textures.push_back({name, p.texture, p.offset, p.scale}); break;
        }
    }
    data.keywords = ShaderKeywords();
    return data;
}

void Material::Load(const MaterialData& data) {
    const bool fallback = data.shader.empty() || data.shader == Shader::kFallbackName;
    _shader = fallback ? Shader::Fallback() : Shader::Find(data.shader);
    _properties.clear();
    _keywords.clear();
    ++_changes;
    auto add = [this](const std::string& name, Kind kind) -> MaterialProperty& {
        MaterialProperty& p = _properties.emplace_back();
        p.id = Shader::PropertyToID(name);
        p.kind = kind;
        return p;
    };
    for (const auto& e : data.floats) add(e.name, Kind::Float).floatValue = e.value;
    for (const auto& e : data.ints) add(e.name, Kind::Int).intValue = e.value;
    for (const auto& e : data.colors) add(e.name, Kind::Color).color = e.value;
    for (const auto& e : data.vectors) add(e.name, Kind::Vector).vector = e.value;
    for (const auto& e : data.textures) {
        MaterialProperty& p = add(e.name, Kind::Texture);
        p.texture = e.texture;
        p.offset = e.offset;
        p.scale = e.scale;
    }
    for (const std::string& keyword : data.keywords) _keywords.push_back({Shader::KeywordToID(keyword), true, 0});
}

} // namespace engine
