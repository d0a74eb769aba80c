/*
 * Fills a frame with its light and, for a perspective view, with a sky of one dome and drifting
 * clouds. The meshes have their colours baked in; they are built for the first such frame and
 * reused while _dome is set. One matrix centres the unit dome on the camera and also carries the
 * clouds, whose places and sizes are therefore fractions of the sky's radius. The frame receives
 * the addresses of the mesh pointers, so this object has to outlive its use.
 */
#include "engine/render/environment.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/time.h"
#include "engine/render/model/buried_triangles.h"
#include "engine/render/model/shapes.h"
#include "engine/render/scatter.h"

namespace Engine {
namespace {

constexpr Appearance skyLook{.unlit = true, .hazy = false};

/// The upper half of a ball of radius 1, seen from the inside.
std::shared_ptr<const Mesh> MakeDome(Color horizon, Color zenith) {
    Outline profile;
    // The rings crowd towards the horizon, where the colour changes fastest.
    for (float degrees : {0, 3, 7, 12, 20, 32, 55, 90}) {
        const Vector2 point(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        profile.push_back({point, -point});
    }
    Mesh dome = Shapes::Lathe(profile, 0.02f);
    for (MeshVertex& vertex : dome.vertices) {
        const float height = std::max(vertex.position.y, 0.0f);
        // Height 0 has the horizon's colour, 0.2 is about half way, and the top comes 97 percent
        // of the way to the zenith's.
        vertex.color = ToColor32(Lerp(horizon, zenith, 1 - std::exp(-3.6f * height)));
    }
    return std::make_shared<const Mesh>(std::move(dome));
}

/// A row of puffs, about 2 long, on a flat base.
std::shared_ptr<const Mesh> MakeCloud(int seed, Color horizon) {
    Scatter scatter(seed);
    Mesh cloud;
    std::vector<ConvexSolid> solids;
    const int puffs = 4 + seed % 3;
    for (int i = 0; i < puffs; ++i) {
        const float along = Lerp(-1, 1, (i + 0.5f) / puffs);
        // Middle puffs are larger: before the random factor, the four of seed 0 get about 0.57,
        // 1.0, 1.0 and 0.57.
        const float size = (1.05f - 0.85f * along * along) * scatter.Between(0.75f, 1.1f);
        Mesh puff = Shapes::Ellipsoid({size, size * 0.9f, size * 0.6f}, 0.005f);
        for (MeshVertex& vertex : puff.vertices) {
            // Dividing by the size cancels it, so large and small puffs reach equally far down and
            // share a base.
            if (vertex.position.y < 0) vertex.position.y *= 0.22f / size;
            vertex.position += Vector3(along * 0.95f, 0, 0);
        }
        solids.emplace_back(puff);
        cloud.Append(puff);
    }
    RemoveBuriedTriangles(cloud, solids);

    const Color underside = horizon * Color{1.02f, 0.95f, 0.99f};
    for (MeshVertex& vertex : cloud.vertices) {
        const float lit = 0.5f + vertex.position.y * 2.2f + vertex.normal.y * 0.3f;
        vertex.color = ToColor32(Lerp(underside, Colors::White, lit));
    }
    cloud.Compact();
    return std::make_shared<const Mesh>(std::move(cloud));
}

} // namespace

void Environment::Submit(FrameContents& frame) {
    frame.lighting = {sunDirection, sunColor,    fillColor,
                      skyLight,     groundLight, horizonColor.WithAlpha(haze),
                      hazeStart,    hazeEnd};
    // An orthographic view gets the light but no sky, and its background is left alone.
    if (frame.view.IsOrthographic()) return;
    frame.background = horizonColor; // The sky below the horizon.
    if (!_dome) {
        _dome = MakeDome(horizonColor, zenithColor);
        for (int i = 0; i < std::ssize(_clouds); ++i) _clouds[i] = MakeCloud(i, horizonColor);
    }

    // The sky travels with the camera, just inside its far plane.
    const Matrix4 skyToWorld = glm::scale(glm::translate(Matrix4(1), frame.view.Position()),
                                          Vector3(frame.view.Reach() * 0.97f));
    frame.meshes.push_back({.mesh = &_dome,
                            .stage = MeshStage::Backdrop,
                            .toWorld = skyToWorld,
                            .appearance = skyLook});
    SubmitClouds(frame, skyToWorld);
}

void Environment::SubmitClouds(FrameContents& frame, const Matrix4& skyToWorld) const {
    constexpr int mostClouds = 200;
    const int count = std::min(cloudCount, mostClouds);
    // The fixed seed deals each cloud the same numbers in every frame, so it keeps its height,
    // size and pace.
    Scatter scatter(7);
    for (int i = 0; i < count; ++i) {
        // Most hang low, where a camera that looks down at the garden still sees them.
        const float rise = i % 3 == 0 ? scatter.Between(13, 30) : scatter.Between(3, 10);
        const float size = (0.045f + rise * 0.003f) * scatter.Between(0.8f, 1.3f);
        const double drift = Time::Now() * cloudSpeed * scatter.Between(0.7f, 1.3f);
        // Spaces the clouds round the sky: of 12, the fourth starts at 90 degrees plus its random
        // share.
        const float heading = std::fmod(360 * (i + scatter.Next() * 0.6) / count + drift, 360);

        const Matrix4 facing = skyToWorld * glm::mat4_cast(Euler({-rise, heading, 0}));
        // Moved before it is scaled, so the size does not alter the distance. At 30 degrees up
        // that is 0.78 of the sky's radius, inside the dome.
        const Matrix4 toWorld = glm::scale(
            glm::translate(facing, WorldForward * (0.9f - rise * 0.004f)), Vector3(size));
        // Skipping has to come after the cloud's last draw from scatter, or the later clouds would
        // change places whenever one left the view.
        if (!frame.view.Sees(toWorld[3], glm::length(toWorld[0]) * 1.3f)) continue;
        frame.meshes.push_back({.mesh = &_clouds[i % _clouds.size()],
                                .distance = frame.view.Reach(),
                                .toWorld = toWorld,
                                .appearance = skyLook});
    }
}

} // namespace Engine
