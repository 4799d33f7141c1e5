#pragma once
// What the battle pass's views write alike: named parameters of localised texts, whole numbers as
// text, and the progress bar's fill.

#include <string>

namespace engine {
class Image;
class RichTextLabel;
} // namespace engine

namespace quarnis {

class UniversalParamProvider;

namespace BattlePassTexts {

// Sets the holder's parameter of that name (adding it when missing) and localises its text again.
void SetParam(UniversalParamProvider* holder, const std::string& name, const std::string& value);
void SetNumber(engine::RichTextLabel* label, int value);
// "{kills} / {target}" and the bar at kills / target; a target of 0 or less is a full bar.
void SetProgress(engine::Image* bar, engine::RichTextLabel* text, int kills, int target);

} // namespace BattlePassTexts
} // namespace quarnis
