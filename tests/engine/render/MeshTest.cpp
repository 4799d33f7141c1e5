/*
 * Checks the mesh asset on its own, without drawing: loading from a file, copying, reading
 * channels, and the rules that keep vertices, channels and triangles in step. A file that breaks a
 * rule is refused as a whole with the name of the field at fault, whereas a bad write from code is
 * logged and leaves the mesh as it was. Tests that load first write their file and then go through
 * Resources. A short test of BoneWeight's access by slot closes the set.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/BoneWeight.h"
#include "tests/engine/assets/TempAssetTest.h"
#include "tests/engine/render/ExpectRefused.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;

const std::vector<Vector3> kQuad = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};

std::shared_ptr<Mesh> Quad() {
    auto mesh = Mesh::Create();
    mesh->SetVertices(kQuad);
    // This comes before the triangles, which can only be written to a sub-mesh that exists.
    mesh->SetSubMeshCount(1);
    const std::vector<int> triangles = {0, 1, 2, 0, 2, 3};
    mesh->SetTriangles(triangles, 0);
    return mesh;
}

class MeshTest : public TempAssetTest {};

constexpr const char* kQuadFile = R"({"$type": "Mesh",
    "vertices": [{"x": 0, "y": 0, "z": 0}, {"x": 0, "y": 1, "z": 0}, {"x": 1, "y": 1, "z": 0}],
    "colors": [{"r": 255, "g": 0, "b": 0, "a": 255}, {"r": 0, "g": 255, "b": 0, "a": 255},
               {"r": 0, "g": 0, "b": 255, "a": 255}],
    "uv0": [{"x": 0, "y": 0}, {"x": 0, "y": 1}, {"x": 1, "y": 1}],
    "subMeshes": [[0, 1, 2], []],
    "boneWeights": [{"weight0": 1, "boneIndex0": 0}, {"weight0": 1, "boneIndex0": 0}, {"weight0": 1, "boneIndex0": 0}],
    "bindposes": [[1, 0, 0, 2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]],
    "dynamic": true})";

TEST_F(MeshTest, AFileGivesEveryChannelAPositiveIdAndACopyANegativeOne) {
    Write("Meshes/Tri", kQuadFile);
    auto mesh = Resources::Load<Mesh>("Meshes/Tri");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->VertexCount(), 3);
    EXPECT_EQ(mesh->SubMeshCount(), 2);
    EXPECT_EQ(mesh->GetIndexCount(0), 3);
    EXPECT_EQ(mesh->GetIndexCount(1), 0);
    EXPECT_EQ(mesh->Colors32()[1], (Color32{0, 255, 0, 255}));
    EXPECT_EQ(mesh->UVs(0)[2], (Vector2{1, 1}));
    EXPECT_TRUE(mesh->UVs(1).empty());
    ASSERT_EQ(mesh->Bindposes().size(), 1u);
    // The file lists the matrix row by row, so its fourth number, 2, is row 0, column 3: a shift
    // of 2 along x.
    EXPECT_FLOAT_EQ(mesh->Bindposes()[0](0, 3), 2.0f);
    EXPECT_TRUE(mesh->IsDynamic());
    EXPECT_GT(mesh->GetInstanceID(), 0);

    auto copy = Mesh::Create(*mesh);
    EXPECT_LT(copy->GetInstanceID(), 0);
    EXPECT_EQ(copy->Name(), mesh->Name());
    EXPECT_EQ(copy->Vertices(), mesh->Vertices());
    EXPECT_EQ(copy->BoneWeights(), mesh->BoneWeights());
    EXPECT_LT(Mesh::Create()->GetInstanceID(), 0);
}

TEST_F(MeshTest, ABadFileIsRefusedNamingTheField) {
    const std::string three =
        R"("vertices": [{"x": 0, "y": 0, "z": 0}, {"x": 1, "y": 0, "z": 0}, {"x": 0, "y": 1, "z": 0}])";
    // Each case is a file body with a single fault, the path of the field to be reported and a
    // part of the message. For example, [[0, 1, 3]] over three vertices fails at its third entry,
    // so the field is subMeshes[0][2]. The number 1e999 is well-formed JSON but too large for a
    // double.
    struct Case {
        const char* name;
        std::string body;
        const char* field;
        const char* problem;
    } cases[] = {
        {"PastItsVertices", three + R"(, "subMeshes": [[0, 1, 3]])", "subMeshes[0][2]",
         "index 3 is outside the 3 vertices"},
        {"Negative", three + R"(, "subMeshes": [[0, -1, 2]])", "subMeshes[0][1]", "index -1"},
        {"NotTriangles", three + R"(, "subMeshes": [[0, 1]])", "subMeshes[0]", "not whole triangles"},
        {"ShortChannel", three + R"(, "uv1": [{"x": 0, "y": 0}])", "uv1", "holds 1 entries for 3 vertices"},
        {"LongChannel",
         three + R"(, "normals": [{"x":0,"y":0,"z":1},{"x":0,"y":0,"z":1},{"x":0,"y":0,"z":1},{"x":0,"y":0,"z":1}])",
         "normals", "holds 4 entries"},
        {"NotFinite", R"("vertices": [{"x": 1e999, "y": 0, "z": 0}])", "vertices[0].x", "out of range"},
        {"ShortPose", three + R"(, "bindposes": [[1, 0, 0]])", "bindposes[0]", "16 numbers"},
        {"BoneWithoutPose", three + R"(, "boneWeights": [{"weight0": 1, "boneIndex0": 0}, {}, {}])",
         "boneWeights[0].boneIndex0", "has no bind pose"},
    };
    for (const Case& c : cases) {
        const std::string path = std::string("Meshes/") + c.name;
        // The bodies hold only the fields; the type entry and the closing brace are added here.
        Write(path, std::string(R"({"$type": "Mesh", )") + c.body + "}");
        ExpectRefused(path, c.field, c.problem);
        // Nothing of it stays behind.
        EXPECT_EQ(Resources::CachedCount(), 0u) << c.name;
    }
}

TEST_F(MeshTest, ChannelsReadIntoTheCallersListWithoutGrowingIt) {
    auto mesh = Quad();
    std::vector<Vector3> out;
    out.reserve(16);
    // The buffer's address is remembered so that it can be compared after the read. Four vertices
    // fit in the 16 reserved places, so an unchanged address shows that the list was filled
    // without allocating.
    const Vector3* room = out.data();
    mesh->GetVertices(out);
    EXPECT_EQ(out, kQuad);
    EXPECT_EQ(out.data(), room);
    std::vector<int> indices;
    mesh->GetIndices(indices, 0);
    EXPECT_THAT(indices, ElementsAre(0, 1, 2, 0, 2, 3));
    // A sub-mesh that does not exist empties the list, so the caller is not left with the six
    // indices of the read before.
    mesh->GetIndices(indices, 5);
    EXPECT_TRUE(indices.empty());
}

TEST_F(MeshTest, WritesThatWouldBreakTheMeshAreRefusedAndChangeNothing) {
    auto mesh = Quad();
    LogCapture log;
    // Three entries for four vertices: a channel must be empty or match the vertex count.
    const std::vector<Vector2> three(3);
    mesh->SetUVs(0, three);
    EXPECT_TRUE(mesh->UVs(0).empty());
    // Four entries would fit, so here it is the channel number that is refused.
    mesh->SetUVs(3, std::vector<Vector2>(4));
    // The four vertices are numbered 0 to 3, so index 4 is the first one outside.
    const std::vector<int> outside = {0, 1, 4};
    mesh->SetTriangles(outside, 0);
    const std::vector<int> partial = {0, 1};
    mesh->SetTriangles(partial, 0);
    mesh->SetTriangles(std::vector<int>{0, 1, 2}, 1);
    EXPECT_THAT(mesh->Indices(0), ElementsAre(0, 1, 2, 0, 2, 3));
    // Fewer vertices than the triangles use.
    mesh->SetVertices(std::vector<Vector3>(3));
    // Shrinking to three vertices would leave index 3 of the second triangle pointing at nothing,
    // so the old four stay.
    EXPECT_EQ(mesh->VertexCount(), 4);
    // One entry for each refused write: two for texture coordinates, three for triangles and one
    // for vertices. A write added to this test changes the number.
    EXPECT_EQ(log.Entries().size(), 6u);
}

TEST_F(MeshTest, NewVertexCountsResizeTheChannelsThatHoldEntries) {
    auto mesh = Quad();
    mesh->SetColors(std::vector<Color32>(4, Color32{1, 2, 3, 4}));
    mesh->SetTriangles(std::vector<int>{}, 0);
    // Going from four to six vertices keeps the four colours and fills the two new places with
    // zeros. A channel that was empty, such as the normals, stays empty.
    mesh->SetVertices(std::vector<Vector3>(6));
    ASSERT_EQ(mesh->Colors32().size(), 6u);
    EXPECT_EQ(mesh->Colors32()[3], (Color32{1, 2, 3, 4}));
    EXPECT_EQ(mesh->Colors32()[5], (Color32{0, 0, 0, 0}));
    EXPECT_TRUE(mesh->Normals().empty());
}

TEST_F(MeshTest, ClearEmptiesEverythingButTheNameAndTheDynamicFlag) {
    auto mesh = Quad();
    mesh->SetName("Quad");
    mesh->MarkDynamic();
    mesh->Clear();
    EXPECT_EQ(mesh->VertexCount(), 0);
    // The sub-meshes go too, so the count must be set again before new triangles are written.
    EXPECT_EQ(mesh->SubMeshCount(), 0);
    EXPECT_EQ(mesh->Name(), "Quad");
    EXPECT_TRUE(mesh->IsDynamic());
}

// Each of a vertex's four bones is read by its own index.
TEST(BoneWeightTest, EachSlotGivesItsOwnWeightAndBone) {
    // All eight values differ, so a slot that read its neighbour, or a weight taken for an index,
    // would show.
    const BoneWeight weight{0.1f, 0.2f, 0.3f, 0.4f, 5, 6, 7, 8};
    const float weights[] = {0.1f, 0.2f, 0.3f, 0.4f};
    const int bones[] = {5, 6, 7, 8};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(weight.Weight(i), weights[i]) << i;
        EXPECT_EQ(weight.BoneIndex(i), bones[i]) << i;
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
