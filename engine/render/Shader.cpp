/*
 * Keeps the process-wide shader registry, the fallback shader, the enabled global keywords and two
 * tables that turn names into ids. Find goes from the registry to the description file and then to
 * the fallback; Register and a loaded file both end up in the same map. The registry and keywords
 * are emptied by a callback handed to Statics, while the id tables live apart from that state, so
 * an id held elsewhere keeps its name. Properties and keywords have separate tables, so an id
 * means something only together with its kind.
 */
#include "engine/render/Shader.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/render/NameTable.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(Shader, "Engine.Shader", "Engine", Asset);

namespace {

struct State {
    // The transparent std::less<> lets find take a string_view without building a string first.
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    std::shared_ptr<Shader> fallback;
    std::vector<int> globalKeywords;
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        // Registered once, when the state is first used. The callback goes through S() again, so
        // it must not run before this initialiser has returned.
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
    shader->_propertyNames = properties;
    shader->NameProperties();
    // This moves the name away, so it has to come after SetName and the messages that still read
    // it.
    S().shaders[std::move(name)] = shader;
    return shader;
}

std::string Shader::DescriptionPath(std::string_view name) { return "Shaders/" + std::string(name); }

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto it = S().shaders.find(name);
    if (it != S().shaders.end()) return it->second;
    const std::string fallback = "; the fallback shader '" + std::string(kFallbackName) + "' is used";
    if (!name.empty()) {
        try {
            // The resources refuse a path that leads outside their root, so a name cannot reach other files.
            const std::string path = DescriptionPath(name);
            if (Resources::HasFile(path)) {
                std::shared_ptr<Shader> loaded = Resources::Load<Shader>(path);
                // The asset takes the name it was asked for, so that its own name and its key in
                // the registry agree.
                loaded->SetName(std::string(name));
                S().shaders[std::string(name)] = loaded;
                return loaded;
            }
        } catch (const std::exception& error) {
            // A load that throws leaves nothing in the registry, so a later Find of the same name
            // tries the file and logs again.
            Log::Error("Shader '" + std::string(name) + "': " + error.what() + fallback);
            return Fallback();
        }
    }
    Log::Warning("Shader '" + std::string(name) + "' is not registered" + fallback);
    return Fallback();
}

void Shader::SetProgram(std::string program, std::vector<Default> defaults) {
    _program = std::move(program);
    _defaults = std::move(defaults);
}

// Checks the pass count, then properties, keywords and defaults, and stops at the first problem;
// `field` is written only when there is one. Properties "_A", "_B", "_A" give the field
// "properties[2]" and the text "'_A' is given twice".
std::string Shader::Problem(std::string& field) const {
    if (_passCount < 1) {
        field = "passCount";
        return "a shader needs at least one pass";
    }
    auto names = [&field](const std::vector<std::string>& list, const char* listName) -> std::string {
        std::set<std::string_view> seen;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i].empty() && seen.insert(list[i]).second) continue;
            field = std::string(listName) + "[" + std::to_string(i) + "]";
            return list[i].empty() ? "a name cannot be empty" : "'" + list[i] + "' is given twice";
        }
        return "";
    };
    std::string problem = names(_propertyNames, "properties");
    if (problem.empty()) problem = names(_keywordNames, "keywords");
    if (!problem.empty()) return problem;
    std::vector<std::string> defaults;
    for (const Default& d : _defaults) defaults.push_back(d.name);
    problem = names(defaults, "defaults");
    // An entry of the defaults is an object, so the place goes one step deeper, as in
    // "defaults[1].name".
    if (!problem.empty()) field += ".name";
    return problem;
}

void Shader::NameProperties() {
    // Cleared first, so that reading data into the same shader again does not add to the ids of
    // the earlier read.
    _properties.clear();
    for (const std::string& property : _propertyNames) _properties.push_back(PropertyToID(property));
}

bool Shader::IsRegistered(std::string_view name) { return S().shaders.find(name) != S().shaders.end(); }

std::shared_ptr<Shader> Shader::Fallback() {
    State& s = S();
    // Made on first use and kept until a reset. It is not entered in the registry, so IsRegistered
    // does not report it.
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
    // Added only when absent, so the list holds no id twice and the single erase below is enough
    // to disable a keyword.
    if (enabled && it == list.end()) list.push_back(id);
    if (!enabled && it != list.end()) list.erase(it);
}

bool Shader::IsKeywordEnabled(std::string_view keyword) {
    const int id = Keywords().Find(keyword);
    const std::vector<int>& list = S().globalKeywords;
    // An id of 0 counts as not enabled, whatever the list holds.
    return id != 0 && std::find(list.begin(), list.end(), id) != list.end();
}

const std::vector<int>& Shader::EnabledGlobalKeywords() { return S().globalKeywords; }

} // namespace engine
