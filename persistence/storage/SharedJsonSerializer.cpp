#include "persistence/storage/SharedJsonSerializer.h"

#include "persistence/storage/AssetConverter.h"
#include "persistence/storage/AssetDictionary.h"

#include "core/data/Fixed64Converter.h"
#include "core/data/JsonSerializationBinderException.h"
#include "core/data/JsonTypeNameSerializationBinder.h"

#include "base/json/JsonException.h"
#include "engine/core/Statics.h"
#include "engine/serialization/MathJsonConverters.h"

#include <atomic>
#include <set>

namespace quarnis {

using base::json::JsonErrorEventArgs;
using base::json::JsonSerializer;
using Vanto::Serialization::JsonTypeNameSerializationBinder;

namespace {

std::atomic<bool> s_ignoreMissingTypeInBinder{true};
std::atomic<bool> s_warnAboutMissingMember{false};

struct State {
    std::shared_ptr<JsonTypeNameSerializationBinder> binder;
    std::shared_ptr<AssetConverter> assetConverter;
    std::shared_ptr<JsonSerializer> serializer;
};

std::mutex& TolerantTypesLock() {
    static std::mutex mutex;
    return mutex;
}
std::set<std::type_index>& TolerantTypes() {
    static std::set<std::type_index> types;
    return types;
}

bool IsTolerant(std::type_index type) {
    std::lock_guard lock(TolerantTypesLock());
    return TolerantTypes().contains(type);
}

// A binder failure raised while reading an element of a list, offered for that list itself: the
// element is dropped and the list reads on. Any error offered to an object of a tolerant type is
// handled there.
void DropElementsOfUnknownType(JsonErrorEventArgs& args) {
    if (IsTolerant(args.CurrentObjectType)) {
        args.ErrorContext.Handled = true;
        return;
    }
    if (!s_ignoreMissingTypeInBinder.load()) return;
    if (!args.CurrentObjectIsList || args.CurrentObject != args.ErrorContext.OriginalObject) return;
    if (base::json::ContainsError<Vanto::Serialization::JsonSerializationBinderException>(args.ErrorContext.Error)) {
        args.ErrorContext.Handled = true;
    }
}

State Build() {
    State state;
    state.binder = std::make_shared<JsonTypeNameSerializationBinder>();
    state.assetConverter = std::make_shared<AssetConverter>(std::make_shared<AssetDictionary>());
    base::json::JsonSerializerSettings settings;
    settings.Binder = state.binder;
    settings.TypeNames = base::json::TypeNameHandling::Auto;
    settings.MissingMembers = base::json::MissingMemberHandling::Ignore;
    engine::AddMathJsonConverters(settings.Converters);
    settings.Converters.AddIfAbsent(std::make_shared<Vanto::DataStructures::Fixed64Converter>());
    settings.Converters.Add(state.assetConverter);
    settings.Error = &DropElementsOfUnknownType;
    state.serializer = std::make_shared<JsonSerializer>(std::move(settings));
    return state;
}

State& TheState() {
    static State state;
    return state;
}

// A reset world starts with the serializer and the switches of a fresh process.
const bool s_statics = [] {
    engine::Statics::Register("quarnis.SharedJsonSerializer", [] {
        std::lock_guard lock(SharedJsonSerializer::Lock());
        TheState() = State{};
        s_ignoreMissingTypeInBinder.store(true);
        s_warnAboutMissingMember.store(false);
    });
    return true;
}();

// Call with the lock held.
State& Current() {
    (void)s_statics;
    State& state = TheState();
    if (!state.serializer) state = Build();
    return state;
}

State& Locked() {
    std::lock_guard lock(SharedJsonSerializer::Lock());
    return Current();
}

} // namespace

std::recursive_mutex& SharedJsonSerializer::Lock() {
    static std::recursive_mutex mutex;
    return mutex;
}

JsonSerializer& SharedJsonSerializer::Serializer() { return *Locked().serializer; }
AssetConverter& SharedJsonSerializer::GlobalAssetConverter() { return *Locked().assetConverter; }
JsonTypeNameSerializationBinder& SharedJsonSerializer::Binder() { return *Locked().binder; }

bool SharedJsonSerializer::IgnoreMissingTypeInBinder() { return s_ignoreMissingTypeInBinder.load(); }
void SharedJsonSerializer::SetIgnoreMissingTypeInBinder(bool value) { s_ignoreMissingTypeInBinder.store(value); }
bool SharedJsonSerializer::WarnAboutMissingMember() { return s_warnAboutMissingMember.load(); }
void SharedJsonSerializer::SetWarnAboutMissingMember(bool value) { s_warnAboutMissingMember.store(value); }
void SharedJsonSerializer::HandleReadErrorsIn(std::type_index type) {
    std::lock_guard lock(TolerantTypesLock());
    TolerantTypes().insert(type);
}

SharedJsonSerializer::Use::Use(const std::shared_ptr<AssetDictionary>& customDictionary, JsonSerializer* own)
    : _lock(Lock()) {
    State& state = Current();
    _serializer = own ? own : state.serializer.get();
    if (customDictionary) {
        _converter = state.assetConverter.get();
        _previousDictionary = _converter->Dictionary();
        _converter->SetDictionary(customDictionary);
    }
    _previousMissingMembers = _serializer->Settings().MissingMembers;
    if (s_warnAboutMissingMember.load()) {
        _serializer->Settings().MissingMembers = base::json::MissingMemberHandling::Error;
    }
}

SharedJsonSerializer::Use::~Use() {
    _serializer->Settings().MissingMembers = _previousMissingMembers;
    if (_converter) _converter->SetDictionary(std::move(_previousDictionary));
}

} // namespace quarnis
