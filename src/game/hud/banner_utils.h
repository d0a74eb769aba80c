#pragma once

#include "engine/ui/canvas.h"
#include "game/namespaces.h"

namespace Game::Scripts::UI::Main {

/// Keeps chosen rectangles clear of a banner at the bottom edge, by lifting them while it shows.
class BannerUtils {
public:
    /// The rectangle's present position is taken for its place without a banner.
    static void Track(Ref<RectTransform> target, Ref<Canvas> canvas);
    /// Puts it back.
    static void UnTrack(Ref<RectTransform> target);

    static bool IsReady();
    /// These are zero until the banner is ready.
    static Rect GetRectInPixels();
    static float GetHeightInPixels() { return GetRectInPixels().height; }
    static float GetHeightInCanvasUnits(const Canvas& canvas);

    /// Connects to the banner. False while the advert service has not started.
    static bool TryInit();
};

/// Tries to connect `BannerUtils` until that works, and then removes itself.
class BannerRunner final : public Component {
public:
    static constexpr float Interval = 0.5f;

    CLASS_FIELDS(BannerRunner, Component);

private:
    void Update() override;

    float _timer = 0;
};

} // namespace Game::Scripts::UI::Main
