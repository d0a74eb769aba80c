/*
 * Turns a model's JSON into a checked tree of parts, working from the outermost part inwards. A
 * part or marking is read in two steps: its shape or kind is peeked at first, because that decides
 * which fields the full read accepts. The values are then checked, the copies expanded into
 * matrices, and the colour, gloss and glow settled from what the surrounding groups hand down. One
 * running total of solids covers the whole read, included models too, so a small file cannot
 * multiply into a huge model.
 */
#include "engine/render/model/model_reader.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/fields.h"
#include "engine/render/model/outline.h"

namespace Engine {
namespace {

// A field that the list for this shape or kind lacks is an error, so a misspelt or misplaced one
// does not go unnoticed.
constexpr Reader rules{.rejectsUnknown = true};
// `maxSolids` bounds both the placements of a single part or marking and the total for the whole
// model.
constexpr int maxDepth = 24, maxCount = 1000, maxSolids = 20000;
constexpr Color shadowColor{0.05f, 0.16f, 0.2f, 0.32f};

using Palette = std::map<std::string, Color>;

/// What a part takes over from the groups round it.
struct Inherited {
    Palette palette;
    Color color;
    float gloss = ModelPart().gloss, glow = 0;
    int depth = 0;
    // Once `Inherit` has run, this is the part's own copies times those of all the groups round
    // it. A double can hold the product of 24 levels with thousands of copies each, where an
    // integer would overflow.
    double copies = 1;
};

void Require(bool holds, std::string_view field, const std::string& problem) {
    if (!holds) throw JsonError(problem).Within(field);
}

void RequirePositive(std::string_view field, float value) {
    // A field left out keeps its default, and where that is zero it is caught here, hence "must be
    // given". NaN fails the comparisons too.
    Require(value > 0 && value < 1e5f, field, "must be given, above 0 and below 100000");
}

void RequirePositive(std::string_view field, Vector3 value) {
    for (int axis = 0; axis < 3; ++axis) RequirePositive(field, value[axis]);
}

void RequireCount(std::string_view field, int count, int most = maxCount) {
    Require(count >= 1 && count <= most, field, fmt::format("must be from 1 to {}", most));
}

/// Reads one member ahead of the rest, which depend on it.
template <class T>
T Peek(const Json& json, std::string_view name, T value = {}) {
    // The member stays in the JSON and is read again with the other fields. If it is absent, the
    // caller gets the default.
    if (const Json* member = json.Find(name)) {
        Within(name, [&] { Serializer<T>::Read(*member, value, rules); });
    }
    return value;
}

template <class Read>
void ForEachEntry(std::string_view name, const Json& list, Read read) {
    // A list that the file leaves out is null here and counts as empty.
    if (list.IsNull()) return;
    Within(name, [&] {
        for (std::size_t i = 0; i < list.AsArray().size(); ++i) {
            Within(fmt::format("[{}]", i), [&] { read(list.AsArray()[i]); });
        }
    });
}

Color ReadColor(std::string_view field, const Json& json, const Palette& palette) {
    Color color;
    Within(field, [&] {
        // A string that starts with "#" is parsed as a colour and never looked up, so a palette
        // name that starts so could not be used.
        if (!json.IsString() || json.AsString().starts_with('#')) {
            color = FromJson<Color>(json);
        } else if (palette.contains(json.AsString())) {
            color = palette.at(json.AsString());
        } else {
            throw JsonError(fmt::format("no colour is named \"{}\"", json.AsString()));
        }
    });
    return color;
}

// A short form of `Copies`: a row of `repeat.count` steps, laid out afresh from each point in
// `at`. Two points and a count of 3 give 6 placements. The mirror twin is only noted, not
// expanded.
struct CopyFields {
    struct Repeat {
        int count = 1;
        Vector3 offset, rotation;
        RECORD_FIELDS(count, offset, rotation);
    };

    Repeat repeat;
    std::vector<Vector3> at{Vector3(0)};
    bool mirror = false;
    RECORD_FIELDS(repeat, at, mirror);

    Copies Expand() const {
        // Must come before the product below, which a count of 0 would pass, leaving the part with
        // no placements.
        RequireCount("repeat.count", repeat.count);
        Require(!at.empty() && at.size() * repeat.count <= maxSolids, "at",
                "has too few or too many points");
        // The empty list replaces the default identity placement, which would otherwise stay as an
        // extra copy.
        Copies copies{{}, mirror};
        for (const Vector3& origin : at) {
            for (int i = 0; i < repeat.count; ++i) {
                // Step 0 sits unturned at the point itself. The turn applies before the move, so
                // each copy turns about its own origin and the row stays straight: an offset of
                // (2, 0, 0) puts three copies 0, 2 and 4 along x, whatever the rotation.
                copies.placements.push_back(
                    glm::translate(Matrix4(1), origin + repeat.offset * float(i)) *
                    glm::mat4_cast(Euler(repeat.rotation * float(i))));
            }
        }
        return copies;
    }
};

/// The fields that a marking of one kind may have.
struct PaintFields : ModelPaint {
    std::string name;
    // Kept as raw JSON, because it may be a palette name, which only `ReadColor` can resolve.
    Json colorName;
    CopyFields copyFields;

    // `kind` must be set before this runs. The copy fields join the same list, so in the JSON they
    // stand beside the others and not in an object of their own.
    void Fields(FieldList& fields) {
        fields.AddAll("name, kind, color", name, kind, colorName);
        copyFields.Fields(fields);
        switch (kind) {
            case PaintKind::Box: fields.Add("rounding", rounding); [[fallthrough]];
            case PaintKind::Spot:
                return fields.AddAll("position, rotation, size", position, rotation, size);
            case PaintKind::Half: return fields.AddAll("position, direction", position, direction);
            case PaintKind::Stripes:
                return fields.AddAll("from, to, count, width, wave, waves, zigzag", from, to, count,
                                     width, wave, waves, zigzag);
            case PaintKind::Spots:
                return fields.AddAll("count, seed, radius, position, size", count, seed, radius,
                                     position, size);
            case PaintKind::Patches:
                return fields.AddAll("count, seed, gap, position, size", count, seed, gap, position,
                                     size);
            case PaintKind::Gradient: return fields.AddAll("from, to", from, to);
        }
    }
};

void Check(const ModelPaint& paint) {
    const PaintKind kind = paint.kind;
    // These tests run for every kind, since a field that the kind lacks keeps its default, and the
    // defaults pass.
    RequireCount("count", paint.count, 200);
    RequireCount("waves", paint.waves, 200);
    Require(paint.width > 0 && paint.width <= 1, "width", "must be above 0 and at most 1");
    Require(Normalized(paint.direction) != Vector3(0), "direction", "must not be zero");
    // Spots and patches may go without a size, but one that is given must be positive. A spot or a
    // box without one is tested as zero and fails.
    if (paint.size || kind == PaintKind::Spot || kind == PaintKind::Box) {
        RequirePositive("size", paint.size.value_or(Vector3(0)));
    }
    if (kind == PaintKind::Stripes || kind == PaintKind::Gradient) {
        Require(Normalized(paint.to - paint.from) != Vector3(0), "to", "must differ from \"from\"");
    }
    if (kind == PaintKind::Spots) RequirePositive("radius", paint.radius);
    if (kind == PaintKind::Patches) RequirePositive("gap", paint.gap);
}

ModelPaint ReadPaint(const Json& json, const Palette& palette) {
    PaintFields paint;
    paint.kind = Peek<PaintKind>(json, "kind");
    FieldList(paint).Read(json, rules);
    paint.color = ReadColor("color", json["color"], palette);
    paint.copies = paint.copyFields.Expand();
    Check(paint);
    // Only the `ModelPaint` base is returned; the members used for reading are cut off.
    return paint;
}

/// The fields that a part of one shape may have.
struct PartFields : ModelPart {
    std::string name, include;
    Json colorName, colors, partList, paintList;
    CopyFields copyFields;

    void Fields(FieldList& fields) {
        fields.AddAll("name, shape, color, colors, gloss, glow, paint", name, shape, colorName,
                      colors, gloss, glow, paintList);
        fields.AddAll("position, rotation, scale, on", position, rotation, scale, on);
        copyFields.Fields(fields);
        switch (shape) {
            case ModelShape::Group: return fields.AddAll("parts, include", partList, include);
            case ModelShape::Sphere:
            case ModelShape::Shadow: return fields.Add("size", size);
            case ModelShape::Egg: return fields.AddAll("size, taper", size, taper);
            case ModelShape::Box: return fields.AddAll("size, rounding", size, rounding);
            case ModelShape::Capsule: return fields.AddAll("radius, height", radius, height);
            case ModelShape::Limb:
                return fields.AddAll("from, to, radius, endRadius", from, to, radius, endRadius);
            case ModelShape::Cylinder: fields.Add("endRadius", endRadius); [[fallthrough]];
            case ModelShape::Cone:
                return fields.AddAll("radius, height, rounding", radius, height, rounding);
            case ModelShape::Torus:
                return fields.AddAll("radius, tubeRadius, degrees", radius, tubeRadius, degrees);
            case ModelShape::Extrusion: fields.Add("depth", depth); [[fallthrough]];
            case ModelShape::Lathe:
                return fields.AddAll("points, rounding, smooth", outline, rounding, smooth);
            case ModelShape::Tube: return fields.Add("points", path);
            case ModelShape::Disc: return fields.AddAll("radius, innerRadius", radius, innerRadius);
        }
    }
};

/// The builders want points that run anticlockwise round the solid, and none of them twice.
void TidyOutline(ModelPart& part) {
    std::vector<Vector2>& points = part.outline;
    const bool isLathe = part.shape == ModelShape::Lathe;
    // A doubled point would make an edge with no direction. An extrusion closes itself, so a last
    // point equal to the first goes as well, while a lathe's profile stays open.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (!isLathe && points.size() > 1 && points.front() == points.back()) points.pop_back();
    Require(points.size() >= (isLathe ? 2 : 3), "points", "has too few points");
    Require(points.size() <= 200, "points", "has more than 200 points");

    std::vector<Vector2> closed = points;
    // An open profile has no area, so a copy is closed along the axis to find which way it runs.
    // Points (1, 0) and (1, 2) gain (0, 2) and (0, 0), which makes an area of 2, and they stay.
    // Given from top to bottom they make -2 and are reversed.
    if (isLathe) {
        Require(std::ranges::min(points, {}, &Vector2::x).x >= 0, "points", "has a radius below 0");
        closed.insert(closed.end(), {{0, points.back().y}, {0, points.front().y}});
    }
    if (SignedArea(closed) < 0) std::ranges::reverse(points);
}

// Also changes the part, by fixing a shadow's height and tidying an outline, so it has to run
// before the part is used.
void Check(PartFields& part) {
    const FieldList fields(part);
    // The list holds only the fields of this shape, so a box is not refused for having no radius.
    for (const char* name : {"radius", "tubeRadius", "height", "depth", "degrees"}) {
        if (const Field* field = fields.Find(name)) RequirePositive(name, *field->As<float>());
    }
    // Set before the size is tested, so whatever height the file gives a shadow is ignored.
    if (part.shape == ModelShape::Shadow) part.size.y = 1;
    if (fields.Find("size")) RequirePositive("size", part.size);
    if (part.endRadius) RequirePositive("endRadius", *part.endRadius);
    // Negative factors pass; only a scale that flattens the part is refused.
    Require(part.scale.x * part.scale.y * part.scale.z != 0, "scale", "must not be 0");
    Require(std::abs(part.taper) <= 1, "taper", "must be from -1 to 1");
    Require(part.innerRadius >= 0 && part.innerRadius <= part.radius, "innerRadius",
            "must be from 0 to the radius");

    if (part.shape == ModelShape::Lathe || part.shape == ModelShape::Extrusion) TidyOutline(part);
    if (part.shape == ModelShape::Tube) {
        Require(part.path.size() >= 2, "points", "has too few points");
        for (const Vector4& point : part.path)
            Require(point.w > 0, "points", "needs radii above 0");
    }
    // Group is the default shape, so a part whose shape was forgotten arrives here as a group with
    // nothing in it.
    if (part.shape == ModelShape::Group) {
        Require(!part.partList.IsNull() || !part.include.empty(), "shape",
                "is missing, and there are no \"parts\" and no \"include\" either");
    }
}

class ModelReader {
public:
    explicit ModelReader(const ModelSource& source) : _source(source) {}

    /// Leaves in `inherited` what the part hands on to its own parts.
    ModelPart ReadPart(const Json& json, Inherited& inherited) {
        PartFields part;
        part.shape = Peek<ModelShape>(json, "shape");
        // Set before the read, so that a part without a gloss or glow of its own keeps the
        // inherited one.
        part.gloss = inherited.gloss;
        part.glow = inherited.glow;
        FieldList(part).Read(json, rules);
        Check(part);
        part.copies = part.copyFields.Expand();
        // Must come before anything nested is read: it settles the palette and the copies that the
        // children inherit, and its depth test is what ends a model that includes itself.
        Inherit(part, inherited);

        // Read first, so that its named colours are known to the parts and paint below. It also
        // counts as an earlier part that the first entry may sit `on`.
        if (!part.include.empty()) part.parts.push_back(ReadIncluded(part.include, inherited));
        ForEachEntry("parts", part.partList, [&](const Json& entry) {
            // Each entry changes a copy of its own, so nothing passes from one part to the next in
            // the list.
            Inherited forEntry = inherited;
            part.parts.push_back(ReadPart(entry, forEntry));
            Require(!part.parts.back().on || part.parts.size() > 1, "on",
                    "needs an earlier part in the same list to sit on");
        });
        ForEachEntry("paint", part.paintList, [&](const Json& entry) {
            part.paint.push_back(ReadPaint(entry, inherited.palette));
        });
        return part;
    }

private:
    void Inherit(PartFields& part, Inherited& inherited) {
        // The outermost definition of a name holds, which is how an included model is recoloured.
        if (!part.colors.IsNull()) {
            Within("colors", [&] {
                for (const auto& [name, value] : part.colors.AsObject()) {
                    // `emplace` leaves a name that is already there alone. The value may itself be
                    // the name of a colour known by then.
                    inherited.palette.emplace(name, ReadColor(name, value, inherited.palette));
                }
            });
        }
        if (!part.colorName.IsNull()) {
            inherited.color = ReadColor("color", part.colorName, inherited.palette);
        } else if (part.shape == ModelShape::Shadow) {
            // A shadow does not take the colour of the group round it.
            inherited.color = shadowColor;
        }
        part.color = inherited.color;
        inherited.gloss = part.gloss;
        inherited.glow = part.glow;

        // A group of 3 mirrored copies that holds a sphere repeated 5 times gives 3 * 2 * 5 = 30
        // spheres. The group itself adds 1, so that groups without any solids are bounded too.
        inherited.copies *= part.copies.placements.size() * (part.copies.mirror ? 2 : 1);
        _solids += part.shape == ModelShape::Group ? 1 : inherited.copies;
        if (_solids > maxSolids) throw JsonError("the model has too many parts");
        if (++inherited.depth > maxDepth)
            throw JsonError("is nested too deeply or includes itself");
    }

    /// The included model lends its named colours to the part that includes it.
    ModelPart ReadIncluded(const std::string& path, Inherited& inherited) {
        ModelPart included;
        Inherited inner = inherited;
        Within(fmt::format("include({})", path),
               [&] { included = ReadPart(_source(path), inner); });
        // Only the palette goes back; the included part's colour, gloss, depth and copies stay
        // behind in `inner`. Names are added to a palette but not replaced, so the host keeps its
        // own.
        inherited.palette = std::move(inner.palette);
        return included;
    }

    // Held by reference, so the source must outlive the reader, as it does in `ReadModel`.
    const ModelSource& _source;
    double _solids = 0;
};

} // namespace

ModelPart ReadModel(const Json& json, const ModelSource& source) {
    Inherited inherited;
    return ModelReader(source).ReadPart(json, inherited);
}

} // namespace Engine
