#pragma once
// A base for engine components of which one instance is found or created on demand and kept across
// scene loads. T is the concrete component class (public default constructor); every T has its own
// statics, reset with the engine's statics.
//
// GetInstance() returns none once a T has been destroyed other than through DestroyTemporarily():
// that destruction is taken as the application shutting down.
//
// A T that wakes while another T is the instance takes its place; the one replaced is destroyed as
// by DestroyTemporarily, so that replacing an instance does not shut the singleton down. A T that
// GetInstance found before it woke is kept as it is.

#include "core/text/ClassName.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Statics.h"
#include "engine/scenes/Scenes.h"

#include <mutex>
#include <string>
#include <typeinfo>

namespace quarnis {

template <class T>
class Singleton : public engine::ScriptBehaviour {
public:
    static constexpr const char* Mark = "(singleton)";

    // The instance as it stands, without finding or creating anything.
    static T* Instance() { return S().instance.Get(); }

    static T* GetInstance() {
        State& s = S();
        if (s.applicationIsQuitting) return nullptr;
        // Recursive: a T created here wakes at once and may ask for the instance in Initialize().
        std::lock_guard<std::recursive_mutex> lock(s.lock);
        if (!s.instance.IsAlive()) s.instance = engine::SceneObject::FindObjectOfType<T>();
        if (engine::SceneObject::FindObjectsOfType<T>().size() >= 2) return s.instance.Get();
        T* instance = s.instance.Get();
        if (instance == nullptr) {
            engine::SceneObject* object =
                engine::SceneObject::Create(std::string(Mark) + " " + ShortClassName(typeid(T)));
            instance = object->AddComponent<T>();
            s.instance = instance;
        } else {
            MarkName(*instance->GetSceneObject());
        }
        engine::Scenes::DontDestroyOnLoad(instance->GetSceneObject());
        return instance;
    }

    // Destroys this component without shutting the singleton down: the next GetInstance() still works.
    void DestroyTemporarily() {
        S().temporaryDestroy = true;
        engine::Object::Destroy(this);
    }

protected:
    Singleton() = default;

    void Awake() override {
        State& s = S();
        T* self = static_cast<T*>(this);
        if (T* current = s.instance.Get(); current != nullptr && current != self) {
            current->DestroyTemporarily();
        }
        MarkName(*GetSceneObject());
        engine::Scenes::DontDestroyOnLoad(GetSceneObject());
        s.instance = self;
        Initialize();
    }

    virtual void Initialize() {}

    void OnDestroy() override {
        State& s = S();
        if (!s.temporaryDestroy) s.applicationIsQuitting = true;
        s.temporaryDestroy = false;
    }

private:
    struct State {
        engine::Ref<T> instance;
        std::recursive_mutex lock;
        bool applicationIsQuitting = false;
        bool temporaryDestroy = false;
    };

    static State& S() {
        static State state;
        static const bool registered = [] {
            // Built piece by piece: g++ 12 at -O1 and above reports a false overlap in a chained `+`.
            std::string key = "quarnis.Singleton<";
            key += typeid(T).name();
            key += '>';
            engine::Statics::Register(key, [] {
                state.instance = nullptr;
                state.applicationIsQuitting = false;
                state.temporaryDestroy = false;
            });
            return true;
        }();
        (void)registered;
        return state;
    }

    static void MarkName(engine::SceneObject& object) {
        if (object.Name().find(Mark) == std::string::npos) object.SetName(std::string(Mark) + " " + object.Name());
    }
};

} // namespace quarnis
