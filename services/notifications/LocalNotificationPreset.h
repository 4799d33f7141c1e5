#pragma once
// A notification preset whose title and text are the translations of two localised terms. It asks for
// no schedule of its own.

#include "services/records/ALocalNotificationPreset.h"

#include "persistence/localisation/LocalizedTermSelector.h"

#include <string>

namespace quarnis {

class LocalNotificationPreset : public ALocalNotificationPreset {
public:
    LocalizedTermSelector TitleTerm;
    LocalizedTermSelector TextTerm;

    std::string GetLocalizedTitleString() const override { return TitleTerm.GetTranslation(); }
    std::string GetLocalizedTextString() const override { return TextTerm.GetTranslation(); }

    template <class V>
    void Fields(V& v) {
        ALocalNotificationPreset::Fields(v);
        v("TitleTerm", TitleTerm);
        v("TextTerm", TextTerm);
    }
};

} // namespace quarnis
