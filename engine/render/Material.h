#pragma once
// A material: a shader and the values of its properties (int, float, colour, vector and texture, by
// name or by property id), texture offsets and scales, and keywords. Every write of a property or a
// keyword is counted, also one that changed nothing, so tests see "write only on change" rules.
//
// A property takes the kind of its first write. A later write of another kind is refused with a
// warning naming it, except that ints and floats write each other (converted). Reading a property the
// material does not hold gives 0, clear, zero or none; reading one of another kind warns as well.
// Nothing is drawn headless; a destroyed material draws and blits nothing.

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/DataCheck.h"
#include "engine/render/MaterialData.h"
#include "engine/render/MaterialProperty.h"
#include "engine/render/Shader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

class Material : public Asset {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kMainColor = "_Color";

    // Use Create; a material made by the type registry has the fallback shader.
    Material();

    // Named after the shader; without a shader, the fallback one.
    static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader);
    // A copy of the shader, values and keywords (write counts start again at 0), with the same name.
    static std::shared_ptr<Material> Create(const Material& source);

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    // Keeps the values; none sets the fallback shader.
    void SetShader(std::shared_ptr<Shader> shader);

    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const;

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInt(std::string_view name, int value);
    void SetInt(int id, int value);
    int GetInt(std::string_view name) const;
    int GetInt(int id) const;
    void SetColor(std::string_view name, Color value);
    void SetColor(int id, Color value);
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const;
    void SetVector(std::string_view name, Vector4 value);
    void SetVector(int id, Vector4 value);
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int id) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(int id) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    void SetTextureOffset(int id, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    Vector2 GetTextureOffset(int id) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    void SetTextureScale(int id, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 GetTextureScale(int id) const;

    // "_Color" and "_MainTex".
    Color GetColor() const { return GetColor(kMainColor); }
    void SetColor(Color value) { SetColor(kMainColor, value); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }

    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
    void SetKeyword(std::string_view keyword, bool enabled);
    bool IsKeywordEnabled(std::string_view keyword) const;
    // The enabled keywords in the order they were first enabled.
    std::vector<std::string> ShaderKeywords() const;

    int PropertyWriteCount(std::string_view name) const;
    int PropertyWriteCount(int id) const;
    int KeywordWriteCount(std::string_view keyword) const;
    // Grows with every write of a property, a keyword or the shader: what a backend keys its caches on.
    std::uint64_t ChangeCount() const { return _changes; }

    // Every property held, in the order of their first writes.
    const std::vector<MaterialProperty>& Properties() const { return _properties; }
    // The enabled keywords as keyword ids (Shader::KeywordToID).
    void GetEnabledKeywords(std::vector<int>& out) const;

    template <class V>
    void Fields(V& v) {
        MaterialData data;
        if constexpr (!ReadsData<V>) data = ToData();
        data.Fields(v);
        if constexpr (ReadsData<V>) {
            std::string field;
            const std::string problem = data.Problem(field);
            if (!problem.empty()) RefuseData(v, field, problem);
            Load(data);
        }
    }

private:
    struct Keyword {
        int id;
        bool enabled;
        int writes;
    };

    MaterialProperty* Find(int id);
    const MaterialProperty* Find(int id) const;
    // The property to write, made on first write; null (with a warning) for one of another kind.
    MaterialProperty* Writable(int id, MaterialPropertyKind kind);
    // The property to read, or null; warns when it is of another kind.
    const MaterialProperty* Readable(int id, MaterialPropertyKind kind) const;
    void WarnKind(int id, MaterialPropertyKind held, MaterialPropertyKind wanted) const;

    MaterialData ToData() const;
    void Load(const MaterialData& data);

    std::shared_ptr<Shader> _shader;
    std::vector<MaterialProperty> _properties;
    std::vector<Keyword> _keywords;
    std::uint64_t _changes = 0;
    // Where the render record being built lists this material (RenderRecord.cpp): the build's serial
    // and the index, so that a material drawn many times is listed once without a search.
    mutable std::uint64_t _recordSerial = 0;
    mutable std::uint32_t _recordIndex = 0;
    friend class RenderRecord;
};

} // namespace engine
