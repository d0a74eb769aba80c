#pragma once

// What the stand-ins put on screen. Their templates are in assets/Services.

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "sdk/adverts.h"

namespace Sdk {

/// The banner. Each `Open` makes a screen that outlasts scene loads, or none without its template.
class PlaceholderBanner final : public Component {
public:
    CLASS_FIELDS(PlaceholderBanner, Component, _card, _largeSize);

    static Ref<PlaceholderBanner> Open(BannerSize size);

    void Place(AdPosition position);
    void SetVisible(bool visible) { _card->GetGameObject().SetActive(visible); }
    Rect RectInPixels() const;

private:
    Ref<RectTransform> _card;
    Vector2 _largeSize{0};
    AdPosition _position = AdPosition::BottomCenter;
};

/// A full-screen advert, which counts down and closes by itself.
class PlaceholderAdvert final : public Component {
public:
    static constexpr float seconds = 5;

    CLASS_FIELDS(PlaceholderAdvert, Component, _picture, _close, _countdown, _progress,
                 _rewardNote);

    static Ref<PlaceholderAdvert> Open(bool rewarded);

    Event<> onClicked;
    /// With true when it was watched to its end.
    Event<bool> onEnded;

private:
    void Awake() override;
    void Update() override;
    void ShowTimeLeft();
    void End(bool watched);

    Ref<Button> _picture;
    Ref<Button> _close;
    Ref<Text> _countdown;
    Ref<Image> _progress;
    Ref<GameObject> _rewardNote;
    float _elapsed = 0;
};

/// Asks whether to buy a product.
class StoreDialog final : public Component {
public:
    CLASS_FIELDS(StoreDialog, Component, _icon, _name, _description, _price, _buy, _cancel);

    static Ref<StoreDialog> Open();

    void Describe(Ref<Sprite> icon, std::string_view name, std::string_view description,
                  std::string_view price);

    /// With true to buy. The dialog has closed by then.
    Event<bool> onAnswered;

private:
    void Awake() override;
    void Answer(bool buy);

    Ref<Image> _icon;
    Ref<Text> _name;
    Ref<Text> _description;
    Ref<Text> _price;
    Ref<Button> _buy;
    Ref<Button> _cancel;
};

} // namespace Sdk
