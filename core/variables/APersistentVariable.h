#pragma once
// A variable asset whose value survives between runs in the preferences store, under the key
// product name + "_" + _UniqueSaveID (built at each use). Each creation or load reads the stored
// value (or falls back to the authored initial value, writing nothing) and makes it the initial
// value; with _AutoSave every accepted change (and ForceUpdate) saves before the handlers run, and
// every save flushes the whole store at once.

#include "core/variables/AVariable.h"
#include "core/variables/IPersistentVariable.h"

#include "engine/core/Application.h"

#include <utility>

namespace quarnis {

template <class T>
class APersistentVariable : public AVariable<T>, public IPersistentVariable {
public:
    std::string SaveID() const override { return engine::Application::ProductName() + "_" + _UniqueSaveID; }

    const std::string& UniqueSaveID() const { return _UniqueSaveID; }
    void SetUniqueSaveID(std::string id) { _UniqueSaveID = std::move(id); }
    bool AutoSave() const { return _AutoSave; }
    void SetAutoSave(bool autoSave) { _AutoSave = autoSave; }

    // Writes the run-time value under SaveID and flushes the store.
    virtual void SaveValue() = 0;
    // The stored value, or the current InitialValue when nothing is stored.
    virtual T LoadValue() = 0;

    // The loaded value replaces the authored one in memory, so a later call falls back to it.
    void ApplyInitialValue() override {
        this->SetInitialValue(LoadValue());
        AVariable<T>::ApplyInitialValue();
    }

    template <class V>
    void Fields(V& v) {
        AVariable<T>::Fields(v);
        v("_UniqueSaveID", _UniqueSaveID);
        v("_AutoSave", _AutoSave);
    }

protected:
    APersistentVariable() = default;

    void DispatchChangeEvent(const T& oldValue) override {
        if (_AutoSave) SaveValue();
        AVariable<T>::DispatchChangeEvent(oldValue);
    }

private:
    std::string _UniqueSaveID;
    bool _AutoSave = true;
};

} // namespace quarnis
