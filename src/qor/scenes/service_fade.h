#pragma once

#include <memory>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "qor/core/agent_object.h"

namespace Qor {

/// Hears the cover's fades, once it is added to `ServiceFade`.
class IFadeCallbackReceiver {
public:
    virtual ~IFadeCallbackReceiver() = default;

    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
};

/// The full-screen cover, made from the template "FadeScreen": a graphic in a canvas group, whose
/// children are the loading widgets, the first being the image of the radial fill. Fades run in
/// real time, and their callback is always called, even without the template.
class ServiceFade : public AgentObject<ServiceFade> {
public:
    using Receiver = std::shared_ptr<IFadeCallbackReceiver>;

    CLASS_FIELDS(ServiceFade, Component);

    /// A running alpha fade is cut short and calls back at once. A clear colour means the
    /// template's. The handle is empty when the fade is over already.
    static Coroutine FadeScreen(float target_alpha, float duration, Action<> callback,
                                Color background_color = Colors::Clear);
    /// Sweeps the radial fill to `target` in half the time; a cover then holds for the other half.
    static Coroutine FadeScreenFillAmount(float target, float duration, Action<> callback,
                                          bool visible_loading_ui);
    static void SceneTransition(bool open, Action<> callback, float fade_time);
    /// Sets the transparency and nothing else.
    static void SetAlpha(float target_alpha);

    static void ShowLoadingUI() { ShowChildren(true); }
    static void HideLoadingUI() { ShowChildren(false); }

    static void AddReceiver(Receiver receiver);
    static void RemoveReceiver(const IFadeCallbackReceiver* receiver);

    template <class T>
    static void RemoveReceiver() {
        while (const auto found = FindReceiver<T>()) RemoveReceiver(found.get());
    }

    template <class T>
    static std::shared_ptr<T> FindReceiver() {
        for (const Receiver& receiver : fade_receivers()) {
            if (auto found = std::dynamic_pointer_cast<T>(receiver)) return found;
        }
        return nullptr;
    }

private:
    /// A fade under way.
    struct Job {
        Coroutine routine;
        Action<> callback;
    };

    void Awake() override;

    Coroutine Fade(float target, float duration, Action<> callback, Color color);
    Coroutine Fill(float target, float duration, Action<> callback, bool visible_loading_ui);
    Routine FadeJob(float alpha, float duration);
    Routine FadeJobFillAmount(float fill_amount, float duration, bool visible_loading_ui);
    void Arrive(float target, Action<> callback);

    static Coroutine StartJob(Job& job, Routine routine, Action<> callback);
    static void FinishJob(Job& job);
    static void FadeWithoutScreen(float target, const Action<>& callback);
    static void ShowChildren(bool visible);
    static void Tell(void (IFadeCallbackReceiver::*event)());
    static std::vector<Receiver>& fade_receivers();

    Ref<CanvasGroup> _fade_group;
    std::vector<Ref<GameObject>> _children;
    Ref<Graphic> _background;
    Ref<Image> _imageFillAmount; ///< May be missing.
    Color _default_color;
    Job _fadeJob;
    Job _fadeJobFillAmount;
};

namespace Linker {
using Qor::ServiceFade;
}

} // namespace Qor
