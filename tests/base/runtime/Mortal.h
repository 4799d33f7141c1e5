#pragma once
// A listener that opts in to liveness with no engine behind it: Kill() makes every token taken from it
// read dead, and Reborn() gives the same address a new life, as a new object built in freed memory
// would have. It can be bound through its own type or through the ICall interface.

#include "base/runtime/Delegate.h"
#include "base/runtime/LivenessToken.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace liveness_test {

using Log = std::vector<std::string>;

class ICall {
public:
    virtual ~ICall() = default;
    virtual void Call() = 0;
};

class Mortal : public ICall, public base::runtime::LivenessSource {
public:
    Mortal(Log* log, std::string name) : _log(log), _name(std::move(name)), _slot(NewSlot()) {}
    ~Mortal() override { Kill(); }
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;

    base::runtime::LivenessToken GetLivenessToken() const override { return {&Generations()[_slot], _generation}; }

    void Kill() {
        if (Generations()[_slot] == _generation) ++Generations()[_slot];
    }
    void Reborn() {
        Kill();
        _generation = Generations()[_slot];
    }

    const std::string& Name() const { return _name; }
    void Record(const std::string& entry) { _log->push_back(entry); }
    void Call() override { Record(_name); }
    void OnInt(int v) { Record(_name + ":" + std::to_string(v)); }

    base::runtime::Delegate<void()> D0() { return base::runtime::Delegate<void()>::Bind(this, &Mortal::Call); }
    base::runtime::Delegate<void(int)> D1() { return base::runtime::Delegate<void(int)>::Bind(this, &Mortal::OnInt); }

private:
    // Never freed and never moved, as a source must keep its counters.
    static std::deque<std::uint32_t>& Generations() {
        static auto* generations = new std::deque<std::uint32_t>();
        return *generations;
    }
    static std::size_t NewSlot() {
        Generations().push_back(0);
        return Generations().size() - 1;
    }

    Log* _log;
    std::string _name;
    std::size_t _slot;
    std::uint32_t _generation = 0;
};

} // namespace liveness_test
