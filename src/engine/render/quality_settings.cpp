/*
 * Keeps the chosen level as an index into a fixed table, Medium at first. SetQualityLevel clamps
 * it, which is why Current can index without a check.
 */
#include "engine/render/quality_settings.h"

#include <algorithm>

#include "engine/core/statics.h"

namespace Engine {
namespace {

constexpr QualityLevel levels[] = {{"Low", 1, 1.6f}, {"Medium", 4, 1.0f}, {"High", 4, 0.35f}};

struct State {
    int level = 1;
};

} // namespace

std::vector<std::string_view> QualitySettings::Names() {
    std::vector<std::string_view> names;
    for (const QualityLevel& level : levels) names.push_back(level.name);
    return names;
}

int QualitySettings::GetQualityLevel() {
    return Static<State>().level;
}

void QualitySettings::SetQualityLevel(int level) {
    // With three levels, 7 becomes 2 and -1 becomes 0.
    Static<State>().level = std::clamp<int>(level, 0, std::size(levels) - 1);
}

const QualityLevel& QualitySettings::Current() {
    return levels[GetQualityLevel()];
}

} // namespace Engine
