/*
 * Draws a subject so that it fills a square picture, and lays pictures out on a sheet.
 * TakePortrait merges the subject's meshes into one silhouette, fits the view to its vertices,
 * then submits the figures themselves and captures the frame. The silhouette is only for measuring
 * and is not drawn. ContactSheet needs at least one picture, as it takes the size of all from the
 * first.
 */
#include "studio.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Portrait {

using namespace Engine;

namespace {

constexpr int supersampling = 2;
/// The camera's distance in radii of the subject: far enough not to distort it.
constexpr float standOff = 4.5f;

Mesh Silhouette(const Subject& subject) {
    Mesh all;
    for (const Figure& figure : subject) {
        const float size = glm::length(figure.model->GetBounds().extents);
        // The permitted coarseness follows the model's own size, so small and large models are
        // measured equally well.
        const ModelMeshes& meshes = figure.model->MeshesWithin(size / 100);
        for (const auto& mesh :
             {meshes.solid, meshes.sheer, meshes.solid ? nullptr : meshes.shadow}) {
            if (!mesh) continue;
            // A copy, because Apply moves the vertices and the model's own mesh must stay where it
            // is.
            Mesh placed = *mesh;
            placed.Apply(figure.toWorld);
            all.Append(placed);
        }
    }
    // ViewOf relies on at least one vertex; without any, its min and max would stay crossed.
    if (all.IsEmpty()) throw std::runtime_error("the subject is too small to be seen");
    return all;
}

View ViewOf(const Mesh& silhouette, const Pose& pose, Quaternion rotation) {
    const Bounds bounds = silhouette.GetBounds();
    const float radius = glm::length(bounds.extents);
    const Vector3 eye = bounds.center - rotation * WorldForward * radius * standOff;

    // The window is fitted on the near plane, which is one radius from the eye.
    Vector2 min(radius), max(-radius);
    for (const MeshVertex& vertex : silhouette.vertices) {
        const Vector3 local = glm::inverse(rotation) * (vertex.position - eye);
        // Projects the vertex onto the near plane by similar triangles: with a radius of 2, an x
        // of 1 at a depth of 8 lands at 0.25. The eye is 4.5 radii from the centre, so the depth
        // stays well above zero.
        min = glm::min(min, Vector2(local) * radius / local.z);
        max = glm::max(max, Vector2(local) * radius / local.z);
    }
    // The longer side decides, since the picture is square. A margin of 0.05 divides by 0.9, so
    // the subject takes up 90 of 100 pixels.
    const float half = std::max(max.x - min.x, max.y - min.y) / 2 / (1 - 2 * pose.margin);
    Matrix4 projection = glm::frustum(-half, half, -half, half, radius, radius * standOff * 2);
    // Centres the fitted window after projection, where half a window is 1. If x runs from -1 to 3
    // and half is 2, the middle lies at 0.5 and is moved by -0.5.
    projection = glm::translate(Matrix4(1), Vector3(-(min + max) / 2.0f / half, 0)) * projection;
    return {eye, rotation, projection, float(pose.size)};
}

} // namespace

Texture TakePortrait(OffscreenRenderer& renderer, const Subject& subject, const Pose& pose) {
    const Mesh silhouette = Silhouette(subject);
    const Quaternion rotation = Euler({pose.pitch, 180 + pose.yaw, 0});

    FrameContents frame{.view = ViewOf(silhouette, pose, rotation),
                        .coarseness = 0.25f,
                        .background = pose.background};
    // The sun keeps its place over the camera's shoulder, so that every view is well lit.
    frame.lighting.sunDirection = AngleAxis(180 + pose.yaw, WorldUp) * Vector3(0.45f, -0.7f, 0.6f);
    if (pose.distance) {
        const float away = glm::distance(silhouette.GetBounds().center, frame.view.Position());
        // The camera stays where it is, so the detail is chosen by ratio: if a pixel covers 0.02
        // in the game and 0.005 here, the coarseness is 4.
        frame.coarseness = GamePixelSizeAt(*pose.distance) / frame.view.PixelSizeAt(away);
    }
    // Each figure is copied, so the glaze does not leak into the subject, which is drawn again for
    // the next yaw.
    for (Figure figure : subject) {
        figure.look.glaze = pose.glaze.value_or(figure.look.glaze);
        figure.model->Submit(frame, figure.toWorld, figure.look);
    }
    if (pose.background.a == 0) {
        std::erase_if(frame.meshes,
                      [](const MeshDraw& draw) { return draw.stage == MeshStage::Shadow; });
    }
    const int side = pose.size * supersampling;
    return renderer.Capture(frame, side, side).Shrunk(supersampling);
}

Texture ContactSheet(std::span<const Texture> pictures, int columns) {
    const int count = pictures.size(), size = pictures.front().Width();
    columns = std::min(columns, count);
    // Rounds up: 5 pictures in 4 columns need (5 + 3) / 4 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    Texture sheet(columns * size, rows * size);
    for (int i = 0; i < count; ++i) {
        // Here y counts up from the bottom, so the first row gets the highest y: with two rows of
        // 100 pixels, picture 0 goes to y = 100.
        sheet.Paste(pictures[i], i % columns * size, (rows - 1 - i / columns) * size);
    }
    return sheet;
}

} // namespace Portrait
