#pragma once

#include <functional>
#include <string>

#include "engine/core/json.h"
#include "engine/render/model/model_part.h"

namespace Engine {

/// Gives the JSON of an included model by its resource path, or throws.
using ModelSource = std::function<Json(const std::string& path)>;

/// Reads and checks a whole model. Throws `JsonError`, naming the field.
ModelPart ReadModel(const Json& json, const ModelSource& source);

} // namespace Engine
