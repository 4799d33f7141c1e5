/*
 * Null-tolerant helpers through which the battle pass windows write their texts and progress bar;
 * a view that is not assigned is skipped.
 */
#include "meta/battlepass/BattlePassTexts.h"

#include "persistence/localisation/StringLocalizeParam.h"
#include "persistence/localisation/UniversalParamProvider.h"

#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include <algorithm>
#include <memory>

namespace quarnis::BattlePassTexts {

void SetParam(UniversalParamProvider* holder, const std::string& name, const std::string& value) {
    if (holder == nullptr) return;
    auto param = std::make_shared<StringLocalizeParam>(name, value);
    // Replacing an entry of the same name keeps the list from growing each time a window
    // refreshes.
    auto found = std::find_if(holder->Params.begin(), holder->Params.end(),
                              [&](const std::shared_ptr<ILocalizeParam>& p) { return p && p->ParamName() == name; });
    if (found != holder->Params.end())
        *found = param;
    else
        holder->Params.push_back(param);
    holder->OnLocalize();
}

void SetNumber(engine::RichTextLabel* label, int value) {
    if (label != nullptr) label->SetText(std::to_string(value));
}

void SetProgress(engine::Image* bar, engine::RichTextLabel* text, int kills, int target) {
    // 150 kills of 300 fill the bar to 0.5. The target test also avoids a division by zero, and
    // the ratio is not clamped here.
    if (bar != nullptr) bar->SetFillAmount(target > 0 ? static_cast<float>(kills) / static_cast<float>(target) : 1.0f);
    if (text != nullptr) text->SetText(std::to_string(kills) + " / " + std::to_string(target));
}

} // namespace quarnis::BattlePassTexts
