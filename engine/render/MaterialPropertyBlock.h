#pragma once
// Values that one renderer draws with in place of its material's, by name or property id: floats,
// ints, colours, vectors and textures. A block is copied into and out of a renderer
// (Renderer::SetPropertyBlock, GetPropertyBlock), so changing a block after setting it changes nothing
// drawn; the material is never touched. A value set again takes the kind of the last write.

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/MaterialProperty.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    void SetInt(std::string_view name, int value);
    void SetInt(int id, int value);
    void SetColor(std::string_view name, Color value);
    void SetColor(int id, Color value);
    void SetVector(std::string_view name, Vector4 value);
    void SetVector(int id, Vector4 value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetTexture(int id, std::shared_ptr<Texture> texture);

    // 0, clear, zero or none when the block holds no value of that name.
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    int GetInt(std::string_view name) const;
    int GetInt(int id) const;
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const;
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int id) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(int id) const;
    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const;

    void Clear() { _values.clear(); }
    bool IsEmpty() const { return _values.empty(); }

    // The values in the order of their first writes.
    const std::vector<MaterialProperty>& Values() const { return _values; }

private:
    MaterialProperty& Slot(int id, MaterialPropertyKind kind);
    const MaterialProperty* Find(int id) const;

    std::vector<MaterialProperty> _values;
};

} // namespace engine
