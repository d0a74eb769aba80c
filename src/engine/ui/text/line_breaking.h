#pragma once

#include <span>
#include <vector>

#include "engine/ui/text/shaped_text.h"

namespace Engine {

struct TextLine {
    std::size_t begin = 0, end = 0; ///< Its clusters, without the spaces that it was wrapped at.
    float width = 0;
    float fontSize = 0;      ///< The largest on the line.
    bool splitsWord = false; ///< It ends inside a word too long for any line.
};

/// Breaks at line feeds and, to stay within `maxWidth`, at spaces, after hyphens and between
/// ideographs. Every line but an empty one holds a cluster, however narrow the width.
std::vector<TextLine> BreakLines(std::span<const TextCluster> clusters, float fontSize,
                                 float maxWidth);

} // namespace Engine
