#pragma once
// One pooled floating message: shows a text or a term in a colour, pops in, floats up, fades out and
// goes back to the pool it came from.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LabelLocalizer.h"
#include "platform/spawnpool/ISpawnable.h"
#include "platform/tween/Sequence.h"

#include <string>

namespace quarnis {

class MessageController : public engine::ScriptBehaviour, public platform::spawnpool::ISpawnable {
public:
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<platform::localisation::LabelLocalizer> MessageLocalize; // optional
    engine::Ref<engine::RichTextLabel> MessageText;
    float DurationSeconds = 1.0f;
    float FadeInDuration = 0.16666667f;
    float FadeOutDuration = 0.41666666f;
    float ScaleInDuration = 0.41666666f;
    float FloatDistance = 0.66f;

    // The pool's callbacks: taken back, the message is switched off.
    void OnDespawned(platform::spawnpool::SpawnPool& pool) override;
    void OnSpawned(platform::spawnpool::SpawnPool& pool) override;

    void SetTerm(const std::string& term);
    // Switches the localiser off, so that a term set earlier in the message's pooled life does not
    // write over the text.
    void SetText(const std::string& text);
    void SetColor(engine::Color color);
    void SetDuration(float seconds) { DurationSeconds = seconds; }
    // Starts the message's one sequence after `delay` seconds; a sequence still running is dropped.
    void Animate(float delay);
    // Back to the hint or the in-game pool, whichever holds it; switched off when neither does.
    void Despawn();

    template <class V>
    void Fields(V& v) {
        v("RectTransform", RectTransform);
        v("MessageLocalize", MessageLocalize);
        v("MessageText", MessageText);
        v("DurationSeconds", DurationSeconds);
        v("FadeInDuration", FadeInDuration);
        v("FadeOutDuration", FadeOutDuration);
        v("ScaleInDuration", ScaleInDuration);
        v("FloatDistance", FloatDistance);
    }

protected:
    void OnDestroy() override;

private:
    platform::tween::Sequence _sequence;
};

} // namespace quarnis
