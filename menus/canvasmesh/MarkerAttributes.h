#pragma once
// Inspector options that carry nothing: their presence on a field is the whole option.

namespace quarnis::Vanto::External::InspectorExtensions {

struct DisableEnumFlagsDrawerAttribute {};
struct PasswordFieldAttribute {};
struct ReadOnlyListElementsAttribute {};
struct RichTextLabelAttribute {};

} // namespace quarnis::Vanto::External::InspectorExtensions
