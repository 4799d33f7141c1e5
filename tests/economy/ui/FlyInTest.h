#pragma once
// The small world of the fly-in tests: the currency display world with its currency service, chunk
// templates (a rect transform with a CurrencyChunk, an icon and a value label), a slot to fly to, and
// real-time frames of 0.01 s.

#include "economy/ui/CurrencyChunk.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "tests/economy/ui/CurrencyUiTest.h"

#include <cmath>
#include <string>
#include <vector>

namespace quarnis::test {

class FlyInTest : public CurrencyUiTest {
protected:
    static constexpr float kFrame = 0.01f;

    FlyInTest() {
        RegisterCurrencies();
        slot->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
    }

    // Inactive, so that only its copies take part; with rect false its transform is a plain one.
    static engine::SceneObject* NewChunkTemplate(const std::string& name, bool rect = true) {
        engine::SceneObject* chunk =
            rect ? engine::SceneObject::CreateWith<engine::RectTransform>(name) : engine::SceneObject::Create(name);
        auto* component = chunk->AddComponent<CurrencyChunk>();
        engine::SceneObject* icon = engine::SceneObject::CreateWith<engine::RectTransform>("Icon");
        icon->GetTransform()->SetParent(chunk->GetTransform());
        component->icon = icon->AddComponent<engine::Image>();
        engine::SceneObject* label = engine::SceneObject::CreateWith<engine::RectTransform>("Value");
        label->GetTransform()->SetParent(chunk->GetTransform());
        component->valueText = label->AddComponent<engine::RichTextLabel>();
        chunk->SetActive(false);
        return chunk;
    }

    void Run(float seconds) {
        const long frames = std::lround(seconds / kFrame);
        for (long i = 0; i < frames; ++i) driver.Step(kFrame);
    }

    // The active chunks under a parent, by name.
    static std::vector<engine::SceneObject*> ActiveChunks(const engine::Transform* parent, const std::string& name) {
        std::vector<engine::SceneObject*> found;
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
            engine::SceneObject* child = parent->GetChild(i)->GetSceneObject();
            if (child->ActiveSelf() && child->Name().rfind(name, 0) == 0) found.push_back(child);
        }
        return found;
    }

    engine::SceneObject* slot = engine::SceneObject::CreateWith<engine::RectTransform>("Slot");
};

} // namespace quarnis::test
