/*
 * Checks the keys, closes a loop with a copy of the first key, and then gives the keys slopes for
 * a cubic curve. The closing key must come before the slopes, which are worked out across it. The
 * outer keys of a curve that ends stay level.
 */
#include "engine/animation/curve.h"

#include <stdexcept>

namespace Engine {
namespace {

/// The harmonic mean of the slopes on either side of a key, and level at a peak. No steeper slope
/// keeps the curve from overshooting.
Vector3 SlopeBetween(Vector3 before, Vector3 after) {
    Vector3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // Slopes of 1 and 3 give 6 / 4 = 1.5; slopes of 2 and -1 leave 0.
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

} // namespace

Curve::Curve(std::span<const Vector4> keys, Style style) : _linear(style.linear) {
    for (const Vector4& key : keys) {
        const float time = key[0];
        // Times must strictly rise, since the slopes and `At` divide by the gaps between them.
        const bool inOrder = _keys.empty() ? time >= 0 : time > _keys.back().time;
        if (!inOrder || time > style.length) {
            throw std::invalid_argument("key times must rise from 0 to the clip's length");
        }
        _keys.push_back({time, {key[1], key[2], key[3]}});
    }
    if (_keys.size() < 2) return;
    if (style.loop) CloseLoop(style.length);
    FindSlopes(style.loop);
}

/// Repeats the first key one turn later, so that the keys span exactly one turn.
void Curve::CloseLoop(float length) {
    _period = length;
    // In a loop of 2 seconds, a first key at 0.5 is repeated at 2.5. A key already at 2 matches
    // the copy of one at 0 and is kept instead.
    const Key again{_keys.front().time + length, _keys.front().value};
    if (again.time > _keys.back().time) _keys.push_back(again);
}

void Curve::FindSlopes(bool loop) {
    const auto slopeAfter = [this](size_t i) {
        return (_keys[i + 1].value - _keys[i].value) / (_keys[i + 1].time - _keys[i].time);
    };
    const size_t last = _keys.size() - 1;
    for (size_t i = 1; i < last; ++i)
        _keys[i].slope = SlopeBetween(slopeAfter(i - 1), slopeAfter(i));
    if (loop)
        _keys[0].slope = _keys[last].slope = SlopeBetween(slopeAfter(last - 1), slopeAfter(0));
}

Vector3 Curve::At(float time) const {
    // In that loop, 0.2 becomes 2.2, between the last key and the copy. Without a loop the period
    // is 0 and nothing changes.
    if (time < _keys.front().time) time += _period;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // The time now lies strictly between the outer keys, so the search starts past none and stops
    // before the end.
    const Key* to = _keys.data();
    while (to->time <= time) ++to;
    const Key* from = to - 1;
    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    if (_linear) return glm::mix(from->value, to->value, t);

    const float u = 1 - t;
    // The slope part is 0 at both keys, so the curve meets their values; `span` turns slopes per
    // second into a change over this stretch.
    return glm::mix(from->value, to->value, t * t * (3 - 2 * t)) +
           (from->slope * u - to->slope * t) * (t * u * span);
}

} // namespace Engine
