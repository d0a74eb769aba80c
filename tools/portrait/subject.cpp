/*
 * Loads what a resource path names as a list of figures, and works out the detail the game would
 * show. LoadSubject looks at the JSON to tell a template from a model: a model becomes one figure
 * with the identity matrix, while FiguresOf instantiates a template and collects its enabled
 * renderers that have a model. TrianglesAt picks meshes by the pixel size that GamePixelSizeAt
 * gives for a distance.
 */
#include "subject.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"

namespace Portrait {

using namespace Engine;

namespace {

bool IsTemplate(const Json& json) {
    return json.Find("components") || json.Find("children") || json.Find("template");
}

Subject FiguresOf(const Template& source) {
    // Under an inactive object nothing wakes, so scripts need none of the game's services.
    const Ref<GameObject> stage = GameObject::Create("Stage");
    stage->SetActive(false);
    const Ref<GameObject> root = Instantiate(source, stage->GetTransform());

    Subject subject;
    for (const Ref<MeshRenderer>& renderer : root->GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->model) continue;
        subject.push_back({renderer->model, renderer->GetTransform().LocalToWorld(),
                           renderer->CurrentAppearance()});
    }
    return subject;
}

} // namespace

Subject LoadSubject(const std::string& path) {
    const Ref<TextAsset> file = Resources::Load<TextAsset>(path);
    if (!file) throw std::runtime_error(path + " is not among the assets");

    Json json;
    Within(path, [&] { json = Json::Parse(file->text); });
    Subject subject;
    if (!IsTemplate(json)) {
        if (const Ref<Model> model = Resources::Load<Model>(path)) subject.push_back({model});
    } else if (const Ref<Template> source = Resources::Load<Template>(path)) {
        subject = FiguresOf(*source);
    }
    // Catches both a resource that did not load and a template without a renderer to show, so
    // callers can count on at least one figure.
    if (subject.empty()) throw std::runtime_error(path + " has nothing to show");
    return subject;
}

std::size_t TrianglesAt(const Subject& subject, float distance) {
    std::size_t count = 0;
    for (const Figure& figure : subject) {
        // The second column is where the up axis ends up, so its length is the scale along it. At
        // a scale of 2 a pixel covers half as much in the model's own units.
        const float scale = glm::length(figure.toWorld[1]);
        const ModelMeshes& meshes = figure.model->MeshesWithin(GamePixelSizeAt(distance) / scale);
        for (const auto& mesh : {meshes.solid, meshes.shadow, meshes.sheer}) {
            count += mesh ? mesh->TriangleCount() : 0;
        }
    }
    return count;
}

float GamePixelSizeAt(float distance) {
    // Half of a 60 degree view over half of 720 pixels: at a distance of 12 a pixel covers about
    // 0.019.
    return distance * std::tan(glm::radians(30.0f)) / 360;
}

} // namespace Portrait
