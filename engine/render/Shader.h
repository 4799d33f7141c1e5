#pragma once
// Shaders are named handles found in a registry: tests and the app register the ones they use, and
// Find of a name nobody registered gives the fallback shader, with a warning naming it. Nothing is
// compiled or run; a shader only knows its name, its declared properties and its pass count.
//
// Also here: shader property ids (one id per name for the life of the process) and the global
// keywords. A world reset empties the registry and the global keywords; ids stay.

#include "engine/assets/Asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Shader : public Asset {
public:
    static constexpr std::string_view kFallbackName = "Hidden/InternalErrorShader";

    // Use Register or Find.
    Shader() = default;

    // A new shader under the name, replacing one of that name in the registry (materials keep theirs).
    // Throws std::invalid_argument for an empty name or a pass count below 1.
    static std::shared_ptr<Shader> Register(std::string name, const std::vector<std::string>& properties = {},
                                            int passCount = 1);
    // The registered shader, or the fallback with a warning.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static bool IsRegistered(std::string_view name);
    static std::shared_ptr<Shader> Fallback();

    bool IsFallback() const { return _fallback; }
    int PassCount() const { return _passCount; }
    // Declared by the shader; a material may hold other properties as well.
    bool HasProperty(int id) const;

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

private:
    std::vector<int> _properties;
    int _passCount = 1;
    bool _fallback = false;
};

} // namespace engine
