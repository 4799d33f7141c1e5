#include "engine/render/Shader.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/render/NameTable.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace engine {

PLATFORM_REGISTER_TYPE(Shader, "Engine.Shader", "Engine", Asset);

namespace {

struct State {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    std::shared_ptr<Shader> fallback;
    std::vector<int> globalKeywords;
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        Statics::Register("engine.Shader", [] {
            S().shaders.clear();
            S().fallback.reset();
            S().globalKeywords.clear();
        });
        return s;
    }();
    return *state;
}

// Never destroyed: ids are kept in statics of game code.
NameTable& Properties() {
    static auto* table = new NameTable();
    return *table;
}
NameTable& Keywords() {
    static auto* table = new NameTable();
    return *table;
}

} // namespace

std::shared_ptr<Shader> Shader::Register(std::string name, const std::vector<std::string>& properties, int passCount) {
    if (name.empty()) throw std::invalid_argument("A shader needs a name");
    if (passCount < 1) throw std::invalid_argument("Shader '" + name + "' needs at least one pass");
    auto shader = Asset::CreateInstance<Shader>();
    shader->SetName(name);
    shader->_passCount = passCount;
    for (const std::string& property : properties) shader->_properties.push_back(PropertyToID(property));
    S().shaders[std::move(name)] = shader;
    return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto it = S().shaders.find(name);
    if (it != S().shaders.end()) return it->second;
    Log::Warning("Shader '" + std::string(name) + "' is not registered; the fallback shader '" +
                 std::string(kFallbackName) + "' is used");
    return Fallback();
}

bool Shader::IsRegistered(std::string_view name) { return S().shaders.find(name) != S().shaders.end(); }

std::shared_ptr<Shader> Shader::Fallback() {
    State& s = S();
    if (!s.fallback) {
        s.fallback = Asset::CreateInstance<Shader>();
        s.fallback->SetName(std::string(kFallbackName));
        s.fallback->_fallback = true;
    }
    return s.fallback;
}

bool Shader::HasProperty(int id) const {
    return std::find(_properties.begin(), _properties.end(), id) != _properties.end();
}

int Shader::PropertyToID(std::string_view name) { return Properties().Id(name); }
const std::string& Shader::PropertyName(int id) { return Properties().Name(id); }
int Shader::KeywordToID(std::string_view name) { return Keywords().Id(name); }
const std::string& Shader::KeywordName(int id) { return Keywords().Name(id); }

void Shader::EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
void Shader::DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }

void Shader::SetKeyword(std::string_view keyword, bool enabled) {
    std::vector<int>& list = S().globalKeywords;
    const int id = KeywordToID(keyword);
    auto it = std::find(list.begin(), list.end(), id);
    if (enabled && it == list.end()) list.push_back(id);
    if (!enabled && it != list.end()) list.erase(it);
}

bool Shader::IsKeywordEnabled(std::string_view keyword) {
    const int id = Keywords().Find(keyword);
    const std::vector<int>& list = S().globalKeywords;
    return id != 0 && std::find(list.begin(), list.end(), id) != list.end();
}

const std::vector<int>& Shader::EnabledGlobalKeywords() { return S().globalKeywords; }

} // namespace engine
