#pragma once
// The few figures that show the player which save is which: both currencies, the account level, the
// completed worlds and the player's total attack and health.

#include <optional>
#include <string>
#include <string_view>

namespace quarnis {

class SaveDataPreviewSelection {
public:
    SaveDataPreviewSelection() = default;
    SaveDataPreviewSelection(int premiumCurrency, int softCurrency, int accountLevel, int completedWorlds,
                             int totalAttack, int totalHealth)
        : PremiumCurrencyStanding(premiumCurrency), SoftCurrencyStanding(softCurrency), AccountLevel(accountLevel),
          NumberOfCompletedWorlds(completedWorlds), TotalPlayerAttack(totalAttack), TotalPlayerHealth(totalHealth) {}

    int PremiumCurrencyStanding = 0;
    int SoftCurrencyStanding = 0;
    int AccountLevel = 0;
    int NumberOfCompletedWorlds = 0;
    int TotalPlayerAttack = 0;
    int TotalPlayerHealth = 0;

    // One JSON object, members named as above.
    std::string ToJson() const;
    // Nothing when the text is not such an object (a missing member keeps 0).
    static std::optional<SaveDataPreviewSelection> FromJson(std::string_view json);

    bool operator==(const SaveDataPreviewSelection&) const = default;
};

} // namespace quarnis
