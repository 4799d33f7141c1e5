#pragma once
// Waits for the next show of a view, as its identifier publishes it.

#include "view/tutorials/ATutorialWaitUntil.h"
#include "view/views/ViewIdentifier.h"

#include <memory>
#include <string>

namespace quarnis {

class TutorialWaitUntilShow : public ATutorialWaitUntil {
public:
    std::shared_ptr<ViewIdentifier> viewIdentifier;

    void RegisterCallback(const Callback& callback) override;
    void Cancel() override { StopListening(); }
    std::string ToString() const override;

    template <class V>
    void Fields(V& v) {
        v("viewIdentifier", viewIdentifier);
    }

protected:
    void StopListening() override;
    // The identifier's signal this wait listens to.
    virtual base::signals::Signal<>& Awaited(ViewIdentifier& identifier) const { return identifier.ShowSignal(); }

private:
    void OnSignal() { Fire(); }
};

// Waits for the next hide of a view.
class TutorialWaitUntilHide : public TutorialWaitUntilShow {
public:
    std::string ToString() const override;

protected:
    base::signals::Signal<>& Awaited(ViewIdentifier& identifier) const override { return identifier.HideSignal(); }
};

} // namespace quarnis
