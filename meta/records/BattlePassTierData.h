#pragma once
// The state of one tier of the older battle pass, as stored in the app save until the battle pass
// moves it into its own save; its members come with the battle pass.

namespace quarnis {

class BattlePassTierData {
public:
    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
