#pragma once
// A listener that opts in to liveness with no engine behind it: Kill() makes every token taken from it
// read dead, and Reborn() gives the same address a new life, as a new object built in freed memory
// would have. It can be bound through its own type or through the ICall interface.

#include "platform/runtime/Delegate.h"
#include "platform/runtime/LivenessToken.h"

#include <cstdint>
#include <set>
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

class Mortal : public ICall, public platform::runtime::LivenessSource {
public:
    Mortal(Log* log, std::string name) : _log(log), _name(std::move(name)) { Reborn(); }
    ~Mortal() override { Kill(); }
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;

    platform::runtime::LivenessToken GetLivenessToken() const override { return {&IsLive, _key}; }

    void Kill() { Lives().erase(_key); }
    void Reborn() {
        Kill();
        _key = ++LastKey();
        Lives().insert(_key);
    }

    const std::string& Name() const { return _name; }
    void Record(const std::string& entry) { _log->push_back(entry); }
    void Call() override { Record(_name); }
    void OnInt(int v) { Record(_name + ":" + std::to_string(v)); }

    platform::runtime::Delegate<void()> D0() {
        return platform::runtime::Delegate<void()>::Bind(this, &Mortal::Call);
    }
    platform::runtime::Delegate<void(int)> D1() {
        return platform::runtime::Delegate<void(int)>::Bind(this, &Mortal::OnInt);
    }

private:
    static std::set<std::uint64_t>& Lives() {
        static std::set<std::uint64_t> lives;
        return lives;
    }
    static std::uint64_t& LastKey() {
        static std::uint64_t last = 0;
        return last;
    }
    static bool IsLive(std::uint64_t key) { return Lives().count(key) != 0; }

    Log* _log;
    std::string _name;
    std::uint64_t _key = 0;
};

} // namespace liveness_test
