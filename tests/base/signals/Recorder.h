#pragma once
// A listener that records its calls into a shared log; one object per listener, so each has its own
// identity. `also` runs inside the call (to change a signal or promise mid-dispatch), then it throws
// when `throws` is set.

#include "base/runtime/Delegate.h"
#include "base/signals/IBaseSignal.h"

#include <any>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace signals_test {

using Log = std::vector<std::string>;

struct Rec {
    Rec(Log* l, std::string n, bool t = false) : log(l), name(std::move(n)), throws(t) {}

    Log* log;
    std::string name;
    bool throws;
    std::function<void()> also;

    void Hit(const std::string& entry) {
        log->push_back(entry);
        if (also) also();
        if (throws) throw std::runtime_error(name);
    }
    void Call() { Hit(name); }
    void OnInt(int v) { Hit(name + ":" + std::to_string(v)); }
    void OnBase(base::signals::IBaseSignal&, std::span<const std::any> args) {
        Hit(name + "#" + std::to_string(args.size()));
    }

    base::runtime::Delegate<void()> D0() { return base::runtime::Delegate<void()>::Bind(this, &Rec::Call); }
    base::runtime::Delegate<void(int)> D1() { return base::runtime::Delegate<void(int)>::Bind(this, &Rec::OnInt); }
    base::signals::IBaseSignal::BaseCallback DB() {
        return base::signals::IBaseSignal::BaseCallback::Bind(this, &Rec::OnBase);
    }
};

// Wraps an action so that it runs on the first call only.
inline std::function<void()> FirstTimeOnly(std::function<void()> action) {
    return [action = std::move(action), armed = true]() mutable {
        if (armed) action();
        armed = false;
    };
}

} // namespace signals_test
