#pragma once
// Writes the dirty storages at the time their flags ask for: at the end of the frame, in the first
// frame that starts more than a second of real time after the mark, or when the app is paused or quits
// (Immediate is written by the storage itself).
//
// One manager at a time: the first dirty storage creates it and registers it as a service of the
// global game object (which then calls its frame, end-of-frame, pause and quit handlers); it goes when
// its last storage is removed, or when a boot of the game forgets it. A forgotten manager lets go of
// its storages, so storages and manager may go in either order. It tells when a storage joins it and
// when one leaves (the last one while the manager is still the service); a storage already there, or
// never there, tells nothing, nor does a boot that forgets the manager.
//
// A storage waits in at most one place: nowhere (clean, or Manual), the pause set (any registered
// storage whose saving time is ApplicationPaused), the one-second timers or the end-of-frame list. A
// save always returns it to nowhere. When one save of a pass fails the others are still written, and
// the first error is thrown at the end of the pass.
//
// Main thread only.

#include "persistence/storage/IDataStorageDirty.h"
#include "persistence/storage/SavingTime.h"

#include "base/json/JsonConverterCollection.h"
#include "base/signals/Signal.h"
#include "core/services/AEndOfFrameHandler.h"
#include "core/services/IApplicationPauseHandler.h"
#include "core/services/IApplicationQuitHandler.h"
#include "core/services/IService.h"
#include "core/services/IUpdateHandler.h"

#include <functional>
#include <memory>
#include <vector>

namespace quarnis {

class SavingManager final : public AEndOfFrameHandler,
                            public IApplicationPauseHandler,
                            public IApplicationQuitHandler,
                            public IUpdateHandler,
                            public IService,
                            public std::enable_shared_from_this<SavingManager> {
public:
    struct OneSecondTimerStamp {
        // Real time since start-up at which the storage is due.
        float TimeStamp;
        IDataStorageDirty* DataStorage;
    };

    ~SavingManager() override;

    // Creates and registers the manager when there is none, then appends the storage.
    static void AddDataStorage(IDataStorageDirty* storage);
    // Removes the storage from every list; the last one removed takes the manager with it.
    static void RemoveDataStorage(IDataStorageDirty* storage);
    // The current manager, or none.
    static SavingManager* Instance();
    // What a boot does: the manager lets go of its storages and is forgotten.
    static void ForgetInstance();

    // Every registered storage, in registration order.
    const std::vector<IDataStorageDirty*>& DataStorages() const { return _dataStorages; }
    // The storages waiting for the end of the frame, in the order in which they started waiting.
    const std::vector<IDataStorageDirty*>& EndOfFrameStorages() const { return _endOfFrame; }
    const std::vector<OneSecondTimerStamp>& OneSecondTimers() const { return _oneSecondTimers; }
    // Any thread: the action runs on the main thread in the next frame step of the global game object
    // (never, when there is none).
    static void CallOnMainThread(std::function<void()> action);
    base::signals::Signal<IDataStorageDirty*>& OnDataStorageAdded() { return _added; }
    base::signals::Signal<IDataStorageDirty*>& OnDataStorageRemoved() { return _removed; }
    // The shared serializer's converters, for inspection.
    static const base::json::JsonConverterCollection& ConverterCollection();

    void HandleUpdate() override;
    void OnEndOfFrame() override;
    // Pausing writes the storages waiting for pause or a second; resuming does nothing.
    void HandleApplicationPause(bool paused) override;
    // Writes every storage still waiting, then removes them all, last registered first.
    void HandleApplicationQuit() override;

private:
    SavingManager();

    void OnSavingTimeChange(IDataStorageDirty* storage, SavingTime previous);
    // Whether the storage joined or left; nothing when it was already there or not there.
    bool Append(IDataStorageDirty* storage);
    bool Remove(IDataStorageDirty* storage);
    // Stops listening to every storage and empties every list.
    void LetGo();
    void RemoveFirstTimerOf(const IDataStorageDirty* storage);
    void WriteWaiting(bool includeEndOfFrame, SavingTime reason);
    IDataStorageDirty::SavingTimeChangeListener Listener();

    std::vector<IDataStorageDirty*> _dataStorages;
    std::vector<IDataStorageDirty*> _endOfFrame;
    std::vector<IDataStorageDirty*> _endOfFramePass; // the list being written, reused
    std::vector<OneSecondTimerStamp> _oneSecondTimers;
    base::signals::Signal<IDataStorageDirty*> _added;
    base::signals::Signal<IDataStorageDirty*> _removed;
};

} // namespace quarnis
