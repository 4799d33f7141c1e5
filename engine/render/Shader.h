#pragma once
// Shaders are named handles found in a registry: tests and the app register the ones they use, and
// Find of a name nobody registered loads its description "Shaders/<name>.json" from the resources and
// registers it; without one it gives the fallback shader, with a warning naming it. Nothing is compiled
// or run: a shader is its name, its declared properties and keywords, its pass count, and the name of
// the backend's program that draws it with that program's defaults (the blend factors, for one):
//   {"$type": "Shader", "properties": ["_MainTex", "_Color"], "keywords": ["BASIC"], "passCount": 1,
//    "program": "ColorOperation", "defaults": [{"name": "MySrcMode", "value": 5}]}
// An empty program is the backend's default one (textured, tinted, alpha blended).
//
// Also here: shader property ids (one id per name for the life of the process) and the global
// keywords. A world reset empties the registry and the global keywords; ids stay.

#include "engine/assets/Asset.h"
#include "engine/render/DataCheck.h"
#include "engine/render/MaterialData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Shader : public Asset {
public:
    // A value the program takes when the material and the renderer give none.
    using Default = MaterialData::Entry<float>;

    static constexpr std::string_view kFallbackName = "Hidden/InternalErrorShader";

    // Use Register or Find.
    Shader() = default;

    // A new shader under the name, replacing one of that name in the registry (materials keep theirs).
    // Throws std::invalid_argument for an empty name or a pass count below 1.
    static std::shared_ptr<Shader> Register(std::string name, const std::vector<std::string>& properties = {},
                                            int passCount = 1);
    // The registered shader; else the one its description file gives (registered from then on); else
    // the fallback, with a warning, or with the file's error when the file is bad.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // The resource path of a shader's description.
    static std::string DescriptionPath(std::string_view name);
    static bool IsRegistered(std::string_view name);
    static std::shared_ptr<Shader> Fallback();

    bool IsFallback() const { return _fallback; }
    int PassCount() const { return _passCount; }
    // Declared by the shader; a material may hold other properties as well.
    bool HasProperty(int id) const;
    const std::vector<std::string>& DeclaredKeywords() const { return _keywordNames; }

    const std::string& Program() const { return _program; }
    const std::vector<Default>& Defaults() const { return _defaults; }
    // Names the program that draws the shader and its defaults.
    void SetProgram(std::string program, std::vector<Default> defaults = {});

    static int PropertyToID(std::string_view name);
    // "" for an id PropertyToID never gave.
    static const std::string& PropertyName(int id);
    static int KeywordToID(std::string_view name);
    static const std::string& KeywordName(int id);

    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static void SetKeyword(std::string_view keyword, bool enabled);
    static bool IsKeywordEnabled(std::string_view keyword);
    // The enabled global keywords as keyword ids, in the order they were enabled.
    static const std::vector<int>& EnabledGlobalKeywords();

    template <class V>
    void Fields(V& v) {
        v("properties", _propertyNames);
        v("keywords", _keywordNames);
        v("passCount", _passCount);
        v("program", _program);
        v("defaults", _defaults);
        if constexpr (ReadsData<V>) {
            std::string field;
            const std::string problem = Problem(field);
            if (!problem.empty()) RefuseData(v, field, problem);
            NameProperties();
        }
    }

private:
    // Why a description is refused (an empty or repeated name, no pass), or ""; `field` names the place.
    std::string Problem(std::string& field) const;
    void NameProperties();

    std::vector<std::string> _propertyNames;
    std::vector<int> _properties;
    std::vector<std::string> _keywordNames;
    int _passCount = 1;
    std::string _program;
    std::vector<Default> _defaults;
    bool _fallback = false;
};

} // namespace engine
