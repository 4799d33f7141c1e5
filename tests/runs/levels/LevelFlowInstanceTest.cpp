#include "runs/levels/LevelFlowInstance.h"
#include "runs/levels/FlowDefinitions.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/storage/JsonFileStorageUtils.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace {

using engine::Asset;
using Flows = std::vector<std::shared_ptr<LevelFlowInstance>>;

class LevelFlowInstanceTest : public SaveDataTest {
protected:
    LevelFlowInstanceTest() {
        flow = Asset::CreateInstance<LevelFlowDefinition>();
        flow->SetUniqueID("F1");
        flow->flow.resize(8);
        flow->baseHpIncrement = 10;
        flow->baseDmgIncrement = 20;
        flow->stageDifficultyIncrements = {StageDifficultyItem{50, 40, 2, {}}};
        auto translator = Asset::CreateInstance<FlowDefinitions>();
        translator->Definitions() = {flow};
        GlobalData::RegisterData<FlowDefinitions>(translator);
    }

    std::shared_ptr<LevelFlowDefinition> flow;
};

TEST_F(LevelFlowInstanceTest, InstancesAreSavedByTypeNameWithTheTemplatesSaveId) {
    auto event = std::make_shared<EventLevelFlowInstance>(flow);
    event->baseHpIncrement = 30;
    event->baseDmgIncrement = 5;
    const Flows saved{std::make_shared<LevelFlowInstance>(flow), event};
    const std::string text = JsonFileStorageUtils::Serialize(saved);
    EXPECT_EQ(text,
              R"([{"flowTemplate":"F1"},)"
              R"({"$type":"EventLevelFlowInstance","flowTemplate":"F1","baseHpIncrement":30,"baseDmgIncrement":5}])");
    const Flows read = JsonFileStorageUtils::Deserialize<Flows>(text);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->flowTemplate, flow);
    auto* readEvent = dynamic_cast<EventLevelFlowInstance*>(read[1].get());
    ASSERT_NE(readEvent, nullptr);
    EXPECT_EQ(readEvent->flowTemplate, flow);
    EXPECT_EQ(readEvent->baseHpIncrement, 30);
    EXPECT_EQ(readEvent->baseDmgIncrement, 5);
}

TEST_F(LevelFlowInstanceTest, AnEventFlowUsesItsOwnBaseWithTheTemplatesStagePart) {
    const LevelFlowInstance plain(flow);
    EventLevelFlowInstance event(flow);
    event.baseHpIncrement = 30;
    event.baseDmgIncrement = 5;
    EXPECT_EQ(plain.LevelCount(), 7);
    EXPECT_FLOAT_EQ(plain.GetHpMultiplier(3, 0), flow->GetHpMultiplier(3, 0));
    EXPECT_FLOAT_EQ(event.GetHpMultiplier(3, 0), 1.8f);
    EXPECT_FLOAT_EQ(event.GetDmgMultiplier(3, 0), 1.45f);
    EXPECT_FLOAT_EQ(event.GetHpMultiplier(1, 0), 1.3f);
}

} // namespace
} // namespace quarnis::test
