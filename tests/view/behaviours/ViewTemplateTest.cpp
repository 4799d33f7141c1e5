#include "view/behaviours/AViewBehaviour.h"
#include "view/behaviours/ParentViewBehaviour.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/Resources.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {

// A view made from designer data; it logs the name of its object when shown.
class TemplateView : public AViewBehaviour {
public:
    static inline std::vector<std::string> shown;

protected:
    void OnShow() override {
        AViewBehaviour::OnShow();
        shown.push_back(GetSceneObject()->Name());
    }
};

ENGINE_REGISTER_TYPE(TemplateView, "Tests.View.TemplateView", "Tests", AViewBehaviour);

namespace QUARNIS_FILE_SCOPE {

class ViewTemplateTest : public engine::test::EngineTest {
protected:
    ViewTemplateTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/view/behaviours");
        TemplateView::shown.clear();
    }
};

TEST_F(ViewTemplateTest, ACopyOfATemplateLinksItsListedAndDynamicViewsToItsOwnParent) {
    auto panel = engine::Resources::Load<engine::Template>("Panel");
    ASSERT_NE(panel, nullptr);
    engine::SceneObject* copy = engine::Instantiate(panel);
    auto* parent = copy->GetComponent<ParentViewBehaviour>();
    ASSERT_NE(parent, nullptr);

    parent->OnShowView(nullptr);
    // The listed view is linked at creation, before the dynamic one links itself.
    EXPECT_EQ(TemplateView::shown, (std::vector<std::string>{"Listed", "Auto"}));
    EXPECT_EQ(parent->LinkedChildren()->size(), 2u);
    EXPECT_TRUE(parent->ManualChildViewBehaviours().empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
