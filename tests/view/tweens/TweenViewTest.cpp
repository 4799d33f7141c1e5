/*
 * Points the asset loader at the tween fixtures and turns JSON text into designer records. The
 * three Read functions differ in the base type they ask for; the shared template parses the text
 * and has the field reader fill a pointer to that base.
 */
#include "tests/view/tweens/TweenViewTest.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"

#include <string>

namespace quarnis::test {
namespace {

// B is a base type here, so the concrete class has to come from the record's "$type".
template <class B>
std::shared_ptr<B> Read(std::string_view json) {
    const engine::Json tree = engine::Json::parse(json);
    std::shared_ptr<B> out;
    engine::FieldReader("test record").ReadValue(out, engine::JsonNode(tree));
    return out;
}

} // namespace

TweenViewTest::TweenViewTest() {
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/view/tweens");
}

std::shared_ptr<ATweenObjectAction> TweenViewTest::ReadAction(std::string_view json) {
    return Read<ATweenObjectAction>(json);
}
std::shared_ptr<ITweenSequenceSegment> TweenViewTest::ReadSegment(std::string_view json) {
    return Read<ITweenSequenceSegment>(json);
}
std::shared_ptr<IContextTweenSequenceSegment> TweenViewTest::ReadContextSegment(std::string_view json) {
    return Read<IContextTweenSequenceSegment>(json);
}

} // namespace quarnis::test
