#pragma once
// A consent popup: accept, reject and continue buttons (continue answers as reject). The default mode
// offers accept and reject. The answer is raised once, then the popup removes itself. A popup missing
// one of its buttons logs the missing-reference message of the first missing one and is incomplete:
// its owner skips the question instead of waiting for an answer that cannot come.

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Button.h"

#include <string>

namespace quarnis {

class ConsentController : public engine::ScriptBehaviour {
public:
    // The message of the first missing button; empty when all three are set.
    std::string MissingReference() const;
    bool IsComplete() const { return MissingReference().empty(); }

    void SetAcceptOnlyMode();
    void SetContinueOnlyMode();
    // The answer (true: accepted), raised once.
    base::signals::Signal<bool>& OnConsentResult() { return _onConsentResult; }

    void Accept() { Answer(true); }
    void Reject() { Answer(false); }

    template <class V>
    void Fields(V& v) {
        v("_AcceptButton", _AcceptButton);
        v("_RejectButton", _RejectButton);
        v("_ContinueButton", _ContinueButton);
    }

    engine::Ref<engine::Button> _AcceptButton;
    engine::Ref<engine::Button> _RejectButton;
    engine::Ref<engine::Button> _ContinueButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Answer(bool accepted);
    static void Show(engine::Button* button, bool shown);
    base::runtime::Delegate<void()> AcceptListener() {
        return base::runtime::Delegate<void()>::Bind(this, &ConsentController::Accept);
    }
    base::runtime::Delegate<void()> RejectListener() {
        return base::runtime::Delegate<void()>::Bind(this, &ConsentController::Reject);
    }

    base::signals::Signal<bool> _onConsentResult;
    bool _answered = false;
};

} // namespace quarnis
