/*
 * Answers message requests without drawing anything: each call appends its arguments unchanged, in
 * call order, and the fixed texts come from fields that a test may rewrite.
 */
#pragma once
// A message service for combat tests: registers itself while alive and records every number and text
// shown.

#include "combat/units/IMessagesManager.h"

#include "core/services/Services.h"

#include <string>
#include <vector>

namespace quarnis::test {

class FakeMessagesManager : public IMessagesManager {
public:
    struct Number {
        int number = 0;
        engine::Color color;
        engine::Vector3 position;
    };

    FakeMessagesManager() { RegisterService<IMessagesManager>(this); }
    ~FakeMessagesManager() override { UnregisterService<IMessagesManager>(this); }
    FakeMessagesManager(const FakeMessagesManager&) = delete;
    FakeMessagesManager& operator=(const FakeMessagesManager&) = delete;

    // Equal numbers are not merged: two hits of 10 leave two entries, so the size counts the calls
    // since the list was last cleared.
    void SpawnDamageNumber(int number, engine::Color color, engine::Vector3 position) override {
        numbers.push_back({number, color, position});
    }

    // Returns a reference to the field, so a changed dodgeText shows at once.
    const std::string& DodgeMessage() override { return dodgeText; }
    void SpawnInGameMessage(const std::string& text, engine::Color color, engine::Vector3 position) override {
        texts.push_back({text, color, position});
    }

    struct Text {
        std::string text;
        engine::Color color;
        engine::Vector3 position;
    };

    std::string dodgeText = "Dodge!";
    std::vector<Number> numbers;
    std::vector<Text> texts;

    std::string initialSkillTitle = "Pick your first skill";
    const std::string& InitialSkillTitle() override { return initialSkillTitle; }
};

} // namespace quarnis::test
