#pragma once
// Whether the object a callback acts for still exists. This library cannot know how the objects of
// the layers above it die, so a type opts in by deriving from LivenessSource and handing out a token:
// a probe function and a key that the probe looks up. A token never touches the object itself, so it
// can be tested safely after the object has been freed.

#include <cstdint>
#include <type_traits>

namespace platform::runtime {

class LivenessToken {
public:
    using Probe = bool (*)(std::uint64_t key);

    // Always alive: the token of a target that does not opt in.
    LivenessToken() = default;
    LivenessToken(Probe probe, std::uint64_t key) : _probe(probe), _key(key) {}

    bool IsAlive() const { return _probe == nullptr || _probe(_key); }
    // Whether the target opted in (only such a token can ever read dead).
    bool IsTracked() const { return _probe != nullptr; }

private:
    Probe _probe = nullptr;
    std::uint64_t _key = 0;
};

class LivenessSource {
public:
    virtual ~LivenessSource() = default;
    virtual LivenessToken GetLivenessToken() const = 0;

protected:
    LivenessSource() = default;
    LivenessSource(const LivenessSource&) = default;
    LivenessSource& operator=(const LivenessSource&) = default;
};

// The token of a live target, taken when a callback is bound: from the static type when it is a
// source, else through the dynamic type when it has one (so that a handler bound through an interface
// still counts), else an always-alive token.
template <class T> LivenessToken LivenessOf(const T* target) {
    if constexpr (std::is_base_of_v<LivenessSource, T>) {
        return target != nullptr ? static_cast<const LivenessSource*>(target)->GetLivenessToken()
                                 : LivenessToken{};
    } else if constexpr (std::is_polymorphic_v<T>) {
        const auto* source = dynamic_cast<const LivenessSource*>(target);
        return source != nullptr ? source->GetLivenessToken() : LivenessToken{};
    } else {
        return {};
    }
}

} // namespace platform::runtime
