/*
 * Answers price questions from a list of level rows and lets remote configuration replace that
 * list. An update asks the specific binding first and turns to the default one when that gives no
 * usable rows. Both paths end in TryReplacePricing, which swaps the whole table or leaves it
 * alone.
 */
#include "equipment/items/UpgradePricingDefinition.h"

#include "persistence/storage/TypeAllowList.h"

#include "engine/core/Log.h"

#include <string>

namespace quarnis {

namespace {

// Remote price rows are plain objects: no "$type" is accepted.
TypeAllowList RowTypes() { return TypeAllowList(); }

} // namespace

void UpgradePricingDefinition::GetPricingForLevel(int level, int& materialPrice, int& goldPrice) const {
    materialPrice = 0;
    goldPrice = 0;
    if (pricing.empty()) return;
    // The last row in list order serves a level without its own row: with levels 1 to 3, level 9
    // costs what level 3 does. Among duplicate levels the later row wins.
    const UpgradePricingItem* chosen = &pricing.back();
    for (const UpgradePricingItem& row : pricing)
        if (row.level == level) chosen = &row;
    materialPrice = chosen->materialPrice;
    goldPrice = chosen->coinPrice;
}

int UpgradePricingDefinition::GetSumMaterials(int level) const {
    int sum = 0;
    for (const UpgradePricingItem& row : pricing) {
        // Stopping here needs rows in ascending level order. With materials 5, 10 and 20 at levels
        // 1, 2 and 3, level 2 sums to 15.
        if (row.level > level) break;
        sum += row.materialPrice;
    }
    return sum;
}

void UpgradePricingDefinition::OnRemoteUpdate() {
    // The answer may come after the remote fetch, when the table may be gone.
    std::weak_ptr<UpgradePricingDefinition> weak =
        std::static_pointer_cast<UpgradePricingDefinition>(shared_from_this());
    specificRemotePricingDefinition.UpdateValue<std::vector<UpgradePricingItem>>(
        [weak](const std::vector<UpgradePricingItem>& rows, RemoteUpdateResolveResult result) {
            std::shared_ptr<UpgradePricingDefinition> self = weak.lock();
            if (!self) return;
            // Rows are tried only after a successful lookup; a failed lookup and refused rows both
            // lead to the default binding.
            if (result == RemoteUpdateResolveResult::Success && self->TryReplacePricing(rows, "specific")) return;
            self->AskDefaultBinding();
        },
        RowTypes(), false);
}

void UpgradePricingDefinition::AskDefaultBinding() {
    std::weak_ptr<UpgradePricingDefinition> weak =
        std::static_pointer_cast<UpgradePricingDefinition>(shared_from_this());
    // A key the remote configuration does not hold is the usual case: the designer's table stays, unsaid.
    defaultRemotePricingDefinition.UpdateValue<std::vector<UpgradePricingItem>>(
        [weak](const std::vector<UpgradePricingItem>& rows, RemoteUpdateResolveResult result) {
            std::shared_ptr<UpgradePricingDefinition> self = weak.lock();
            if (self && result == RemoteUpdateResolveResult::Success) self->TryReplacePricing(rows, "default");
        },
        RowTypes(), false);
}

bool UpgradePricingDefinition::TryReplacePricing(const std::vector<UpgradePricingItem>& rows, const char* source) {
    if (rows.empty()) {
        engine::Log::Warning("[UpgradePricingDefinition] The " + std::string(source) + " remote pricing of '" + Name() +
                                 "' has no rows; the designer's table stays",
                             this);
        return false;
    }
    // All rows are checked before the assignment, so one negative price refuses the list and keeps
    // the current table whole. Zero prices pass.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].materialPrice < 0 || rows[i].coinPrice < 0) {
            engine::Log::Warning("[UpgradePricingDefinition] The " + std::string(source) + " remote pricing of '" +
                                     Name() + "' is refused: row " + std::to_string(i) + " (level " +
                                     std::to_string(rows[i].level) + ") has a negative price",
                                 this);
            return false;
        }
    }
    pricing = rows;
    return true;
}

} // namespace quarnis
