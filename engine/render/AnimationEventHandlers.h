#pragma once
// The methods that animation events may call (AnimationEvent.h). An animator delivers an event to
// every behaviour on its object whose type registered a handler of the event's function name, beside
// its type's catalogue line:
//
//     ENGINE_REGISTER_TYPE(Avatar, "Game.Avatar", "Game", engine::ScriptBehaviour);
//     ENGINE_REGISTER_ANIMATION_EVENT(Avatar, PerformAttackByAnim);
//
// A handler takes nothing, the event's float, int, string or object argument, or the whole event
// (whose Clip() is the clip that fired it). A handler of a type is found on its subclasses too (through
// the catalogue's base links), a subclass's own registration first.

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/render/AnimationEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class AnimationEventHandlers {
public:
    using Handler = std::function<void(Component&, const AnimationEvent&)>;

    // Registers (or replaces) a handler of a component type under a name.
    static void Register(std::type_index type, std::string_view name, Handler handler);

    template <class T>
    static bool Register(std::string_view name, void (T::*method)()) {
        return Add<T>(name, [method](T& t, const AnimationEvent&) { (t.*method)(); });
    }
    template <class T>
    static bool Register(std::string_view name, void (T::*method)(float)) {
        return Add<T>(name, [method](T& t, const AnimationEvent& e) { (t.*method)(e.floatParameter); });
    }
    template <class T>
    static bool Register(std::string_view name, void (T::*method)(int)) {
        return Add<T>(name, [method](T& t, const AnimationEvent& e) { (t.*method)(e.intParameter); });
    }
    template <class T>
    static bool Register(std::string_view name, void (T::*method)(const std::string&)) {
        return Add<T>(name, [method](T& t, const AnimationEvent& e) { (t.*method)(e.stringParameter); });
    }
    template <class T>
    static bool Register(std::string_view name, void (T::*method)(const std::shared_ptr<Asset>&)) {
        return Add<T>(name, [method](T& t, const AnimationEvent& e) { (t.*method)(e.objectReferenceParameter); });
    }
    template <class T>
    static bool Register(std::string_view name, void (T::*method)(const AnimationEvent&)) {
        return Add<T>(name, [method](T& t, const AnimationEvent& e) { (t.*method)(e); });
    }

    // The handler of that name for the target's run-time type, or null. After the first look-up of a
    // type and a name, finding it again allocates nothing.
    static const Handler* Find(const Component& target, std::string_view name);

private:
    template <class T, class F>
    static bool Add(std::string_view name, F call) {
        Register(typeid(T), name,
                 [call](Component& target, const AnimationEvent& e) { call(dynamic_cast<T&>(target), e); });
        return true;
    }
};

} // namespace engine

#define ENGINE_REGISTER_ANIMATION_EVENT(Type, Method)                                                                  \
    [[maybe_unused]] static const bool PLATFORM_RUNTIME_CAT(engineAnimationEventRegistration_, __COUNTER__) =          \
        ::engine::AnimationEventHandlers::Register<Type>(#Method, &Type::Method)
