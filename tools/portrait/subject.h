#pragma once

#include <string>
#include <vector>

#include "engine/render/frame_contents.h"
#include "engine/render/model.h"

namespace Portrait {

/// One model in its place.
struct Figure {
    Engine::Ref<Engine::Model> model;
    Engine::Matrix4 toWorld{1};
    Engine::Appearance look;
};

using Subject = std::vector<Figure>;

/// A model, or the models that a template shows before any of its scripts has run. Throws when
/// there is nothing to show.
Subject LoadSubject(const std::string& path);

/// The triangles that the game draws for it on a screen 720 pixels high.
std::size_t TrianglesAt(const Subject& subject, float distance);

/// The length in the world that a pixel of that screen covers.
float GamePixelSizeAt(float distance);

} // namespace Portrait
