/*
 * Turns the save preview into JSON text and back by walking one table that pairs each member name
 * with its int field. Reading is strict about what is present and lenient about what is absent:
 * one bad figure rejects the whole text.
 */
#include "persistence/backend/SaveDataPreviewSelection.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <utility>

namespace quarnis {
namespace {

using Member = int SaveDataPreviewSelection::*;
// A figure added to the class needs a row here, or it is neither written nor read.
constexpr std::array<std::pair<const char*, Member>, 6> kMembers{{
    {"PremiumCurrencyStanding", &SaveDataPreviewSelection::PremiumCurrencyStanding},
    {"SoftCurrencyStanding", &SaveDataPreviewSelection::SoftCurrencyStanding},
    {"AccountLevel", &SaveDataPreviewSelection::AccountLevel},
    {"NumberOfCompletedWorlds", &SaveDataPreviewSelection::NumberOfCompletedWorlds},
    {"TotalPlayerAttack", &SaveDataPreviewSelection::TotalPlayerAttack},
    {"TotalPlayerHealth", &SaveDataPreviewSelection::TotalPlayerHealth},
}};

} // namespace

std::string SaveDataPreviewSelection::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [name, member] : kMembers) json[name] = this->*member;
    return json.dump();
}

std::optional<SaveDataPreviewSelection> SaveDataPreviewSelection::FromJson(std::string_view text) {
    // The false turns parse exceptions off, so broken text gives a discarded value instead.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    SaveDataPreviewSelection preview;
    for (const auto& [name, member] : kMembers) {
        const auto it = json.find(name);
        if (it == json.end()) continue;
        if (!it->is_number_integer()) return std::nullopt;
        // Read wide first, so that 3000000000 is refused below rather than narrowed to a wrong
        // int.
        const auto value = it->get<long long>();
        if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        preview.*member = static_cast<int>(value);
    }
    return preview;
}

} // namespace quarnis
