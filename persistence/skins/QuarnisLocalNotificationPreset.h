#pragma once
// The game's local-notification preset: its title and text are localized strings that may follow the
// skin. It asks for no schedule of its own.

#include "persistence/skins/UniversalLocalizedString.h"

#include "services/records/ALocalNotificationPreset.h"

#include <string>

namespace quarnis {

class QuarnisLocalNotificationPreset : public ALocalNotificationPreset {
public:
    UniversalLocalizedString titleTerm;
    UniversalLocalizedString textTerm;

    std::string GetLocalizedTitleString() const override { return titleTerm.ToString(); }
    std::string GetLocalizedTextString() const override { return textTerm.ToString(); }

    template <class V>
    void Fields(V& v) {
        ALocalNotificationPreset::Fields(v);
        v("titleTerm", titleTerm);
        v("textTerm", textTerm);
    }
};

} // namespace quarnis
