#pragma once
// The global game object: the one long-lived component that the rest of the program reaches through
// static operations. It owns the type-keyed service registry, hands out promises of services not yet
// registered, drives the frame-loop handlers (every frame, pause, quit, end of frame), drains the
// callbacks other threads queue for the main thread, owns the end-of-frame queue and announces every
// boot with GameBootingStarted.
//
// Registry keys are always the type argument T, never the run-time type of the object; one object may
// be registered under several keys and is then hooked into the frame loop once per key. Identity tests
// compare the whole object's address, whichever interface a pointer was taken through.
// While the quitting flag is set (from the destruction of the current global object until the next one
// wakes) every static operation does nothing and returns none or false.
//
// The instance side of the registry is made of templates, which cannot be virtual; the hooks that run
// after every registration and unregistration are virtual and receive the key and the object. Code that
// only finds or registers services uses Services.h, where the static registry operations live.
//
// Threads: everything runs on the main thread except CallOnMainThread, which any thread may call.

#include "core/services/HandlerList.h"
#include "core/services/IApplicationPauseHandler.h"
#include "core/services/IApplicationQuitHandler.h"
#include "core/services/IOnEndOfFrameHandler.h"
#include "core/services/IUpdateHandler.h"
#include "core/services/PromiseCaster.h"
#include "core/services/ServiceKey.h"
#include "core/services/ServiceRegistry.h"
#include "core/services/Services.h"

#include "base/runtime/Delegate.h"
#include "base/signals/Promise.h"
#include "base/signals/Signal.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {
class Camera;
class Canvas;
struct Vector3;
} // namespace engine

namespace quarnis {

namespace Vanto::Core::Versions {
class GameVersion;
} // namespace Vanto::Core::Versions

class IGlobalEventAggregator;
class GlobalEventAggregator;

class AGame : public engine::ScriptBehaviour {
public:
    // Wakes before every other component of its scene, so no service registers before it.
    static constexpr int kExecutionOrder = -10000;

    using Callback = base::runtime::Delegate<void()>;
    template <class T>
    using ServicePromise = base::signals::Promise<T*>;
    template <class T>
    using ServiceCallback = base::runtime::Delegate<void(T*)>;

    ~AGame() override;

    // ---- The registry facade ----

    // The registry operations of Services.h (see there).
    template <class T>
    static T* Service() {
        return quarnis::Service<T>();
    }
    template <class T>
    static bool TryGetService(T*& service) {
        return quarnis::TryGetService<T>(service);
    }
    template <class T>
    static void RegisterService(T* service) {
        quarnis::RegisterService<T>(service);
    }
    template <class T>
    static void RegisterService(std::shared_ptr<T> service) {
        quarnis::RegisterService<T>(std::move(service));
    }
    template <class T>
    static void RegisterService(std::nullptr_t) {
        quarnis::RegisterService<T>(nullptr);
    }
    template <class T>
    static bool UnregisterService(const T* service) {
        return quarnis::UnregisterService<T>(service);
    }
    template <class T>
    static T* UnregisterService() {
        return quarnis::UnregisterService<T>();
    }
    template <class T>
    static bool IsServiceRegistered() {
        return quarnis::IsServiceRegistered<T>();
    }
    template <class T>
    static bool IsServiceRegisteredWith(const T* service) {
        return !IsQuitting() && s_instance != nullptr && s_instance->IsGameServiceRegisteredWith<T>(service);
    }

    // Resolved already when the service is registered; otherwise one pending promise per key, shared by
    // every caller, resolved by the next registration under T. While quitting: a promise that never resolves.
    template <class T>
    static std::shared_ptr<ServicePromise<T>> WhenService() {
        if (IsQuitting() || s_instance == nullptr) return ServicePromise<T>::Never();
        return s_instance->WhenGameService<T>();
    }

    template <class T>
    static void AddOnServiceCallback(const ServiceCallback<T>& callback) {
        if (IsQuitting() || s_instance == nullptr) return;
        s_instance->AddOnGameServiceCallback<T>(callback);
    }
    template <class T>
    static void RemoveOnServiceCallback(const ServiceCallback<T>& callback) {
        if (IsQuitting() || s_instance == nullptr) return;
        s_instance->RemoveOnGameServiceCallback<T>(callback);
    }

    static AGame* Instance() { return s_instance; }
    static bool HasInstance();
    static bool IsQuitting() { return detail::ServiceFacade::IsQuitting(); }
    // The boot signal, created on first read; dispatched first thing whenever a global object wakes.
    static base::signals::Signal<>& GameBootingStarted();
    // The aggregator made by Initialize(), or none.
    static IGlobalEventAggregator* GlobalEventAggregator();

    // Destroys the scene objects of the component services, drops the other services, unhooks all of
    // them and leaves pending promises pending. Not gated by the quitting flag.
    static void ClearAllServices();

    // Where `canvas` shows what `worldCamera` sees at `worldPosition`: the screen point of the world
    // position, at the depth of the canvas transform's local z, taken back through the camera the canvas
    // is drawn with. A canvas drawn without a camera (overlay mode, or no world camera set) is laid out
    // in screen pixels, so the screen point itself is the answer, with that z. A null or destroyed
    // camera or canvas is an std::invalid_argument error. Not gated by the quitting flag.
    static engine::Vector3 TransformPositionToUISpace(engine::Vector3 worldPosition, const engine::Camera* worldCamera,
                                                      const engine::Canvas* canvas);

    // ---- The frame-loop facade ----

    static void AddUpdateHandler(IUpdateHandler* handler);
    static void RemoveUpdateHandler(IUpdateHandler* handler);
    static void AddApplicationPauseHandler(IApplicationPauseHandler* handler);
    static void RemoveApplicationPauseHandler(IApplicationPauseHandler* handler);
    static void AddApplicationQuitHandler(IApplicationQuitHandler* handler);
    static void RemoveApplicationQuitHandler(IApplicationQuitHandler* handler);

    // Any thread: the callback runs on the main thread in the next frame step of the global object.
    static void CallOnMainThread(Callback callback);

    // The end-of-frame queue: an equal callback (same method, same target) is queued once; a callback
    // added while the queue runs is run at once. The linked object is accepted and has no effect.
    static void AddEOFCallback(const Callback& callback, const void* linkedObject = nullptr);
    static bool RemoveEOFCallback(const Callback& callback);
    static bool ContainsEOFCallback(const Callback& callback, const void* linkedObject = nullptr);

    // ---- Frame-loop handlers of this object ----

    void RegisterUpdateHandler(IUpdateHandler* handler) { _onUpdateHandlers.Add(handler); }
    void UnregisterUpdateHandler(IUpdateHandler* handler) { _onUpdateHandlers.Remove(handler); }
    void RegisterApplicationPauseHandler(IApplicationPauseHandler* handler) { _onPauseHandlers.Add(handler); }
    void UnregisterApplicationPauseHandler(IApplicationPauseHandler* handler) { _onPauseHandlers.Remove(handler); }
    void RegisterApplicationQuitHandler(IApplicationQuitHandler* handler) { _onQuitHandlers.Add(handler); }
    void UnregisterApplicationQuitHandler(IApplicationQuitHandler* handler) { _onQuitHandlers.Remove(handler); }
    void RegisterEndOfFrameHandler(IOnEndOfFrameHandler* handler);
    void UnregisterEndOfFrameHandler(IOnEndOfFrameHandler* handler);
    void OnEndOfFrameHandleChange(IOnEndOfFrameHandler* sender, bool callbackEnabled);

    // ---- The global object itself ----

    virtual bool UseDontDestroyOnLoad() const = 0;
    virtual bool IsFirstOpenInCurrentVersion() = 0;

    // "[" + the run-time class name + "] ", built on first read.
    const std::string& LogHeader();

    // The app's version asset, set in the global object's data.
    const std::shared_ptr<Vanto::Core::Versions::GameVersion>& GameVersion() const { return _GameVersion; }
    void SetGameVersion(std::shared_ptr<Vanto::Core::Versions::GameVersion> value) { _GameVersion = std::move(value); }

    template <class V>
    void Fields(V& v) {
        v("_GameVersion", _GameVersion);
    }

    // Whether the end-of-frame routine is running (it runs only while some handler is active).
    bool IsEndOfFrameRoutineRunning() const { return _endOfFrameRoutineRunning; }

protected:
    AGame();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // The frame step: update handlers in order, then the one-shot callbacks queued until now.
    void Update() override;

    // Creates the global event aggregator and registers it; an override calls the base first.
    virtual void Initialize();

    template <class T>
    T* GetService() const {
        const ServiceEntry* entry = _services.Find(ServiceKey::Slot<T>());
        return entry != nullptr ? static_cast<T*>(entry->service) : nullptr;
    }
    template <class T>
    bool TryGetGameService(T*& service) const {
        service = GetService<T>();
        return service != nullptr;
    }
    template <class T>
    bool IsGameServiceRegistered() const {
        return _services.Find(ServiceKey::Slot<T>()) != nullptr;
    }
    template <class T>
    bool IsGameServiceRegisteredWith(const T* service) const {
        const ServiceEntry* entry = _services.Find(ServiceKey::Slot<T>());
        return entry != nullptr && service != nullptr && entry->identity == ServiceEntry::Identity(service);
    }

    template <class T>
    void RegisterGameService(T* service, std::shared_ptr<void> owner = nullptr) {
        if (service == nullptr) ThrowNullService(typeid(T));
        RegisterEntry(ServiceKey::Slot<T>(), typeid(T), ServiceEntry::Of(service, std::move(owner)));
    }
    template <class T>
    bool UnregisterGameService(const T* service) {
        return UnregisterEntry(ServiceKey::Slot<T>(), typeid(T), ServiceEntry::Identity(service));
    }
    template <class T>
    T* UnregisterGameService();
    template <class T>
    std::shared_ptr<ServicePromise<T>> WhenGameService();
    template <class T>
    void AddOnGameServiceCallback(const ServiceCallback<T>& callback) {
        WhenGameService<T>()->Then(callback);
    }
    template <class T>
    void RemoveOnGameServiceCallback(const ServiceCallback<T>& callback);

    // Run at the end of every registration and unregistration, with the key and the object (a pointer
    // of the key's type).
    virtual void OnServiceRegistered(std::type_index key, void* service) {
        (void)key;
        (void)service;
    }
    virtual void OnServiceUnregistered(std::type_index key, void* service) {
        (void)key;
        (void)service;
    }

    static void RegisterInstance(AGame* game);

private:
    std::shared_ptr<Vanto::Core::Versions::GameVersion> _GameVersion;
    class EOFCallbacks;
    friend class EOFCallbacks;
    friend class detail::ServiceFacade;

    // The current object (under s_instanceMutex) and the registry that the look-ups of Services.h read.
    static void SetInstance(AGame* game);
    static void SetQuitting(bool quitting);
    [[noreturn]] static void ThrowNullService(const std::type_info& key);
    static void DropEOFCallbacks();
    static void ResetStatics();
    static bool RegisterStatics();
    static std::shared_ptr<EOFCallbacks>& EofCallbacks();
    static const bool s_staticsRegistered;

    template <class H, class F>
    void RunHandlers(HandlerList<H>& handlers, F&& call);
    // The registration steps that do not depend on the key's type: unhook the old holder of the slot,
    // set, hook, resolve the slot's promise, tell the hook.
    void RegisterEntry(std::size_t slot, std::type_index key, ServiceEntry entry);
    bool UnregisterEntry(std::size_t slot, std::type_index key, const void* identity);
    void Hook(const ServiceEntry& entry);
    void Unhook(const ServiceEntry& entry);
    // Drops the registrations of component services destroyed without unregistering, before a handler pass
    // could call into them.
    void DropDestroyedComponentServices();
    void ResolvePromise(std::size_t slot, std::type_index key, void* service);
    IOnEndOfFrameHandler::ChangeCallback EndOfFrameChangeListener();
    void StartEndOfFrameRoutine();
    engine::Routine EndOfFrameRoutine();
    void RunEndOfFrameHandlers();
    void CallOnMainThreadInternal(Callback callback);

    // Written on the main thread under s_instanceMutex (SetInstance); CallOnMainThread reads it under
    // the same lock.
    static inline AGame* s_instance = nullptr;
    static inline std::mutex s_instanceMutex;

    HandlerList<IApplicationPauseHandler> _onPauseHandlers;
    HandlerList<IApplicationQuitHandler> _onQuitHandlers;
    HandlerList<IUpdateHandler> _onUpdateHandlers;
    std::mutex _oneTimeUpdateLock;
    std::vector<Callback> _oneTimeUpdateCallbacks;
    std::vector<Callback> _oneTimeBatch; // reused, so that a steady frame allocates nothing
    HandlerList<IOnEndOfFrameHandler> _onEndOfFrameActiveHandlers;
    bool _endOfFrameRoutineRunning = false;
    bool _condemned = false;
    engine::RoutineHandle _endOfFrameRoutine;
    std::string _logHeader;
    engine::EndOfFrame _endOfFrameWait;
    ServiceRegistry _services;
    // engine::ObjectDeaths::Count() when the dead component services were last swept away.
    std::uint64_t _sweptAtDeaths = ~std::uint64_t{0};
    std::unordered_map<std::size_t, std::unique_ptr<PromiseCaster>> _promises;
};

// ---- Template definitions ----

template <class T>
T* AGame::UnregisterGameService() {
    T* service = GetService<T>();
    if (service == nullptr) return nullptr;
    UnregisterGameService<T>(service);
    return service;
}

template <class T>
std::shared_ptr<AGame::ServicePromise<T>> AGame::WhenGameService() {
    if (T* service = Service<T>()) {
        auto resolved = std::make_shared<ServicePromise<T>>();
        resolved->Dispatch(service);
        return resolved;
    }
    std::unique_ptr<PromiseCaster>& caster = _promises[ServiceKey::Slot<T>()];
    if (!caster) caster = std::make_unique<PromiseCasterOf<T>>();
    return static_cast<PromiseCasterOf<T>&>(*caster).TargetPromise();
}

template <class T>
void AGame::RemoveOnGameServiceCallback(const ServiceCallback<T>& callback) {
    if (IsServiceRegistered<T>()) return;
    auto it = _promises.find(ServiceKey::Slot<T>());
    if (it != _promises.end()) static_cast<PromiseCasterOf<T>&>(*it->second).TargetPromise()->RemoveListener(callback);
}

} // namespace quarnis
