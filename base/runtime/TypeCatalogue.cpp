/*
 * Keeps one process-wide table of types and modules behind a single reader-writer lock.
 * TypeRegistrar::Register has the catalogue find or make an entry, then fills it under a second
 * hold of the lock, and the chained registrar calls add to it. Queries take the lock shared and
 * walk the entries, the map by type or the links between bases. Name look-ups go through an index
 * that registration marks stale and the next such look-up rebuilds. Functions ending in Locked
 * take no lock themselves and rely on the caller holding it.
 */
#include "base/runtime/TypeCatalogue.h"

#include <cstdlib>
#include <cxxabi.h>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace base::runtime {

namespace {

// Transparent, together with std::equal_to<>, so that find accepts a string_view without building
// a std::string for each look-up.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Names to entries, the first registered winning as the scans in registration order did. Built again
// on the first look-up after a registration (names are set, and may change, while registering).
struct NameIndex {
    std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> byFullName;
    std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> byName;
    bool stale = true;
};

struct Table {
    std::vector<std::unique_ptr<TypeInfo>> entries; // registration order; entries never move
    // Points into entries; the unique_ptr there keeps each address fixed while the vector grows.
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::vector<std::unique_ptr<ModuleInfo>> modules; // in the order first named
    NameIndex names;
};

Table& TheTable() {
    static Table table;
    return table;
}

// Not recursive: code that holds it must use the Locked helpers, since a public look-up such as
// Find would lock it again.
std::shared_mutex& Mutex() {
    static std::shared_mutex mutex;
    return mutex;
}

const TypeInfo* FindLocked(std::type_index type) {
    const Table& table = TheTable();
    auto it = table.byType.find(type);
    return it == table.byType.end() ? nullptr : it->second;
}

// Depth-first through the registered links. The equality test comes first, so a type is assignable
// to itself even when unregistered. The depth limit ends the recursion should the links form a
// cycle.
bool IsAssignableLocked(std::type_index base, std::type_index derived, int depth) {
    if (base == derived) return true;
    const TypeInfo* info = FindLocked(derived);
    if (!info || depth > 64) return false;
    for (const TypeInfo::BaseLink& link : info->Bases()) {
        if (IsAssignableLocked(base, link.type, depth + 1)) return true;
    }
    return false;
}

void* CastLocked(void* object, std::type_index from, std::type_index to, int depth) {
    if (from == to) return object;
    const TypeInfo* info = FindLocked(from);
    if (!info || depth > 64) return nullptr;
    for (const TypeInfo::BaseLink& link : info->Bases()) {
        // A base subobject may lie at another address than the whole object, so the pointer is
        // adjusted at every link and never just reinterpreted. With several paths to the target,
        // the first in listed order wins. The object must be alive, as reaching a virtual base
        // reads it.
        if (void* result = CastLocked(link.upcast(object), link.type, to, depth + 1)) return result;
    }
    return nullptr;
}

// Attributes whose value names a type in stored data: one type per value.
constexpr std::string_view kUniqueAttributes[] = {"JsonTypeName"};

std::string CppName(std::type_index type) { return TypeCatalogue::DemangledName(type); }

// Gives both names for an error text, as in "Game.Unit (game::Unit)", or the C++ name alone when
// the full name is empty or the same.
std::string Describe(std::type_index type, std::string_view fullName) {
    std::string cpp = CppName(type);
    if (fullName.empty() || fullName == cpp) return cpp;
    return std::string(fullName) + " (" + cpp + ")";
}

} // namespace

TypeInfo& TypeCatalogue::Register(std::type_index type, std::string_view fullName) {
    std::unique_lock lock(Mutex());
    Table& table = TheTable();
    // Runs before anything changes, so a refused registration leaves the table as it was. Empty
    // names are exempt, which matters because a new entry has no name until
    // TypeRegistrar::Register fills it.
    for (const auto& entry : table.entries) {
        if (entry->Type() != type && !fullName.empty() && entry->FullName() == fullName) {
            throw std::logic_error("Type catalogue: the full name \"" + std::string(fullName) +
                                   "\" is already registered for " + Describe(entry->Type(), entry->FullName()) +
                                   "; refused for " + CppName(type));
        }
    }
    table.names.stale = true;
    auto it = table.byType.find(type);
    // A repeated registration gets the same entry back, so pointers handed out earlier stay valid
    // and the type keeps its place in the order.
    if (it != table.byType.end()) return *it->second;
    table.entries.push_back(std::make_unique<TypeInfo>(type));
    TypeInfo* info = table.entries.back().get();
    table.byType.emplace(type, info);
    return *info;
}

const TypeInfo* TypeCatalogue::Find(std::type_index type) {
    std::shared_lock lock(Mutex());
    return FindLocked(type);
}

namespace {

void IndexNamesLocked(Table& table) {
    NameIndex& names = table.names;
    names.byFullName.clear();
    names.byName.clear();
    for (const auto& entry : table.entries) {
        // emplace leaves an existing key alone, which makes the first registration win: with
        // "A.Unit" before "B.Unit", the short name "Unit" finds A.Unit.
        names.byFullName.emplace(entry->FullName(), entry.get());
        names.byName.emplace(entry->Name(), entry.get());
    }
    names.stale = false;
}

using NameMap = std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>>;

// The member pointer picks which of the two maps to search. The usual case needs just the shared
// lock, so readers do not block each other.
const TypeInfo* FindNamed(NameMap NameIndex::*map, std::string_view name) {
    {
        std::shared_lock lock(Mutex());
        const Table& table = TheTable();
        if (!table.names.stale) {
            auto it = (table.names.*map).find(name);
            return it == (table.names.*map).end() ? nullptr : it->second;
        }
    }
    // A shared lock cannot be upgraded, so it is released above before this one is taken. Another
    // thread may have rebuilt the index in between, hence the second test of stale.
    std::unique_lock lock(Mutex());
    Table& table = TheTable();
    if (table.names.stale) IndexNamesLocked(table);
    auto it = (table.names.*map).find(name);
    return it == (table.names.*map).end() ? nullptr : it->second;
}

} // namespace

const TypeInfo* TypeCatalogue::FindByFullName(std::string_view fullName) {
    return FindNamed(&NameIndex::byFullName, fullName);
}

const TypeInfo* TypeCatalogue::FindByName(std::string_view shortName) {
    return FindNamed(&NameIndex::byName, shortName);
}

std::vector<const TypeInfo*> TypeCatalogue::All() {
    std::shared_lock lock(Mutex());
    std::vector<const TypeInfo*> result;
    result.reserve(TheTable().entries.size());
    for (const auto& entry : TheTable().entries) result.push_back(entry.get());
    return result;
}

std::string TypeCatalogue::DemangledName(std::type_index type) {
    int status = 0;
    // The demangler returns a malloc buffer, so it is released with free, not delete. On failure
    // the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

namespace {
ModuleInfo* FindModuleLocked(std::string_view name) {
    for (const auto& module : TheTable().modules) {
        if (module->Name() == name) return module.get();
    }
    return nullptr;
}
} // namespace

// May append to the table, so the lock must be held exclusively, not shared.
ModuleInfo& TypeCatalogue::ModuleLocked(std::string_view name) {
    if (ModuleInfo* found = FindModuleLocked(name)) return *found;
    TheTable().modules.push_back(std::make_unique<ModuleInfo>(name));
    return *TheTable().modules.back();
}

const ModuleInfo* TypeCatalogue::FindModule(std::string_view name) {
    std::shared_lock lock(Mutex());
    return FindModuleLocked(name);
}

std::vector<const ModuleInfo*> TypeCatalogue::Modules() {
    std::shared_lock lock(Mutex());
    std::vector<const ModuleInfo*> result;
    for (const auto& module : TheTable().modules) result.push_back(module.get());
    return result;
}

std::vector<const TypeInfo*> TypeCatalogue::TypesOf(const ModuleInfo& module) {
    std::shared_lock lock(Mutex());
    std::vector<const TypeInfo*> result;
    for (const auto& entry : TheTable().entries) {
        // Membership is decided by comparing names on each call; modules keep no list of their
        // types here.
        if (entry->ModuleName() == module.Name()) result.push_back(entry.get());
    }
    return result;
}

bool TypeCatalogue::IsAssignableFrom(std::type_index base, std::type_index derived) {
    std::shared_lock lock(Mutex());
    return IsAssignableLocked(base, derived, 0);
}

std::vector<const TypeInfo*> TypeCatalogue::SubtypesOf(std::type_index base) {
    std::shared_lock lock(Mutex());
    std::vector<const TypeInfo*> result;
    for (const auto& entry : TheTable().entries) {
        if (entry->Type() != base && IsAssignableLocked(base, entry->Type(), 0)) result.push_back(entry.get());
    }
    return result;
}

std::shared_ptr<void> TypeCatalogue::Create(std::string_view name) {
    const TypeInfo* info = FindByFullName(name);
    if (!info) info = FindByName(name);
    // Both look-ups have released the lock by now, so the constructor that the factory runs may
    // itself use the catalogue.
    return info ? info->Create() : nullptr;
}

void* TypeCatalogue::Cast(void* object, std::type_index from, std::type_index to) {
    if (!object) return nullptr;
    std::shared_lock lock(Mutex());
    return CastLocked(object, from, to, 0);
}

void TypeCatalogue::CheckUniqueAttributeLocked(const TypeInfo& info, std::string_view key, std::string_view value) {
    bool unique = false;
    for (std::string_view k : kUniqueAttributes) unique = unique || k == key;
    if (!unique) return;
    for (const auto& entry : TheTable().entries) {
        // The type's own entry is skipped, so registering it again with the same value passes.
        if (entry.get() == &info) continue;
        auto it = entry->_attributes.find(key);
        if (it != entry->_attributes.end() && it->second == value) {
            throw std::logic_error("Type catalogue: the " + std::string(key) + " \"" + std::string(value) +
                                   "\" is already registered for " + Describe(entry->Type(), entry->FullName()) +
                                   "; refused for " + Describe(info.Type(), info.FullName()));
        }
    }
}

TypeRegistrar TypeRegistrar::Register(Description type) {
    // This call takes and releases the lock itself, so it has to finish before the lock below is
    // taken.
    TypeRegistrar registrar(TypeCatalogue::Register(type.type, type.fullName));
    std::unique_lock lock(Mutex());
    TypeInfo& info = *registrar._info;
    info._cppType = type.cppType;
    info._fullName = std::string(type.fullName);
    // The short name starts after the last '.' or '+': "Game.Outer+Inner" gives "Inner", and a
    // name with neither is used whole.
    std::string_view::size_type dot = type.fullName.find_last_of(".+");
    info._name = std::string(dot == std::string_view::npos ? type.fullName : type.fullName.substr(dot + 1));
    info._moduleName = std::string(type.moduleName);
    // Marked again because a look-up between the two locks could have rebuilt the index while this
    // entry still had its old or empty name.
    TheTable().names.stale = true;
    TypeCatalogue::ModuleLocked(type.moduleName);
    info._bases = std::move(type.bases);
    info._abstract = type.abstract;
    // Of sets all three functions or none, so testing one is enough.
    if (type.sharedFactory) {
        info._sharedFactory = type.sharedFactory;
        info._rawFactory = type.rawFactory;
        info._deleter = type.deleter;
    }
    return registrar;
}

const TypeRegistrar& TypeRegistrar::Attribute(std::string_view key, std::string_view value) const {
    std::unique_lock lock(Mutex());
    // Checked before the write, so a refused value leaves the attribute unchanged.
    TypeCatalogue::CheckUniqueAttributeLocked(*_info, key, value);
    _info->_attributes[std::string(key)] = std::string(value);
    return *this;
}

// The deleter stays, so objects already made by CreateRaw can still be freed through DeleteRaw.
const TypeRegistrar& TypeRegistrar::Abstract() const {
    std::unique_lock lock(Mutex());
    _info->_abstract = true;
    _info->_sharedFactory = nullptr;
    _info->_rawFactory = nullptr;
    return *this;
}

const TypeRegistrar& TypeRegistrar::Extension(std::type_index key, const void* table) const {
    std::unique_lock lock(Mutex());
    // Just the pointer is stored, so the table must live as long as the entry, which is the whole
    // process.
    _info->_extensions[key] = table;
    return *this;
}

const TypeRegistrar& TypeRegistrar::Internal() const {
    std::unique_lock lock(Mutex());
    // Sets a flag for callers to read; the look-ups here return internal types too.
    _info->_exported = false;
    return *this;
}

const TypeRegistrar& TypeRegistrar::GenericInstance(std::string_view definitionName,
                                                    std::initializer_list<std::type_index> arguments) const {
    std::unique_lock lock(Mutex());
    _info->_generic = true;
    _info->_genericDefinition = std::string(definitionName);
    _info->_genericArguments.assign(arguments.begin(), arguments.end());
    return *this;
}

ModuleRegistrar::ModuleRegistrar(std::string_view name) {
    std::unique_lock lock(Mutex());
    _info = &TypeCatalogue::ModuleLocked(name);
}

const ModuleRegistrar& ModuleRegistrar::References(std::string_view moduleName) const {
    std::unique_lock lock(Mutex());
    // Lists the referenced module even if its own registration has yet to run. Adding it cannot
    // invalidate _info, since modules are held by unique_ptr.
    TypeCatalogue::ModuleLocked(moduleName);
    _info->_references.emplace_back(moduleName);
    return *this;
}

const ModuleRegistrar& ModuleRegistrar::DisplayName(std::string_view displayName) const {
    std::unique_lock lock(Mutex());
    _info->_displayName = std::string(displayName);
    return *this;
}

const ModuleRegistrar& ModuleRegistrar::Generated() const {
    std::unique_lock lock(Mutex());
    _info->_generated = true;
    return *this;
}

} // namespace base::runtime
