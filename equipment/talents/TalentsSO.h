#pragma once
// The save object of the "talents" storage: "_talentData", the level record of each talent by its save
// id. Records of ids no talent has any more are kept and written back as they were.

#include "equipment/talents/TalentData.h"

#include "persistence/storage/AJsonSaveObjectDirty.h"

#include <map>
#include <memory>
#include <string>

namespace quarnis {

class TalentDefinition;

class TalentsSO : public AJsonSaveObjectDirty {
public:
    using Records = std::map<std::string, std::shared_ptr<quarnis::TalentData>>;

    void WriteDefaults() override { _talentData.clear(); }

    bool TryGetTalentData(const TalentDefinition& talent, std::shared_ptr<quarnis::TalentData>& data) const;
    // Both given: the talent's entry becomes this very record, saved at the end of the frame.
    void SetTalentData(const TalentDefinition* talent, std::shared_ptr<quarnis::TalentData> data);
    const Records& TalentData() const { return _talentData; }

    template <class V>
    void JsonMembers(V& v) {
        v("_talentData", _talentData);
    }

private:
    Records _talentData;
};

} // namespace quarnis
