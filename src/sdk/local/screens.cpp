#include "sdk/local/screens.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"

namespace Sdk {
namespace {

// A template that does not load gives a null reference, which each `Open` hands on, so callers
// have to check for it.
template <class T>
Ref<T> OpenScreen(std::string_view path) {
    const Ref<Template> source = Resources::Load<Template>(path);
    if (!source) return {};

    const Ref<GameObject> screen = Instantiate(*source);
    DontDestroyOnLoad(*screen);
    return screen->GetComponent<T>();
}

/// Switched off at once, so that a second finger cannot answer again in the same frame.
void CloseScreen(GameObject& screen) {
    screen.SetActive(false);
    Destroy(screen);
}

} // namespace

Ref<PlaceholderBanner> PlaceholderBanner::Open(BannerSize size) {
    const auto banner = OpenScreen<PlaceholderBanner>("Services/PlaceholderBanner");
    if (banner && size == BannerSize::Large) banner->_card->SetSizeDelta(banner->_largeSize);
    return banner;
}

// With both anchors and the pivot at the same point, a zero offset lines the card up with its
// parent there. An anchor of (0.5, 0) would center it on the bottom edge.
void PlaceholderBanner::Place(AdPosition position) {
    _position = position;
    const Vector2 anchor = ScreenAnchor(position);
    _card->SetAnchors(anchor, anchor);
    _card->SetPivot(anchor);
    _card->SetAnchoredPosition({0, 0});
}

Rect PlaceholderBanner::RectInPixels() const {
    const Rect area = Screen::SafeArea();
    // Since the anchors coincide, the size delta is the card's whole size in canvas units, and the
    // scale factor turns it into pixels.
    const Vector2 size = _card->SizeDelta() * GetComponent<Canvas>()->ScaleFactor();
    // The anchor shares out the free space: in an area 1000 wide from x = 0, a card 600 wide with
    // anchor 0.5 starts at 200.
    const Vector2 corner = area.Min() + (area.Size() - size) * ScreenAnchor(_position);
    return {corner.x, corner.y, size.x, size.y};
}

Ref<PlaceholderAdvert> PlaceholderAdvert::Open(bool rewarded) {
    const auto advert = OpenScreen<PlaceholderAdvert>("Services/PlaceholderAdvert");
    if (advert) advert->_rewardNote->SetActive(rewarded);
    return advert;
}

void PlaceholderAdvert::Awake() {
    _picture->onClick += {this, [this] { onClicked(); }};
    _close->onClick += {this, [this] { End(false); }};
    ShowTimeLeft();
}

void PlaceholderAdvert::Update() {
    // Time spent away from the game is not time spent watching.
    _elapsed += std::min(Time::UnscaledDeltaTime(), Time::maximumDeltaTime);
    // Returning here keeps the countdown from being drawn for a closed screen.
    if (_elapsed >= seconds) return End(true);
    ShowTimeLeft();
}

// Rounds up, so the text does not reach 0 while time is left: after 0.8 seconds it says 5 and the
// bar is at 0.16.
void PlaceholderAdvert::ShowTimeLeft() {
    _countdown->SetText(fmt::format("Closes in {}", std::ceil(seconds - _elapsed)));
    _progress->SetFillAmount(_elapsed / seconds);
}

// The screen closes before the event is raised, so a handler finds it already switched off. The
// event is a member, so the component has to outlive the call to `Destroy`.
void PlaceholderAdvert::End(bool watched) {
    CloseScreen(GetGameObject());
    onEnded(watched);
}

Ref<StoreDialog> StoreDialog::Open() {
    return OpenScreen<StoreDialog>("Services/StoreDialog");
}

void StoreDialog::Describe(Ref<Sprite> icon, std::string_view name, std::string_view description,
                           std::string_view price) {
    // Without an icon, the picture already in the dialog stays.
    if (icon) _icon->SetSprite(icon);
    _name->SetText(name);
    _description->SetText(description);
    _price->SetText(price);
}

void StoreDialog::Awake() {
    _buy->onClick += {this, [this] { Answer(true); }};
    _cancel->onClick += {this, [this] { Answer(false); }};
}

void StoreDialog::Answer(bool buy) {
    CloseScreen(GetGameObject());
    onAnswered(buy);
}

} // namespace Sdk
