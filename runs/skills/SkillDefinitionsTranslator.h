#pragma once
// Every skill of the game: turns saved skill ids back into the skill assets. An id that names no skill
// reads as none, so that a stale save cannot bring a made-up skill into the run.

#include "runs/skills/SkillDefinition.h"

#include "persistence/definitions/ADefinitionsTranslator.h"

#include <memory>
#include <string>

namespace quarnis {

class SkillDefinitionsTranslator : public ADefinitionsTranslator<SkillDefinition> {
public:
    template <class V>
    void Fields(V& v) {
        ADefinitionsTranslator<SkillDefinition>::Fields(v);
    }

protected:
    std::shared_ptr<SkillDefinition> CreateInvalidatedDefinition(const std::string&) override { return nullptr; }
};

} // namespace quarnis
