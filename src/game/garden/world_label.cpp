/*
 * Decides in each layout pass which labels are visible, so that they do not cover each other or
 * the HUD. ArrangeAll first measures every enabled label, which also sizes, turns and positions
 * it, then sorts those in sight by rank. Going down that order, a label with room is placed and
 * its rectangle blocks the later ones; the rest fade out. Whether a label was shown in the last
 * pass feeds back into its rank and its margin.
 */
#include "game/garden/world_label.h"

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"

namespace Game::Scripts::InteractionObjects {
namespace {

/// The height of the screen in the units of a label.
constexpr float screenUnits = 720;
constexpr float fadeSeconds = 0.12f;

// Without these two, labels that are level with each other or just touch would flicker.
constexpr float leadOfShown = 0.4f; ///< In distance from the player.
constexpr float gapToReturn = 6;    ///< In the units of a label.
/// The share of the camera's sight window, round the figure that it follows, that a label which
/// clears the sight keeps out of: about the figure itself.
constexpr float sightShare = 0.7f;

// The pointers are not owned: OnEnable adds a label and OnDisable takes it out, so a disabled
// label is never visited.
struct Labels {
    std::vector<WorldLabel*> enabled;
    std::vector<WorldLabel*> inSight; ///< This and `taken` are kept only for their storage.
    std::vector<Rect> taken;
};

// Strict comparison, so rectangles that share just an edge do not overlap.
bool Overlap(Vector2 min, Vector2 max, Vector2 otherMin, Vector2 otherMax) {
    return glm::all(glm::lessThan(min, otherMax)) && glm::all(glm::lessThan(otherMin, max));
}

} // namespace

void WorldLabel::ArrangeAll() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;

    auto& [enabled, inSight, taken] = Static<Labels>();
    inSight.clear();
    for (WorldLabel* label : enabled) {
        if (label->Measure(*camera)) {
            label->_isUndecided = true;
            inSight.push_back(label);
        } else {
            label->SetShown(false);
        }
    }
    std::ranges::sort(inSight, [](auto* a, auto* b) { return a->Outranks(*b); });

    taken.clear();
    // Holds a centre in x and y and half the extent in z and w, as shares of the screen. Centre
    // 0.5 and half extent 0.2 give 0.36 to 0.64; without an extent the result is all zeros, which
    // HasRoom takes as no window.
    const Vector4 window = camera->sightWindow;
    const Vector4 sight = window.z > 0 && window.w > 0
                              ? Vector4(Vector2(window) - Vector2(window.z, window.w) * sightShare,
                                        Vector2(window) + Vector2(window.z, window.w) * sightShare)
                              : Vector4(0);
    bool hasExclusive = false;
    for (WorldLabel* label : inSight) {
        // Already placed as the companion of a label that ranks higher.
        if (!label->_isUndecided) continue;
        if ((label->exclusive && hasExclusive) || !label->HasRoom(taken, sight)) {
            label->SetShown(false);
        } else {
            label->Place(taken);
            // Set just on placing, so an exclusive label that finds no room leaves the chance to
            // the next one.
            hasExclusive |= label->exclusive;
        }
    }
}

void WorldLabel::OnEnable() {
    _canvas = GetComponentInParent<BaseCanvas>();
    if (!_canvas) throw MissingReference("A WorldLabel needs a BaseCanvas above it.");
    _group = GetGameObject().GetOrAddComponent<CanvasGroup>();
    _isShown = false;
    _group->SetAlpha(0);
    Static<Labels>().enabled.push_back(this);
}

void WorldLabel::OnDisable() {
    std::erase(Static<Labels>().enabled, this);
}

bool WorldLabel::Measure(const Camera& camera) {
    if (_canvas->Alpha() == 0) return false;
    Transform& transform = GetTransform();
    // Undoes the rise of the last pass, which would otherwise add up.
    transform.SetLocalPosition({});
    const Vector3 onScreen = camera.WorldToScreenPoint(transform.Position());
    const float depth = onScreen.z;
    if (depth <= camera.nearClipPlane) return false;

    const float sizedFor = std::min(depth, fullSizeWithin);
    // World size of one label unit at that depth: with a 60 degree view and depth 10 the screen is
    // about 11.55 high, so a unit is 0.016. Up to fullSizeWithin the label keeps its size on
    // screen; beyond it the label shrinks with distance.
    const float unit = 2 * sizedFor * std::tan(glm::radians(camera.fieldOfView) / 2) / screenUnits;
    transform.SetLocalScale(Vector3(unit / transform.Parent()->LossyScale().y));
    // Square to the screen, since text that is seen askew at its sides is hard to read.
    transform.SetRotation(camera.GetTransform().Rotation());

    // On a screen 1080 high this is 1.5 up to fullSizeWithin, and 0.75 at twice that depth.
    const float pixels = Screen::Size().y / screenUnits * sizedFor / depth;
    const Rect rect = GetRectTransform().GetRect();
    _area = {onScreen.x + rect.x * pixels, onScreen.y + rect.y * pixels, rect.width * pixels,
             rect.height * pixels};
    RiseIntoView(camera, unit / pixels);
    return true;
}

void WorldLabel::RiseIntoView(const Camera& camera, float unitsPerPixel) {
    // Never more than the label's own height: if 50 pixels are missing and the label is 30 high,
    // it rises 30.
    const float rise = std::min(staysAbove * Screen::Size().y - _area.y, _area.height);
    if (rise <= 0) return;
    _area.y += rise;
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + camera.GetTransform().Up() * rise * unitsPerPixel);
}

bool WorldLabel::Outranks(const WorldLabel& other) const {
    const auto rank = [](const WorldLabel& label) {
        const float distance = label._canvas->PlayerDistance().value_or(0);
        // A shown label at distance 5.3 counts as 4.9 and stays ahead of a hidden one at 5.
        // Priority is negated so that the higher one sorts first.
        return std::pair(-label.priority, distance - (label._isShown ? leadOfShown : 0));
    };
    return rank(*this) < rank(other);
}

bool WorldLabel::HasRoom(const std::vector<Rect>& taken, Vector4 sight) const {
    const Vector2 screen = Screen::Size();
    // A hidden label needs 9 free pixels around it on a screen 1080 high; a shown one needs none.
    const float gap = _isShown ? 0 : gapToReturn * screen.y / screenUnits;
    const Vector2 min = _area.Min() - gap, max = _area.Max() + gap;

    const auto meetsLabel = [&](Rect area) { return Overlap(min, max, area.Min(), area.Max()); };
    const auto meetsHud = [&](Vector4 area) {
        // HUD areas are given as shares of the screen, so the pixels are divided down to match.
        return Overlap(min / screen, max / screen, {area.x, area.y}, {area.z, area.w});
    };
    if (clearsSight && sight != Vector4(0) && meetsHud(sight)) return false;
    return std::ranges::none_of(taken, meetsLabel) && std::ranges::none_of(hudAreas, meetsHud);
}

void WorldLabel::Place(std::vector<Rect>& taken) {
    SetShown(true);
    taken.push_back(_area);
    // The companion follows without a check for room. SetShown has already cleared this label's
    // undecided mark, so two labels that name each other do not recurse forever.
    if (companion && companion->_isUndecided) companion->Place(taken);
}

void WorldLabel::SetShown(bool shown) {
    _isUndecided = false;
    _isShown = shown;
    // Unscaled time lets fades go on while game time stands still. A frame of 0.03 seconds moves
    // alpha by 0.25.
    const float step = Time::UnscaledDeltaTime() / fadeSeconds;
    _group->SetAlpha(MoveTowards(_group->Alpha(), shown ? 1 : 0, step));
}

} // namespace Game::Scripts::InteractionObjects
