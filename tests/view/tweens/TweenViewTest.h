#pragma once
// The clean slate of the tween preset and action tests: the engine test world (0.02 s frames), the
// assets root at tests/fixtures/view/tweens, and designer records read from JSON text as data would
// give them.

#include "tests/engine/EngineTest.h"

#include "view/tweens/ATweenObjectAction.h"
#include "view/tweens/IContextTweenSequenceSegment.h"
#include "view/tweens/ITweenSequenceSegment.h"

#include <memory>
#include <string_view>

namespace quarnis::test {

class TweenViewTest : public engine::test::EngineTest {
protected:
    TweenViewTest();

    // A record with its "$type"; failures throw engine::AssetFormatError.
    static std::shared_ptr<ATweenObjectAction> ReadAction(std::string_view json);
    static std::shared_ptr<ITweenSequenceSegment> ReadSegment(std::string_view json);
    static std::shared_ptr<IContextTweenSequenceSegment> ReadContextSegment(std::string_view json);

    // Frames of 0.02 s.
    void Frames(int n) { driver.Run(n); }
};

} // namespace quarnis::test
