#pragma once
// The base of the wave triggers kept inside definition assets: shared by every room that uses the
// asset, disabled until restarted, and reset by every restart.

#include "runs/records/ITrigger.h"

#include "base/signals/Signal.h"

namespace quarnis {

class ATrigger : public ITrigger {
public:
    ATrigger() = default;
    // Listeners hold the trigger by address: it is never copied.
    ATrigger(const ATrigger&) = delete;
    ATrigger& operator=(const ATrigger&) = delete;

    base::signals::Signal<>& Triggered() override { return _triggered; }
    bool Enabled() const override { return _enabled; }
    void Restart() override {}
    void Disable() override = 0;

    template <class V>
    void Fields(V&) {}

protected:
    void SetEnabled(bool value) { _enabled = value; }

private:
    base::signals::Signal<> _triggered;
    bool _enabled = false;
};

} // namespace quarnis
