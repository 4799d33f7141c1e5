/*
 * Writes shader descriptions as asset files and checks what looking a shader up by name makes of
 * them. A good file gives a registered shader with the fields it declares; a missing, faulty or
 * out-of-reach one gives the fallback. Each test captures the log around the lookup, because
 * silence or a single message is part of the result.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "tests/engine/assets/TempAssetTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ShaderDescriptionTest : public TempAssetTest {};

TEST_F(ShaderDescriptionTest, FindOfAnUnregisteredNameLoadsItsDescriptionOnce) {
    Write("Shaders/Effects/Grey", R"({"$type": "Shader", "properties": ["_MainTex", "_Saturation"],
        "keywords": ["SATURATION"], "program": "ColorOperation",
        "defaults": [{"name": "MySrcMode", "value": 5}, {"name": "MyDstMode", "value": 10}]})");
    // Opened before the lookup, so that anything logged while the file is read and parsed is
    // caught.
    LogCapture log;
    std::shared_ptr<Shader> shader = Shader::Find("Effects/Grey");
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(shader->IsFallback());
    EXPECT_EQ(shader->Name(), "Effects/Grey");
    EXPECT_TRUE(Shader::IsRegistered("Effects/Grey"));
    // The same pointer comes back: the second lookup is answered by the registered shader, not by
    // a new one.
    EXPECT_EQ(Shader::Find("Effects/Grey"), shader);
    EXPECT_TRUE(shader->HasProperty(Shader::PropertyToID("_Saturation")));
    EXPECT_THAT(shader->DeclaredKeywords(), ElementsAre("SATURATION"));
    EXPECT_EQ(shader->Program(), "ColorOperation");
    ASSERT_EQ(shader->Defaults().size(), 2u);
    // Defaults keep the order of the file, so index 1 is the second entry.
    EXPECT_EQ(shader->Defaults()[1].name, "MyDstMode");
    EXPECT_FLOAT_EQ(shader->Defaults()[1].value, 10.0f);
    EXPECT_TRUE(Material::Create(shader)->HasProperty("_MainTex"));
}

TEST_F(ShaderDescriptionTest, WithoutAFileItIsTheFallbackWithItsWarning) {
    LogCapture log;
    EXPECT_TRUE(Shader::Find("Effects/Missing")->IsFallback());
    EXPECT_TRUE(log.Contains("Shader 'Effects/Missing' is not registered"));
}

TEST_F(ShaderDescriptionTest, ABadDescriptionIsOneErrorNamingTheFileAndTheFallbackIsUsed) {
    // Each body breaks one rule, and `problem` is the text its message must contain. A repeated
    // entry is reported at its second place: ["_A", "_A"] names properties[1], not properties[0].
    struct Case {
        const char* name;
        const char* body;
        const char* problem;
    } cases[] = {
        {"Twice", R"({"$type": "Shader", "properties": ["_A", "_A"]})", "properties[1]"},
        {"NoPass", R"({"$type": "Shader", "passCount": 0})", "passCount"},
        {"EmptyKeyword", R"({"$type": "Shader", "keywords": [""]})", "keywords[0]"},
        {"DefaultTwice", R"({"$type": "Shader", "defaults": [{"name": "A", "value": 1}, {"name": "A", "value": 2}]})",
         "defaults[1].name"},
        {"NotAShader", R"({"$type": "Material"})", "not"},
    };
    for (const Case& c : cases) {
        Write(std::string("Shaders/Bad/") + c.name, c.body);
        // A new capture for each case, so the count of one entry belongs to this file alone.
        LogCapture log;
        EXPECT_TRUE(Shader::Find(std::string("Bad/") + c.name)->IsFallback()) << c.name;
        ASSERT_EQ(log.Entries().size(), 1u) << c.name;
        EXPECT_THAT(log.Entries()[0].message, HasSubstr(std::string("Shaders/Bad/") + c.name)) << c.name;
        EXPECT_THAT(log.Entries()[0].message, HasSubstr(c.problem)) << c.name;
    }
}

TEST_F(ShaderDescriptionTest, ANameCannotReachADescriptionOutsideTheResources) {
    // Joined to the Shaders folder under _root, "../../Escape" leads to this file. It has to
    // exist, or the fallback would prove only that nothing was found there.
    const std::filesystem::path outside = _root.parent_path() / "Escape.json";
    std::ofstream(outside) << R"({"$type": "Shader", "program": "Stolen"})";
    LogCapture log;
    EXPECT_TRUE(Shader::Find("../../Escape")->IsFallback());
    EXPECT_FALSE(Shader::IsRegistered("../../Escape"));
    // The file lies beside _root, not inside it, so the test removes it itself.
    std::filesystem::remove(outside);
}

TEST_F(ShaderDescriptionTest, AMaterialFileLoadsItsShadersDescription) {
    Write("Shaders/Effects/Tint", R"({"$type": "Shader", "program": "ColorOperation"})");
    Write("Materials/Tinted", R"({"$type": "Material", "shader": "Effects/Tint", "keywords": ["BASIC"]})");
    LogCapture log;
    // Nothing has looked the shader up yet, so loading the material is what reads its description.
    // The later Find must then return the very same shader.
    auto material = Resources::Load<Material>("Materials/Tinted");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetShader()->Program(), "ColorOperation");
    EXPECT_EQ(material->GetShader(), Shader::Find("Effects/Tint"));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_GT(material->GetInstanceID(), 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
