#pragma once
// A callable with identity: two delegates compare equal when they call the same function on the same
// target, however and whenever each was built. Callback lists, signals and registries remove and
// de-duplicate by this identity, which bare lambdas cannot give.
//
// Bound to a member function or a free function, a delegate holds no heap memory; a wrapped lambda is
// shared between copies, so copying a delegate never allocates.
//
// A delegate bound to a target that opts in to liveness (see LivenessToken.h) carries its token, so
// the lists that hold it can skip and drop it once the target is gone. The token plays no part in
// identity.

#include "base/runtime/LivenessToken.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace base::runtime {

// The identity of a lambda-backed delegate: the object it acts for and a tag that tells apart several
// callbacks of one object (any stable address, e.g. of a static or a member). Made from a typed target,
// it also takes the target's liveness, so the delegate dies with the object it acts for.
struct DelegateIdentity {
    const void* target = nullptr;
    const void* tag = nullptr;
    LivenessToken liveness;

    DelegateIdentity() = default;
    DelegateIdentity(std::nullptr_t, const void* tagAddress) : tag(tagAddress) {}
    template <class T>
    DelegateIdentity(const T* targetObject, const void* tagAddress)
        : target(targetObject), tag(tagAddress), liveness(LivenessOf(targetObject)) {}

    friend bool operator==(const DelegateIdentity& a, const DelegateIdentity& b) {
        return a.target == b.target && a.tag == b.tag;
    }
};

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    // A free or static function; compares by the function.
    // NOLINTNEXTLINE(google-explicit-constructor): implicit, so that a function name reads as a delegate
    Delegate(R (*fn)(Args...)) {
        if (fn == nullptr) return;
        _kind = Kind::Free;
        _target = nullptr;
        StoreFn(fn);
        _typeTag = &typeid(fn);
        _invoke = [](const Delegate& d, Args... args) -> R {
            R (*f)(Args...);
            std::memcpy(&f, d._fn, sizeof f);
            return f(std::forward<Args>(args)...);
        };
    }

    // A member function on a target; compares equal to every delegate of the same function and target.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    static Delegate Bind(T* target, M method) {
        Delegate d;
        if (target == nullptr || method == nullptr)
            throw std::invalid_argument("Delegate target and method must be set");
        using Cls = std::remove_cv_t<T>;
        d._kind = Kind::Member;
        d._target = static_cast<const void*>(target);
        d._mutableTarget = const_cast<Cls*>(target);
        d.StoreFn(method);
        d._typeTag = &typeid(M);
        d._liveness = LivenessOf(static_cast<const Cls*>(target));
        d._invoke = [](const Delegate& self, Args... args) -> R {
            M m;
            std::memcpy(&m, self._fn, sizeof m);
            auto* obj = static_cast<T*>(static_cast<Cls*>(self._mutableTarget));
            return std::invoke(m, obj, std::forward<Args>(args)...);
        };
        return d;
    }

    // A lambda with an explicit identity: equal to every delegate made with the same identity.
    template <class F>
    static Delegate FromLambda(DelegateIdentity identity, F&& fn) {
        Delegate d = Wrap(std::forward<F>(fn));
        d._kind = Kind::Identified;
        d._target = identity.target;
        d._tagPtr = identity.tag;
        d._liveness = identity.liveness;
        return d;
    }

    // A lambda without identity: equal only to copies of this delegate.
    template <class F>
    static Delegate FromLambda(F&& fn) {
        Delegate d = Wrap(std::forward<F>(fn));
        d._kind = Kind::Anonymous;
        d._target = d._holder.get();
        return d;
    }

    explicit operator bool() const { return _kind != Kind::Empty; }

    // False once the target it was bound to (or acts for) is gone; always true for a target that does
    // not opt in. Reads no memory of the target.
    bool IsTargetAlive() const { return _liveness.IsAlive(); }

    R operator()(Args... args) const {
        if (_kind == Kind::Empty) throw std::bad_function_call();
        return _invoke(*this, std::forward<Args>(args)...);
    }

    // The object the delegate acts on (the bound target or the identity's target); null for free functions.
    const void* Target() const { return _kind == Kind::Anonymous ? nullptr : _target; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a._kind != b._kind) return false;
        switch (a._kind) {
        case Kind::Empty: return true;
        case Kind::Free:
        case Kind::Member:
            return a._target == b._target && *a._typeTag == *b._typeTag && std::memcmp(a._fn, b._fn, sizeof a._fn) == 0;
        case Kind::Identified: return a._target == b._target && a._tagPtr == b._tagPtr;
        case Kind::Anonymous: return a._target == b._target;
        }
        return false;
    }

private:
    enum class Kind : unsigned char { Empty, Free, Member, Identified, Anonymous };
    using Invoker = R (*)(const Delegate&, Args...);

    // Member function pointers are at most two words on the platforms we build for.
    static constexpr std::size_t kFnSize = 2 * sizeof(void*);

    template <class P>
    void StoreFn(P p) {
        static_assert(sizeof(P) <= kFnSize, "function pointer too large for a delegate");
        std::memset(_fn, 0, sizeof _fn);
        std::memcpy(_fn, &p, sizeof p);
    }

    template <class F>
    static Delegate Wrap(F&& fn) {
        using Fn = std::decay_t<F>;
        Delegate d;
        d._holder = std::make_shared<Fn>(std::forward<F>(fn));
        d._invoke = [](const Delegate& self, Args... args) -> R {
            return std::invoke(*static_cast<Fn*>(self._holder.get()), std::forward<Args>(args)...);
        };
        return d;
    }

    Kind _kind = Kind::Empty;
    const void* _target = nullptr;
    void* _mutableTarget = nullptr;
    const void* _tagPtr = nullptr;
    const std::type_info* _typeTag = nullptr;
    LivenessToken _liveness;
    alignas(void*) unsigned char _fn[kFnSize] = {};
    std::shared_ptr<void> _holder;
    Invoker _invoke = nullptr;
};

} // namespace base::runtime
