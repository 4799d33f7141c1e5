#pragma once
// An asset that lists every definition of one type T (an ASavedDefinition) and turns save ids back into
// definitions. While it is enabled or registered in the global data registry its converter stands at
// the front of the shared serializer's list (unless a converter of the same class is there already),
// so saves write these definitions as their save ids and read them back through GetDefinition.
//
// An id that no definition has gives a placeholder: a new instance of T made at run time, invalidated
// with the id, so that the entry survives the next save. One placeholder exists per unknown id and
// translator; with ThrowTranslationException an unknown id throws instead.

#include "persistence/definitions/DefinitionsConverter.h"
#include "persistence/definitions/IDefinitionsTranslator.h"
#include "persistence/globaldata/IGlobalDataRegisteredCallback.h"
#include "persistence/globaldata/IGlobalDataUnregisteredCallback.h"
#include "persistence/storage/AJsonFileStorage.h"

#include "core/text/ClassName.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace quarnis {

template <class T>
class ADefinitionsTranslator : public engine::Asset,
                               public IDefinitionsTranslator,
                               public IDefinitionsTranslatorOf<T>,
                               public IGlobalDataRegisteredCallback,
                               public IGlobalDataUnregisteredCallback {
public:
    void OnRegisteredInGlobalData() override { AddConverter(); }
    void OnUnregisteredFromGlobalData() override { RemoveConverter(); }

    const std::vector<std::shared_ptr<T>>& Definitions() const override { return _Definitions; }
    std::vector<std::shared_ptr<T>>& Definitions() { return _Definitions; }

    // The definition with this save id (exact, case-sensitive), else the placeholder for it.
    std::shared_ptr<T> GetDefinition(const std::string& saveID) override {
        for (const std::shared_ptr<T>& definition : _Definitions) {
            if (definition && definition->SaveID() == saveID) return definition;
        }
        if (_ThrowTranslationException)
            throw std::runtime_error(LogHeader() + "GetDefinition - definition with id '" + saveID + "' not found!");
        std::lock_guard lock(_invalidatedMutex);
        if (!_invalidatedDefinitions) {
            _invalidatedDefinitions.emplace();
        } else {
            for (const std::shared_ptr<T>& placeholder : *_invalidatedDefinitions) {
                if (placeholder->SaveID() == saveID) return placeholder;
            }
        }
        std::shared_ptr<T> placeholder = CreateInvalidatedDefinition(saveID);
        if (placeholder) _invalidatedDefinitions->push_back(placeholder);
        return placeholder;
    }

    // The first definition of the list that is a TDefinition with this save id; never a placeholder.
    template <class TDefinition = T>
    bool TryGetDefinition(const std::string& saveID, std::shared_ptr<TDefinition>& definition) const {
        for (const std::shared_ptr<T>& candidate : _Definitions) {
            auto typed = std::dynamic_pointer_cast<TDefinition>(candidate);
            if (typed && typed->SaveID() == saveID) {
                definition = std::move(typed);
                return true;
            }
        }
        definition = nullptr;
        return false;
    }

    std::shared_ptr<base::json::JsonConverter> GetConverter() override { return Converter(); }
    const std::shared_ptr<DefinitionsConverter<T>>& Converter() {
        if (!_converter) {
            std::shared_ptr<engine::Asset> self = shared_from_this();
            std::shared_ptr<IDefinitionsTranslatorOf<T>> typed(self, static_cast<IDefinitionsTranslatorOf<T>*>(this));
            _converter = std::make_shared<DefinitionsConverter<T>>(typed);
        }
        return _converter;
    }

    bool ThrowTranslationException() const { return _ThrowTranslationException; }
    void SetThrowTranslationException(bool value) { _ThrowTranslationException = value; }
    bool RequireAllDefinitions() const { return _RequireAllDefinitions; }
    const std::vector<std::string>& FolderPathFilters() const { return _FolderPathFilters; }
    // The placeholders made in this run, in the order they were made (none before the first was needed).
    std::vector<std::shared_ptr<T>> InvalidatedDefinitions() const {
        std::lock_guard lock(_invalidatedMutex);
        return _invalidatedDefinitions ? *_invalidatedDefinitions : std::vector<std::shared_ptr<T>>{};
    }

    template <class V>
    void Fields(V& v) {
        v("Definitions", _Definitions);
        v("ThrowTranslationException", _ThrowTranslationException);
        v("RequireAllDefinitions", _RequireAllDefinitions);
        v("FolderPathFilters", _FolderPathFilters);
    }

protected:
    ADefinitionsTranslator() = default;

    void OnEnable() override { AddConverter(); }
    void OnDisable() override { RemoveConverter(); }

    // A new instance of T made at run time and invalidated with the id. A translator whose T cannot be
    // made overrides this.
    virtual std::shared_ptr<T> CreateInvalidatedDefinition(const std::string& saveID) {
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
            throw std::logic_error(LogHeader() + "CreateInvalidatedDefinition - the definition type cannot be made; "
                                                 "the translator must make its placeholders");
        } else {
            std::shared_ptr<T> placeholder = engine::Asset::CreateInstance<T>();
            placeholder->Invalidate(saveID);
            return placeholder;
        }
    }

    // "[<translator's class>] ".
    const std::string& LogHeader() const {
        // Built piece by piece: g++ 12 reports a false overlap in `"[" + string` when optimising.
        std::call_once(_logHeaderOnce, [this] {
            _logHeader = '[';
            _logHeader += ShortClassName(typeid(*this));
            _logHeader += "] ";
        });
        return _logHeader;
    }

private:
    void AddConverter() { AJsonFileStorage::AddConverterIfNotAvailable(Converter(), true); }
    void RemoveConverter() {
        if (_converter) AJsonFileStorage::RemoveConverter(_converter.get());
    }

    std::vector<std::shared_ptr<T>> _Definitions;
    bool _ThrowTranslationException = false;
    bool _RequireAllDefinitions = true;
    std::vector<std::string> _FolderPathFilters;

    mutable std::mutex _invalidatedMutex;
    std::optional<std::vector<std::shared_ptr<T>>> _invalidatedDefinitions;
    std::shared_ptr<DefinitionsConverter<T>> _converter;
    mutable std::once_flag _logHeaderOnce;
    mutable std::string _logHeader;
};

} // namespace quarnis
