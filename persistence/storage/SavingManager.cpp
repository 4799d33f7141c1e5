#include "persistence/storage/SavingManager.h"

#include "persistence/storage/ADataStorage.h"
#include "persistence/storage/BackgroundWriter.h"
#include "persistence/storage/SharedJsonSerializer.h"

#include "core/services/AGame.h"

#include "base/signals/Signal.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>

namespace quarnis {

namespace {

std::shared_ptr<SavingManager>& Slot() {
    static std::shared_ptr<SavingManager> slot;
    return slot;
}

// A reset world forgets the manager as a boot does.
const bool s_statics = [] {
    engine::Statics::Register("quarnis.SavingManager", [] { SavingManager::ForgetInstance(); });
    return true;
}();

// A boot reads the files again, restored ones included: the storages it makes may write.
void OnGameBooting() {
    SavingManager::ForgetInstance();
    ADataStorage::OpenWrites();
}

// The boot signal is made afresh when the statics are reset; listening again is refused while listening.
void ListenToBoots() { AGame::GameBootingStarted().AddListener(base::signals::Signal<>::Callback(&OnGameBooting)); }

// Saves one storage of a pass; a failure is kept for the end of the pass.
void SaveOne(IDataStorageDirty* storage, SavingTime reason, std::exception_ptr& firstError) {
    try {
        storage->SaveEventHandle(reason);
    } catch (...) {
        if (!firstError) firstError = std::current_exception();
    }
}

} // namespace

ENGINE_LOAD_HOOK(SavingManagerLoadHook) { ListenToBoots(); }

SavingManager::SavingManager() { SetEndOfFrameCallbackEnabled(false); }

SavingManager::~SavingManager() = default;

SavingManager* SavingManager::Instance() { return Slot().get(); }

void SavingManager::CallOnMainThread(std::function<void()> action) {
    AGame::CallOnMainThread(AGame::Callback::FromLambda(std::move(action)));
}

const base::json::JsonConverterCollection& SavingManager::ConverterCollection() {
    return SharedJsonSerializer::Serializer().Converters();
}

IDataStorageDirty::SavingTimeChangeListener SavingManager::Listener() {
    return IDataStorageDirty::SavingTimeChangeListener::Bind(this, &SavingManager::OnSavingTimeChange);
}

void SavingManager::AddDataStorage(IDataStorageDirty* storage) {
    if (storage == nullptr) return;
    std::shared_ptr<SavingManager>& slot = Slot();
    if (!slot) {
        slot = std::shared_ptr<SavingManager>(new SavingManager());
        ListenToBoots();
        // Shared with the registry, so that a manager forgotten while a global object still lists it
        // stays alive until that object lets go.
        AGame::RegisterService<SavingManager>(slot);
    }
    // Held: a listener may remove the last storage, which lets the manager go.
    const std::shared_ptr<SavingManager> manager = slot;
    if (manager->Append(storage)) manager->_added.Dispatch(storage);
}

void SavingManager::RemoveDataStorage(IDataStorageDirty* storage) {
    std::shared_ptr<SavingManager> manager = Slot();
    if (!manager) return;
    if (!manager->Remove(storage)) return;
    manager->_removed.Dispatch(storage);
    if (!manager->_dataStorages.empty()) return;
    AGame::UnregisterService<SavingManager>(manager.get());
    if (Slot() == manager) Slot().reset();
}

void SavingManager::ForgetInstance() {
    std::shared_ptr<SavingManager> manager = std::move(Slot());
    if (!manager) return;
    manager->LetGo();
    AGame::UnregisterService<SavingManager>(manager.get());
}

bool SavingManager::Append(IDataStorageDirty* storage) {
    if (std::find(_dataStorages.begin(), _dataStorages.end(), storage) != _dataStorages.end()) return false;
    _dataStorages.push_back(storage);
    storage->AddSavingTimeChangeListener(Listener());
    return true;
}

bool SavingManager::Remove(IDataStorageDirty* storage) {
    auto it = std::find(_dataStorages.begin(), _dataStorages.end(), storage);
    if (it == _dataStorages.end()) return false;
    _dataStorages.erase(it);
    storage->RemoveSavingTimeChangeListener(Listener());
    // A removed storage may be freed next: no list may keep it.
    std::erase(_endOfFrame, storage);
    std::replace(_endOfFramePass.begin(), _endOfFramePass.end(), storage, static_cast<IDataStorageDirty*>(nullptr));
    std::erase_if(_oneSecondTimers, [storage](const OneSecondTimerStamp& t) { return t.DataStorage == storage; });
    if (_endOfFrame.empty()) SetEndOfFrameCallbackEnabled(false);
    return true;
}

void SavingManager::LetGo() {
    for (IDataStorageDirty* storage : _dataStorages) storage->RemoveSavingTimeChangeListener(Listener());
    _dataStorages.clear();
    _endOfFrame.clear();
    std::fill(_endOfFramePass.begin(), _endOfFramePass.end(), nullptr);
    _oneSecondTimers.clear();
    SetEndOfFrameCallbackEnabled(false);
}

void SavingManager::RemoveFirstTimerOf(const IDataStorageDirty* storage) {
    auto it = std::find_if(_oneSecondTimers.begin(), _oneSecondTimers.end(),
                           [storage](const OneSecondTimerStamp& t) { return t.DataStorage == storage; });
    if (it != _oneSecondTimers.end()) _oneSecondTimers.erase(it);
}

void SavingManager::OnSavingTimeChange(IDataStorageDirty* storage, SavingTime previous) {
    const SavingTime current = storage->CurrentSavingTime();
    if (previous == SavingTime::OneSecond && (current == SavingTime::EndOfFrame || current == SavingTime::None)) {
        RemoveFirstTimerOf(storage);
    }
    if (previous == SavingTime::EndOfFrame && current == SavingTime::None) std::erase(_endOfFrame, storage);
    if (current == SavingTime::EndOfFrame) {
        _endOfFrame.push_back(storage);
        if (!EndOfFrameCallbackEnabled()) SetEndOfFrameCallbackEnabled(true);
    } else if (current == SavingTime::OneSecond) {
        _oneSecondTimers.push_back({engine::Time::RealtimeSinceStartup() + 1.0f, storage});
    }
}

void SavingManager::HandleUpdate() {
    if (_oneSecondTimers.empty()) return;
    const std::shared_ptr<SavingManager> self = shared_from_this();
    const float now = engine::Time::RealtimeSinceStartup();
    std::exception_ptr firstError;
    // Last to first: each save removes its own timer.
    for (std::size_t i = _oneSecondTimers.size(); i > 0; --i) {
        if (i > _oneSecondTimers.size()) continue;
        const OneSecondTimerStamp stamp = _oneSecondTimers[i - 1];
        if (stamp.TimeStamp < now) SaveOne(stamp.DataStorage, SavingTime::OneSecond, firstError);
    }
    if (firstError) std::rethrow_exception(firstError);
}

void SavingManager::OnEndOfFrame() {
    const std::shared_ptr<SavingManager> self = shared_from_this();
    // Storages that start waiting during the pass wait for the next end of frame.
    _endOfFramePass.swap(_endOfFrame);
    std::exception_ptr firstError;
    for (std::size_t i = _endOfFramePass.size(); i > 0; --i) {
        if (IDataStorageDirty* storage = _endOfFramePass[i - 1]) SaveOne(storage, SavingTime::EndOfFrame, firstError);
    }
    _endOfFramePass.clear();
    if (_endOfFrame.empty()) SetEndOfFrameCallbackEnabled(false);
    if (firstError) std::rethrow_exception(firstError);
}

void SavingManager::WriteWaiting(bool includeEndOfFrame, SavingTime reason) {
    std::exception_ptr firstError;
    for (std::size_t i = 0; i < _dataStorages.size(); ++i) {
        IDataStorageDirty* storage = _dataStorages[i];
        const SavingTime time = storage->CurrentSavingTime();
        if (time == SavingTime::ApplicationPaused || time == SavingTime::OneSecond ||
            (includeEndOfFrame && time == SavingTime::EndOfFrame)) {
            SaveOne(storage, reason, firstError);
        }
    }
    _oneSecondTimers.clear();
    if (firstError) std::rethrow_exception(firstError);
}

void SavingManager::HandleApplicationPause(bool paused) {
    if (!paused) return;
    const std::shared_ptr<SavingManager> self = shared_from_this();
    // Storages waiting for the end of the frame are left to the end-of-frame handler.
    WriteWaiting(false, SavingTime::ApplicationPaused);
    // A paused application may be ended without another word: what was handed over goes to the disk now.
    BackgroundWriter::Flush();
}

void SavingManager::HandleApplicationQuit() {
    const std::shared_ptr<SavingManager> self = shared_from_this();
    std::exception_ptr firstError;
    try {
        // No end of frame follows the quit: the storages waiting for it are written here too.
        WriteWaiting(true, SavingTime::ApplicationPaused);
    } catch (...) {
        firstError = std::current_exception();
    }
    try {
        BackgroundWriter::Flush();
    } catch (...) {
        if (!firstError) firstError = std::current_exception();
    }
    _endOfFrame.clear();
    SetEndOfFrameCallbackEnabled(false);
    while (!_dataStorages.empty()) {
        IDataStorageDirty* last = _dataStorages.back();
        if (Slot() == self) {
            RemoveDataStorage(last);
        } else {
            Remove(last); // forgotten meanwhile: nothing else will let go of it
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

} // namespace quarnis
