/*
 * Reads a recipe and its instruments from JSON and checks them before anything is played.
 * ReadRecipe takes the top-level members, then ReadLayer resolves each layer's instrument and
 * hands its score to ParseScore. The from_json overloads are called by the JSON library as values
 * are converted, nested ones included. Members left out keep the defaults of their struct, unknown
 * ones are refused, and mistakes end in an exception.
 */
#include "recipe.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Synth {
namespace {

using Json = nlohmann::json;

/// Reads the members of an object by name and refuses those that nobody asked for.
class Members {
public:
    // Works on a copy, since reading removes members from it. Throws if the JSON is not an object.
    explicit Members(const Json& object) : _unread(object.get<Json::object_t>()) {}

    template <class T>
    Members& Read(const std::string& name, T& value) {
        // An absent member leaves the value as it was, which is how defaults survive.
        if (const auto member = _unread.extract(name)) member.mapped().get_to(value);
        return *this;
    }

    // Must come after the last Read: whatever is left then is a misspelt or misplaced name.
    void Finish() const {
        if (_unread.empty()) return;
        throw std::runtime_error("unknown member '" + _unread.begin()->first + "'");
    }

private:
    Json::object_t _unread;
};

Json ReadJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return Json::parse(stream);
}

void Require(bool condition, const char* message) {
    if (!condition) throw std::runtime_error(message);
}

} // namespace

// The JSON library finds these by their name and the namespace of their argument.
// NOLINTBEGIN(readability-identifier-naming)

static void from_json(const Json& json, Curve& curve) {
    if (json.is_number()) {
        curve = json.get<double>();
    } else {
        json.get_to(curve.points);
    }
    // Curve::At falls back on the first or last point, so there must be one.
    Require(!curve.points.empty(), "a curve needs a point");
}

static void from_json(const Json& json, Partial& partial) {
    // A partial is a list in the order ratio, gain, decay; a shorter list throws.
    partial = {.ratio = json.at(0), .gain = json.at(1), .decay = json.at(2)};
    Require(partial.decay > 0, "a partial's decay must be positive");
}

static void from_json(const Json& json, Formant& formant) {
    Members(json)
        .Read("hertz", formant.hertz)
        .Read("q", formant.q)
        .Read("gain", formant.gain)
        .Finish();
    Require(formant.q > 0, "a formant's q must be positive");
}

static void from_json(const Json& json, Wobble& wobble) {
    Members(json).Read("rate", wobble.rate).Read("depth", wobble.depth).Finish();
}

static void from_json(const Json& json, Instrument& instrument) {
    Members(json)
        .Read("attack", instrument.attack)
        .Read("release", instrument.release)
        .Read("level", instrument.level)
        .Read("bend", instrument.bend)
        .Read("vibrato", instrument.vibrato)
        .Read("tremolo", instrument.tremolo)
        .Read("jitter", instrument.jitter)
        .Read("partials", instrument.partials)
        .Read("q", instrument.q)
        .Read("formants", instrument.formants)
        .Read("tilt", instrument.tilt)
        .Read("breath", instrument.breath)
        .Read("rasp", instrument.rasp)
        .Finish();
    // Envelope divides by attack and release, so zero won't do.
    Require(instrument.attack > 0 && instrument.release > 0 && instrument.q > 0,
            "attack, release and q must be positive");

    using enum Instrument::Source;
    // The source has no member of its own but follows from what is given: partials win over
    // formants, and with neither the instrument is noise.
    instrument.source = json.contains("partials")   ? Partials
                        : json.contains("formants") ? Throat
                                                    : Noise;
}

// NOLINTEND(readability-identifier-naming)

/// A score is one text, or a list of lines.
static std::string JoinLines(const Json& score) {
    std::string text;
    // Iterating over a single JSON text yields that text once, so both forms pass through here.
    // The added space keeps the last word of a line apart from the first of the next.
    for (const Json& line : score) text += line.get<std::string>() + " ";
    return text;
}

static Layer ReadLayer(const Json& json, const std::filesystem::path& instrumentsFile,
                       int beatsPerBar) {
    Layer layer;
    Json instrument;
    Json score;
    Members(json)
        .Read("instrument", instrument)
        .Read("score", score)
        .Read("gain", layer.gain)
        .Read("pan", layer.pan)
        .Read("strum", layer.strum)
        .Finish();
    // A strum below zero could move a chord's later notes to before the clip's start.
    Require(layer.strum >= 0, "strum must not be negative");
    // A text names an entry of the instruments file, and an unknown name throws; an object is the
    // instrument itself.
    if (instrument.is_string())
        instrument = ReadJson(instrumentsFile).at(instrument.get<std::string>());
    instrument.get_to(layer.instrument);
    layer.score = ParseScore(JoinLines(score), beatsPerBar);
    return layer;
}

Recipe ReadRecipe(const std::filesystem::path& file, const std::filesystem::path& instrumentsFile) {
    Recipe recipe;
    // Read but not used: it lets a recipe carry a description without Finish refusing it.
    std::string about;
    int beatsPerBar = 4;
    Json layers;
    Members(ReadJson(file))
        .Read("about", about)
        .Read("tempo", recipe.tempo)
        .Read("beatsPerBar", beatsPerBar)
        .Read("swing", recipe.swing)
        .Read("loop", recipe.loop)
        .Read("stereo", recipe.stereo)
        .Read("reverb", recipe.reverb)
        .Read("reverbSeconds", recipe.reverbSeconds)
        .Read("loudness", recipe.loudness)
        .Read("layers", layers)
        .Finish();
    // Tempo and reverbSeconds are divisors later on, and bar lines are checked against
    // beatsPerBar.
    Require(recipe.tempo > 0 && beatsPerBar > 0 && recipe.reverbSeconds > 0,
            "tempo, beatsPerBar and reverbSeconds must be positive");
    // At 0.5 the half beat would land on the next whole one, so a note between them would have no
    // length; above that, time would run backwards.
    Require(recipe.swing >= 0 && recipe.swing < 0.5, "swing must be from 0 to below 0.5");

    for (const Json& layer : layers) {
        recipe.layers.push_back(ReadLayer(layer, instrumentsFile, beatsPerBar));
    }
    return recipe;
}

} // namespace Synth
