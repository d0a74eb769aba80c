/*
 * Builds meshes from model JSON and judges them by volume, coloured area, bounds and triangle
 * count instead of by their vertices. Build parses a model straight from text, and Sum goes over
 * the triangles for both Volume and AreaOfColor. The ModelFiles tests write assets and load them
 * through Resources, because includes and error messages depend on files.
 */
#include "engine/render/model.h"

#include <numbers>

#include "engine/render/model/model_reader.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// A smaller tolerance gives a finer mesh. The solid mesh is copied out, as the result of
// BuildMeshes lasts only for this statement.
Mesh Build(std::string_view json, float tolerance = 0.001f) {
    return *BuildMeshes(ReadModel(Json::Parse(json), {}), tolerance).solid;
}

/// Sums `measure(first corner, face)` over the triangles; a face's length is its area.
template <class Measure>
auto Sum(const Mesh& mesh, Measure measure) {
    // The total has whatever type `measure` returns and starts at zero.
    decltype(measure(MeshVertex(), Vector3())) sum{};
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The vertex lookup is checked, so an index past the end throws instead of reading stray
        // memory.
        auto corner = [&](int n) { return mesh.vertices.at(mesh.indices[i + n]); };
        const Vector3 a = corner(0).position, b = corner(1).position, c = corner(2).position;
        // The cross product is twice the triangle's area and points to the side from which its
        // corners run in order; halving it leaves the area as its length.
        sum += measure(corner(0), glm::cross(b - a, c - a) / 2.0f);
    }
    return sum;
}

/// Measured from well off the centre, so that a hole or a triangle inside out spoils it.
float Volume(const Mesh& mesh) {
    // Each triangle forms a pyramid with the fixed point, of signed volume dot(corner - point,
    // face) / 3. On a closed mesh the parts outside cancel, wherever the point is. For a unit cube
    // seen from its centre this is 6 * (0.5 * 1 / 3) = 1.
    return Sum(mesh, [](const MeshVertex& corner, Vector3 face) {
        return glm::dot(corner.position - Vector3(5, 7, -3), face) / 3;
    });
}

// The first corner's colour stands for the whole triangle, which relies on colours changing only
// between triangles. The match is exact, so a blended shade counts for neither side.
float AreaOfColor(const Mesh& mesh, Color32 color) {
    return Sum(mesh, [&](const MeshVertex& corner, Vector3 face) {
        return corner.color == color ? glm::length(face) : 0;
    });
}

TEST(ModelShapes, AreClosedFaceOutwardAndHaveTheirTrueVolume) {
    // Capsule: a cylinder of 2 * pi plus a ball of 4 * pi / 3. The limb's small end lies wholly
    // inside its ball of radius 1, so only that ball counts. A rounding of 9 is held to half the
    // box, which becomes a ball. The half torus gains two half balls of radius 0.5, together pi /
    // 6. The last box appears 2 * 3 * 2 = 12 times. A negative scale must not turn the box inside
    // out, or its volume would be -6.
    const std::pair<const char*, float> cases[] = {
        {R"({"shape": "Sphere", "size": [2, 1, 3]})", pi},
        {R"({"shape": "Egg", "size": 2, "taper": 0.5})", 4 * pi / 3 * 1.05f},
        {R"({"shape": "Box", "size": [1, 2, 3], "scale": [-1, 1, 1]})", 6},
        {R"({"shape": "Box", "size": 2, "rounding": 9})", 4 * pi / 3},
        {R"({"shape": "Capsule", "radius": 1, "height": 4})", 10 * pi / 3},
        {R"({"shape": "Limb", "to": [0.1, 0, 0], "radius": 0.2, "endRadius": 1})", 4 * pi / 3},
        {R"({"shape": "Cylinder", "radius": 1, "height": 2, "rounding": 0.02})", 2 * pi},
        {R"({"shape": "Cone", "radius": 1, "height": 3})", pi},
        {R"({"shape": "Cone", "radius": 1, "height": 3, "rounding": 0.02})", pi},
        {R"({"shape": "Torus", "radius": 2, "tubeRadius": 0.5})", pi * pi},
        {R"({"shape": "Torus", "radius": 2, "tubeRadius": 0.5, "degrees": 180})",
         pi * pi / 2 + pi / 6},
        {R"({"shape": "Lathe", "points": [[0, 1], [1, 1], [1, 0], [0, 0]]})", pi},
        {R"({"shape": "Tube", "points": [[0, 0, 0, 1], [0, 1, 0, 1], [0, 2, 0, 1]]})", 10 * pi / 3},
        {R"({"shape": "Extrusion", "depth": 2, "rounding": 0.02,
             "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]})",
         6},
        {R"({"shape": "Box", "size": 1, "position": [2, 0, 0], "mirror": true,
             "repeat": {"count": 3, "offset": [0, 2, 0]}, "at": [[0, 0, 0], [0, 0, 5]]})",
         12},
    };
    for (const auto& [json, volume] : cases) {
        SCOPED_TRACE(json);
        const Mesh mesh = Build(json);
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.015f);
        for (const MeshVertex& v : mesh.vertices) ASSERT_NEAR(glm::length(v.normal), 1, 1e-3);

        // A coarse mesh may be up to 35% off in volume, but it must still be closed enough to have
        // one and may not use more triangles.
        const Mesh coarse = Build(json, 0.06f);
        EXPECT_NEAR(Volume(coarse), volume, volume * 0.35f);
        EXPECT_LE(coarse.TriangleCount(), mesh.TriangleCount());
    }
}

TEST(ModelPaint, CoversTheRightAreaAndLeavesTheSurfaceWhole) {
    // On a box of side 2, Half covers the top, 4, and the upper 0.5 of four sides, another 4. Each
    // stripe takes a quarter of its 2/3 share of the height, so three make 0.5, times the girth of
    // 8. The spot has radius 0.2 and is mirrored: 2 * 0.04 * pi.
    const std::pair<const char*, float> cases[] = {
        {R"("kind": "Half", "position": [0, 0.5, 0])", 8},
        {R"("kind": "Stripes", "from": [0, -1, 0], "to": [0, 1, 0], "count": 3, "width": 0.25)", 4},
        // These lie within one triangle, touching none of its edges.
        {R"("kind": "Spot", "position": [0.5, 0, 1], "size": 0.4, "mirror": true)", 0.08f * pi},
        {R"("kind": "Box", "position": [0.5, 0, 1], "size": 0.3)", 0.09f},
    };
    for (const auto& [paint, area] : cases) {
        SCOPED_TRACE(paint);
        const Mesh mesh = Build(fmt::format(
            R"({{"shape": "Box", "size": 2, "paint": [{{"color": "#ff0000", {}}}]}})", paint));
        EXPECT_NEAR(AreaOfColor(mesh, {255, 0, 0}), area, area * 0.04f);
        // Red and white together must make up the whole surface of 6 * 4 = 24, so that cutting in
        // the paint neither loses nor doubles area.
        EXPECT_NEAR(AreaOfColor(mesh, {255, 255, 255}), 24 - area, 0.02f);
        EXPECT_NEAR(Volume(mesh), 8, 0.01f);
        // The limit keeps paint from splitting the mesh far more finely than its outline needs.
        EXPECT_LT(mesh.TriangleCount(), 500);
    }
}

TEST(ModelParts, StickToEarlierPartsAndLoseWhatIsBuried) {
    // The long side of the second box is turned outward and its middle sits on the face at x = 1,
    // so it reaches 1 + 0.5 = 1.5, and its mirror image does so on the other side. The ball is
    // wholly inside the first box, so none of its red surface may remain.
    const Mesh mesh = Build(R"({"parts": [
        {"shape": "Box", "size": 2},
        {"shape": "Box", "size": [0.2, 0.2, 1], "on": [5, 0.5, 0], "mirror": true},
        {"shape": "Sphere", "size": 1, "color": "#ff0000"}]})",
                            0.01f);
    EXPECT_TRUE(Approximately(mesh.GetBounds().extents, {1.5f, 1, 1}));
    EXPECT_EQ(AreaOfColor(mesh, {255, 0, 0}), 0);
}

class ModelFiles : public EngineTest {};

TEST_F(ModelFiles, AnIncludeIsRecolouredByItsUserAndLendsItsOtherColours) {
    WriteAsset("Brick.json", R"({"shape": "Box", "size": 1, "color": "clay",
                                 "colors": {"clay": "#ff0000", "moss": "#00ff00"}})");
    // The first brick keeps its own clay: red, area 6. The second has clay replaced by blue, and
    // paints half its surface with moss, a colour defined only in the included file, which leaves
    // 3 blue and 3 green.
    WriteAsset("Wall.json", R"({"parts": [
        {"include": "Brick", "position": [3, 0, 0]},
        {"include": "Brick", "colors": {"clay": "#0000ff"}, "paint": [{"kind": "Half", "color": "moss"}]}]})");
    const Mesh& mesh = *Resources::Load<Model>("Wall")->MeshesWithin(0.01f).solid;
    EXPECT_FLOAT_EQ(AreaOfColor(mesh, {255, 0, 0}), 6);
    EXPECT_FLOAT_EQ(AreaOfColor(mesh, {0, 0, 255}), 3);
    EXPECT_FLOAT_EQ(AreaOfColor(mesh, {0, 255, 0}), 3);
}

TEST_F(ModelFiles, AMistakeNamesItsFileAndField) {
    // Each text becomes the only part of a file, hence parts[0]. Missing, unknown and unsuitable
    // fields are all named. `on` fails because no earlier part exists to sit on, and the nested
    // repeats because 999 * 999 is nearly a million copies.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shape": "Blob"})", "parts[0].shape"},
        {R"({"size": 1})", "parts[0].size"},
        {R"({"shape": "Sphere"})", "parts[0].size"},
        {R"({"shape": "Sphere", "size": 1, "radius": 1})", "parts[0].radius"},
        {R"({"shape": "Sphere", "size": 1, "color": "fur"})", "parts[0].color"},
        {R"({"shape": "Sphere", "size": 1, "on": [0, 0, 1]})", "parts[0].on"},
        {R"({"shape": "Sphere", "size": 1, "scale": [1, 0, 1]})", "parts[0].scale"},
        {R"({"shape": "Sphere", "size": 1, "paint": [{"kind": "Stripes", "color": "#000000"}]})",
         "parts[0].paint[0].to"},
        {R"({"shape": "Extrusion", "depth": 1, "points": [[0, 0], [0, 0], [1, 1]]})",
         "parts[0].points"},
        {R"({"repeat": {"count": 999}, "parts": [{"shape": "Box", "size": 1, "repeat": {"count": 999}}]})",
         "parts[0].parts[0]"},
        {R"({"include": "Absent"})", "parts[0].include(Absent)"},
        {R"({"include": "Loop"})", "parts[0].include(Loop)"},
    };
    // This file includes itself, which must end in an error rather than in endless loading.
    WriteAsset("Loop.json", R"({"include": "Loop"})");
    for (int i = 0; const auto& [part, field] : cases) {
        const std::string path = fmt::format("Bad{}", i++);
        WriteAsset(path + ".json", fmt::format(R"({{"parts": [{}]}})", part));
        // A mistake leaves an empty Ref, and the error gives the file and then the path to the
        // field within it.
        EXPECT_FALSE(Resources::Load<Model>(path)) << part;
        ExpectError(fmt::format("{}.json: {}", path, field));
    }
}

TEST_F(ModelFiles, EveryShippedModelLoadsAndHasSomethingToShow) {
    for (const Ref<Model>& model : Resources::LoadAll<Model>("Models")) {
        EXPECT_GT(glm::length(model->GetBounds().extents), 0) << model->Path();
    }
}

} // namespace
} // namespace Engine
