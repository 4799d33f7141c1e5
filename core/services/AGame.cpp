#include "core/services/AGame.h"

#include "core/services/EOFCallbacks.h"
#include "core/services/GlobalEventAggregator.h"
#include "core/services/IGlobalEventAggregator.h"
#include "core/text/ClassName.h"
#include "core/text/HT.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectDeaths.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Canvas.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace quarnis {

namespace {

std::unique_ptr<base::signals::Signal<>> s_gameBootingStarted;
std::shared_ptr<quarnis::GlobalEventAggregator> s_globalEventAggregator;
} // namespace

std::shared_ptr<AGame::EOFCallbacks>& AGame::EofCallbacks() {
    static std::shared_ptr<EOFCallbacks> queue;
    return queue;
}

bool AGame::RegisterStatics() {
    engine::Statics::Register("quarnis::AGame", &AGame::ResetStatics);
    return true;
}

const bool AGame::s_staticsRegistered = AGame::RegisterStatics();

void AGame::ResetStatics() {
    {
        std::lock_guard lock(s_instanceMutex);
        SetInstance(nullptr);
        SetQuitting(false);
    }
    EofCallbacks().reset();
    s_globalEventAggregator.reset();
    s_gameBootingStarted.reset();
}

AGame::AGame() {
    (void)s_staticsRegistered;
    RegisterInstance(this);
}

AGame::~AGame() {
    // Normally done by the destroy step; kept here so no thread can reach a freed global object.
    std::lock_guard lock(s_instanceMutex);
    if (s_instance == this) {
        SetInstance(nullptr);
        SetQuitting(true);
    }
}

void AGame::RegisterInstance(AGame* game) {
    std::lock_guard lock(s_instanceMutex);
    SetInstance(game);
}

void AGame::SetInstance(AGame* game) {
    s_instance = game;
    detail::ServiceFacade::s_registry = game != nullptr ? &game->_services : nullptr;
}

void AGame::SetQuitting(bool quitting) { detail::ServiceFacade::s_quitting.store(quitting); }

bool AGame::HasInstance() { return engine::Application::IsPlaying() && !IsQuitting() && s_instance != nullptr; }

base::signals::Signal<>& AGame::GameBootingStarted() {
    if (!s_gameBootingStarted) {
        s_gameBootingStarted = std::make_unique<base::signals::Signal<>>();
        // Every boot starts with an empty end-of-frame queue.
        s_gameBootingStarted->AddListener(base::signals::Signal<>::Callback(&AGame::DropEOFCallbacks));
    }
    return *s_gameBootingStarted;
}

IGlobalEventAggregator* AGame::GlobalEventAggregator() { return s_globalEventAggregator.get(); }

void AGame::ThrowNullService(const std::type_info& key) {
    // Appended piecewise: GCC 12 reports a false -Wrestrict on chained literal + string concatenation.
    std::string message = "[AGame] RegisterService<";
    message.append(HT::Bold(ShortClassName(key)).ToString()).append("> - Service is null");
    throw std::invalid_argument(message);
}

const std::string& AGame::LogHeader() {
    if (_logHeader.empty()) _logHeader.append("[").append(ShortClassName(typeid(*this))).append("] ");
    return _logHeader;
}

// ---- Life cycle ----

void AGame::Awake() {
    // Condemned by an older global object's wake in the same batch: it must not take over.
    if (_condemned) return;
    GameBootingStarted().Dispatch();
    SetQuitting(false);
    // Only a global object constructed after this one and before this wake can be current here. This
    // one stays and becomes current, so that the other's destruction cannot switch the facade off.
    if (s_instance != nullptr && s_instance != this) {
        s_instance->_condemned = true;
        engine::Object::Destroy(s_instance);
        RegisterInstance(this);
    }
    if (UseDontDestroyOnLoad()) engine::Scenes::DontDestroyOnLoad(GetSceneObject());
    Initialize();
}

void AGame::Initialize() {
    s_globalEventAggregator = std::make_shared<quarnis::GlobalEventAggregator>();
    RegisterService<IGlobalEventAggregator>(std::shared_ptr<IGlobalEventAggregator>(s_globalEventAggregator));
}

void AGame::OnDestroy() {
    // An old global object destroyed during a reboot must not switch the new one off.
    {
        std::lock_guard lock(s_instanceMutex);
        if (s_instance == this) {
            SetQuitting(true);
            SetInstance(nullptr);
        }
    }
    // No hook is undone and no unregistration hook runs; the handler lists go with the object.
    std::vector<ServiceEntry> dropped = _services.TakeAll();
}

// ---- Registry ----

void detail::ServiceFacade::Register(std::size_t slot, const std::type_info& key, ServiceEntry entry) {
    if (AGame::IsQuitting()) return;
    if (entry.service == nullptr) AGame::ThrowNullService(key);
    if (AGame::s_instance == nullptr) return;
    AGame::s_instance->RegisterEntry(slot, key, std::move(entry));
}

bool detail::ServiceFacade::Unregister(std::size_t slot, const std::type_info& key, const void* identity) {
    if (AGame::IsQuitting() || AGame::s_instance == nullptr) return false;
    return AGame::s_instance->UnregisterEntry(slot, key, identity);
}

void AGame::RegisterEntry(std::size_t slot, std::type_index key, ServiceEntry entry) {
    // An object is hooked only while it holds a registration: the old holder of the key is unhooked first.
    if (const ServiceEntry* previous = _services.FindAny(slot)) Unhook(*previous);
    void* service = entry.service;
    ServiceEntry replaced = _services.Set(slot, std::move(entry));
    Hook(*_services.FindAny(slot));
    ResolvePromise(slot, key, service);
    OnServiceRegistered(key, service);
}

bool AGame::UnregisterEntry(std::size_t slot, std::type_index key, const void* identity) {
    const ServiceEntry* entry = _services.FindAny(slot);
    if (entry == nullptr || identity == nullptr || entry->identity != identity) return false;
    Unhook(*entry);
    ServiceEntry removed = _services.Remove(slot);
    OnServiceUnregistered(key, removed.service);
    return true;
}

void AGame::Hook(const ServiceEntry& entry) {
    const ServiceHooks& h = entry.hooks;
    if (h.pause) RegisterApplicationPauseHandler(h.pause);
    if (h.update) RegisterUpdateHandler(h.update);
    if (h.endOfFrame) RegisterEndOfFrameHandler(h.endOfFrame);
    if (h.quit) RegisterApplicationQuitHandler(h.quit);
}

void AGame::Unhook(const ServiceEntry& entry) {
    const ServiceHooks& h = entry.hooks;
    if (h.pause) UnregisterApplicationPauseHandler(h.pause);
    if (h.update) UnregisterUpdateHandler(h.update);
    if (h.endOfFrame) {
        // A destroyed component cannot be told to drop our listener; only forget it here.
        if (entry.IsAlive()) {
            UnregisterEndOfFrameHandler(h.endOfFrame);
        } else {
            _onEndOfFrameActiveHandlers.Remove(h.endOfFrame);
        }
    }
    if (h.quit) UnregisterApplicationQuitHandler(h.quit);
}

void AGame::ResolvePromise(std::size_t slot, std::type_index key, void* service) {
    auto it = _promises.find(slot);
    if (it == _promises.end()) return;
    // Removed first, whatever the outcome: a listener may ask for the key again.
    std::unique_ptr<PromiseCaster> caster = std::move(it->second);
    _promises.erase(it);
    caster->Dispatch(key, service);
}

void AGame::ClearAllServices() {
    AGame* game = s_instance;
    if (game == nullptr) return;
    std::vector<engine::Ref<engine::Component>> components;
    for (std::size_t slot : game->_services.Order()) {
        const ServiceEntry* entry = game->_services.FindAny(slot);
        if (entry->isComponent) components.push_back(entry->component);
    }
    for (std::size_t slot : game->_services.Order()) game->Unhook(*game->_services.FindAny(slot));
    for (const engine::Ref<engine::Component>& component : components) {
        if (engine::Component* alive = component.Get()) engine::Object::Destroy(alive->GetSceneObject());
    }
    std::vector<ServiceEntry> dropped = game->_services.TakeAll();
}

// ---- Frame loop ----

void AGame::DropDestroyedComponentServices() {
    // Service bases unregister themselves when destroyed, but a plain component registered by hand does
    // not: its entry (and the raw handler pointers it hooked) goes as an unregistration would, without
    // calling into the dead object. Such entries are rare, so restarting the walk after each is fine.
    // While no object died since the last sweep, every entry it left is alive still.
    const std::uint64_t deaths = engine::ObjectDeaths::Count();
    if (deaths == _sweptAtDeaths) return;
    _sweptAtDeaths = deaths;
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (std::size_t slot : _services.Order()) {
            const ServiceEntry* entry = _services.FindAny(slot);
            if (entry == nullptr || !entry->isComponent || entry->component.IsAlive()) continue;
            Unhook(*entry);
            ServiceEntry removed = _services.Remove(slot);
            dropped = true;
            break;
        }
    }
}

template <class H, class F>
void AGame::RunHandlers(HandlerList<H>& handlers, F&& call) {
    DropDestroyedComponentServices();
    // One failing handler must not starve the others (the saving manager among them): log, go on.
    handlers.ForEach([this, &call](H& handler) {
        try {
            call(handler);
        } catch (...) {
            engine::Log::Exception(std::current_exception(), this);
        }
    });
}

void AGame::Update() {
    RunHandlers(_onUpdateHandlers, [](IUpdateHandler& handler) { handler.HandleUpdate(); });
    {
        std::lock_guard lock(_oneTimeUpdateLock);
        if (_oneTimeUpdateCallbacks.empty()) return;
        _oneTimeBatch.swap(_oneTimeUpdateCallbacks);
    }
    // Callbacks queued while these run land in the emptied list and run in the next frame; one whose
    // target was destroyed since it was queued is dropped.
    for (const Callback& callback : _oneTimeBatch) {
        if (!callback || !callback.IsTargetAlive()) continue;
        // A failing callback must not drop the ones queued after it (queued SDK results).
        try {
            callback();
        } catch (...) {
            engine::Log::Exception(std::current_exception(), this);
        }
    }
    _oneTimeBatch.clear();
}

void AGame::OnApplicationPause(bool paused) {
    RunHandlers(_onPauseHandlers,
                [paused](IApplicationPauseHandler& handler) { handler.HandleApplicationPause(paused); });
}

void AGame::OnApplicationQuit() {
    RunHandlers(_onQuitHandlers, [](IApplicationQuitHandler& handler) { handler.HandleApplicationQuit(); });
}

void AGame::CallOnMainThreadInternal(Callback callback) {
    if (!callback) return;
    std::lock_guard lock(_oneTimeUpdateLock);
    _oneTimeUpdateCallbacks.push_back(std::move(callback));
}

void AGame::CallOnMainThread(Callback callback) {
    if (IsQuitting()) return;
    std::lock_guard lock(s_instanceMutex);
    if (s_instance != nullptr) s_instance->CallOnMainThreadInternal(std::move(callback));
}

void AGame::AddUpdateHandler(IUpdateHandler* handler) {
    if (!IsQuitting() && s_instance != nullptr) s_instance->RegisterUpdateHandler(handler);
}
void AGame::RemoveUpdateHandler(IUpdateHandler* handler) {
    if (!IsQuitting() && s_instance != nullptr) s_instance->UnregisterUpdateHandler(handler);
}
void AGame::AddApplicationPauseHandler(IApplicationPauseHandler* handler) {
    if (!IsQuitting() && s_instance != nullptr) s_instance->RegisterApplicationPauseHandler(handler);
}
void AGame::RemoveApplicationPauseHandler(IApplicationPauseHandler* handler) {
    if (!IsQuitting() && s_instance != nullptr) s_instance->UnregisterApplicationPauseHandler(handler);
}
void AGame::AddApplicationQuitHandler(IApplicationQuitHandler* handler) {
    if (!IsQuitting() && s_instance != nullptr) s_instance->RegisterApplicationQuitHandler(handler);
}
void AGame::RemoveApplicationQuitHandler(IApplicationQuitHandler* handler) {
    if (!IsQuitting() && s_instance != nullptr) s_instance->UnregisterApplicationQuitHandler(handler);
}

// ---- End of frame ----

IOnEndOfFrameHandler::ChangeCallback AGame::EndOfFrameChangeListener() {
    // Forwards through a handle, so that a handler that outlives this object never calls into freed
    // memory; compares equal for every call on this object.
    static const char tag = 0;
    engine::Ref<AGame> self(this);
    auto forward = [self](IOnEndOfFrameHandler* sender, bool enabled) {
        if (AGame* game = self.Get()) game->OnEndOfFrameHandleChange(sender, enabled);
    };
    return IOnEndOfFrameHandler::ChangeCallback::FromLambda(base::runtime::DelegateIdentity{this, &tag},
                                                            std::move(forward));
}

void AGame::RegisterEndOfFrameHandler(IOnEndOfFrameHandler* handler) {
    if (handler == nullptr) return;
    handler->AddOnEndOfFrameCallbackChange(EndOfFrameChangeListener());
    if (handler->EndOfFrameCallbackEnabled()) OnEndOfFrameHandleChange(handler, true);
}

void AGame::UnregisterEndOfFrameHandler(IOnEndOfFrameHandler* handler) {
    if (handler == nullptr) return;
    _onEndOfFrameActiveHandlers.Remove(handler);
    handler->RemoveOnEndOfFrameCallbackChange(EndOfFrameChangeListener());
}

void AGame::OnEndOfFrameHandleChange(IOnEndOfFrameHandler* sender, bool callbackEnabled) {
    if (callbackEnabled) {
        _onEndOfFrameActiveHandlers.AddUnique(sender);
        if (!_endOfFrameRoutineRunning) StartEndOfFrameRoutine();
    } else {
        _onEndOfFrameActiveHandlers.Remove(sender);
    }
}

void AGame::StartEndOfFrameRoutine() {
    _endOfFrameRoutineRunning = true;
    _endOfFrameRoutine = StartRoutine(EndOfFrameRoutine());
    if (!_endOfFrameRoutine) _endOfFrameRoutineRunning = false;
}

engine::Routine AGame::EndOfFrameRoutine() {
    // Clears the running mark however the routine ends: by itself, or stopped with its object.
    struct RunningMark {
        engine::Ref<AGame> game;
        ~RunningMark() {
            if (AGame* g = game.Get()) {
                g->_endOfFrameRoutineRunning = false;
                g->_endOfFrameRoutine = {};
            }
        }
    };
    RunningMark mark{engine::Ref<AGame>(this)};
    for (;;) {
        co_await _endOfFrameWait;
        RunEndOfFrameHandlers();
        if (_onEndOfFrameActiveHandlers.Empty()) co_return;
    }
}

void AGame::RunEndOfFrameHandlers() {
    RunHandlers(_onEndOfFrameActiveHandlers, [](IOnEndOfFrameHandler& handler) { handler.OnEndOfFrame(); });
}

// ---- End-of-frame queue ----

void AGame::DropEOFCallbacks() {
    std::shared_ptr<EOFCallbacks> queue = std::move(EofCallbacks());
    if (!queue) return;
    if (AGame* owner = queue->Owner()) owner->UnregisterEndOfFrameHandler(queue.get());
}

void AGame::AddEOFCallback(const Callback& callback, const void* linkedObject) {
    (void)linkedObject;
    if (IsQuitting() || s_instance == nullptr) return;
    std::shared_ptr<EOFCallbacks>& queue = EofCallbacks();
    if (!queue) {
        queue = std::make_shared<EOFCallbacks>(s_instance);
        s_instance->RegisterEndOfFrameHandler(queue.get());
    }
    // Held: the callback may run at once and boot a new global object, which drops the queue.
    const std::shared_ptr<EOFCallbacks> keep = queue;
    keep->Add(callback);
}

bool AGame::RemoveEOFCallback(const Callback& callback) {
    if (IsQuitting() || !EofCallbacks()) return false;
    return EofCallbacks()->Remove(callback);
}

bool AGame::ContainsEOFCallback(const Callback& callback, const void* linkedObject) {
    (void)linkedObject;
    if (IsQuitting() || !EofCallbacks()) return false;
    return EofCallbacks()->Contains(callback);
}

engine::Vector3 AGame::TransformPositionToUISpace(engine::Vector3 worldPosition, const engine::Camera* worldCamera,
                                                  const engine::Canvas* canvas) {
    if (!engine::IsAlive(worldCamera)) throw std::invalid_argument("Value cannot be null. (Parameter 'worldCamera')");
    if (!engine::IsAlive(canvas)) throw std::invalid_argument("Value cannot be null. (Parameter 'canvas')");
    const engine::Vector3 screen = worldCamera->WorldToScreenPoint(worldPosition);
    const engine::Vector3 onCanvas{screen.x, screen.y, canvas->GetTransform()->LocalPosition().z};
    const engine::Camera* uiCamera = canvas->RenderCamera();
    return uiCamera != nullptr ? uiCamera->ScreenToWorldPoint(onCanvas) : onCanvas;
}

} // namespace quarnis
