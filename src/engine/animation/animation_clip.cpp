/*
 * Reads a clip from JSON into plain records, then checks them and builds the curves, so bad keys
 * are reported at loading and not during play.
 */
#include "engine/animation/animation_clip.h"

namespace Engine {
namespace {

struct TrackSource {
    std::string target;
    bool linear = false;
    std::vector<Vector4> position, rotation, scale;
    RECORD_FIELDS(target, linear, position, rotation, scale);
};

struct ClipSource {
    float length = 1;
    bool loop = false;
    std::vector<TrackSource> tracks;
    RECORD_FIELDS(length, loop, tracks);
};

AnimationTrack MakeTrack(const TrackSource& source, Curve::Style style) {
    try {
        return {source.target, Curve(source.position, style), Curve(source.rotation, style),
                Curve(source.scale, style)};
    } catch (const std::invalid_argument& error) {
        // The curve knows only that its keys are bad; the target and the list are added here to
        // show where.
        throw JsonError(error.what()).Within(source.target).Within("tracks");
    }
}

} // namespace

void AnimationTrack::Sample(float time, LocalPose& offset) const {
    // A part without keys keeps what the caller put there, which for a `Rig` is no offset at all.
    if (!position.IsEmpty()) offset.position = position.At(time);
    if (!rotation.IsEmpty()) offset.rotation = Euler(rotation.At(time));
    if (!scale.IsEmpty()) offset.scale = scale.At(time);
}

void AnimationClip::Read(const Json& json, const Reader& reader) {
    const auto source = FromJson<ClipSource>(json, reader);
    // Looping playback divides by the length, so 0 must not get through.
    if (!(source.length > 0)) throw JsonError("must be above 0").Within("length");
    length = source.length;
    loop = source.loop;
    for (const TrackSource& track : source.tracks) {
        tracks.push_back(MakeTrack(track, {length, loop, track.linear}));
    }
}

} // namespace Engine
