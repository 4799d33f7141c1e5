#pragma once
// The localize component of a label: while enabled it shows its term's translation in the rich-text
// label (else the plain text) on its own object, with the parameters filled from the object's
// parameter sources and the right-to-left correction for right-to-left languages. It shows its term
// again when enabled, when its term is set, when asked to, and whenever the package localises
// everything anew. An empty term leaves the label as it is; an unknown term empties it.

#include "engine/core/Behaviour.h"

#include <string>

namespace platform::localisation {

class LabelLocalizer : public engine::Behaviour {
public:
    LabelLocalizer() = default;

    const std::string& Term() const { return _term; }
    // Shows the new term at once while enabled.
    void SetTerm(std::string term);
    // Shows the term again now (while enabled); force also when the text would not change.
    void OnLocalize(bool force = false);
    void ForceLocalize() { OnLocalize(true); }

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
        v("Term", _term);
    }

protected:
    void Awake() override;
    void OnEnable() override { OnLocalize(true); }
    void OnDestroy() override;

private:
    void OnLocalizeAll() { OnLocalize(true); }

    std::string _term;
    std::string _lastShownTerm;
};

} // namespace platform::localisation
