#pragma once
// Whether the object a callback acts for still exists. This library cannot know how the objects of
// the layers above it die, so a type opts in by deriving from LivenessSource and handing out a token:
// the address of a generation counter that the source keeps readable for the rest of the process and
// moves on when the object dies, and the value it had while the object lived. A token never touches
// the object itself, so it can be tested safely after the object has been freed, and testing it is one
// load and one compare.

#include <cstdint>
#include <type_traits>

namespace base::runtime {

class LivenessToken {
public:
    // Always alive: the token of a target that does not opt in.
    LivenessToken() = default;
    LivenessToken(const std::uint32_t* generation, std::uint32_t whileAlive)
        : _generation(generation), _whileAlive(whileAlive) {}

    bool IsAlive() const { return _generation == nullptr || *_generation == _whileAlive; }
    // Whether the target opted in (only such a token can ever read dead).
    bool IsTracked() const { return _generation != nullptr; }

private:
    const std::uint32_t* _generation = nullptr;
    std::uint32_t _whileAlive = 0;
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
template <class T>
LivenessToken LivenessOf(const T* target) {
    if constexpr (std::is_base_of_v<LivenessSource, T>) {
        return target != nullptr ? static_cast<const LivenessSource*>(target)->GetLivenessToken() : LivenessToken{};
    } else if constexpr (std::is_polymorphic_v<T>) {
        const auto* source = dynamic_cast<const LivenessSource*>(target);
        return source != nullptr ? source->GetLivenessToken() : LivenessToken{};
    } else {
        return {};
    }
}

} // namespace base::runtime
