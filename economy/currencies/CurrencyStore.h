#pragma once
// The currency service's store. Text read into it from outside (a cloud import, or the save data's
// restore of its records) goes through the service, which keeps its live pockets on the imported
// balances; without an import hook the store reads as any dirty storage does.

#include "economy/currencies/CurrencySO.h"

#include "persistence/storage/JsonFileStorageDirty.h"

#include "base/runtime/Delegate.h"

#include <memory>
#include <string>
#include <string_view>

namespace quarnis {

class CurrencyStore : public JsonFileStorageDirty<CurrencySO> {
public:
    using ImportHook = base::runtime::Delegate<bool(std::string_view, bool, bool)>;

    using JsonFileStorageDirty<CurrencySO>::JsonFileStorageDirty;

    void SetImportHook(ImportHook hook) { _importHook = std::move(hook); }

    bool ExternalLoadData(std::string_view data, bool overrideExisting = true,
                          bool disableEncryption = false) override {
        if (_importHook && _importHook.IsTargetAlive()) return _importHook(data, overrideExisting, disableEncryption);
        return ReadExternalData(data, overrideExisting, disableEncryption);
    }
    // The plain read of the storage, without the hook.
    bool ReadExternalData(std::string_view data, bool overrideExisting, bool disableEncryption) {
        return JsonFileStorageDirty<CurrencySO>::ExternalLoadData(data, overrideExisting, disableEncryption);
    }

private:
    ImportHook _importHook;
};

} // namespace quarnis
