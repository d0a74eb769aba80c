/*
 * Fades a full-screen cover in or out, by the alpha of a canvas group or by the sweep of a radial
 * image, and calls back on arrival. The static entries hand over to the agent's `Fade` or `Fill`,
 * or to `FadeWithoutScreen` when there is no agent. A timed fade is a coroutine, kept with its
 * callback in a `Job`; one without a duration goes straight to `Arrive`. Alpha and sweep have a
 * job each, and a new fade finishes the old one first, so that the old callback is not lost.
 */
#include "qor/scenes/service_fade.h"

#include <algorithm>

#include "engine/core/time.h"
#include "qor/core/catched_exception.h"
#include "qor/core/coroutine_handler.h"
#include "qor/core/do_smooth_instruction.h"
#include "qor/scenes/scene_log.h"

namespace Qor {
namespace {

constexpr std::string_view templatePath = "FadeScreen";
// A target above this counts as covering and one below `clear` as uncovering. One between them,
// such as 0.5, tells the receivers nothing.
constexpr float dark = 0.9f;
constexpr float clear = 0.01f;
/// The most of the circle that one frame sweeps, so that a slow frame does not make it jump.
constexpr float maxFillStep = 0.02f;

// Static, not part of the agent, so that receivers can be added before the cover exists and are
// told even when it is missing.
struct State {
    std::vector<ServiceFade::Receiver> receivers;
};

// Sums the squares of all four channels, so opaque black gives 1 and is a real colour. Only a
// colour near 0 in every channel selects the template's.
bool IsClear(Color color) {
    const Vector4 channels(color.r, color.g, color.b, color.a);
    return glm::dot(channels, channels) < 1e-10f;
}

} // namespace

Coroutine ServiceFade::FadeScreen(float target_alpha, float duration, Action<> callback,
                                  Color background_color) {
    if (CheckUIAgent(templatePath, true)) {
        return agent()->Fade(Clamp01(target_alpha), duration, callback, background_color);
    }
    FadeWithoutScreen(target_alpha, callback);
    return {};
}

Coroutine ServiceFade::FadeScreenFillAmount(float target, float duration, Action<> callback,
                                            bool visible_loading_ui) {
    if (CheckUIAgent(templatePath, true)) {
        return agent()->Fill(Clamp01(target), duration, callback, visible_loading_ui);
    }
    FadeWithoutScreen(target, callback);
    return {};
}

void ServiceFade::SceneTransition(bool open, Action<> callback, float fade_time) {
    FadeScreen(open ? 0 : 1, fade_time, std::move(callback));
}

void ServiceFade::SetAlpha(float target_alpha) {
    if (!CheckUIAgent(templatePath, true)) return;
    // The alpha job has to end first, or its next frame would overwrite the value. Its callback
    // runs here too, before the value is set. A radial sweep goes on undisturbed.
    FinishJob(agent()->_fadeJob);
    agent()->_fade_group->SetAlpha(target_alpha);
}

void ServiceFade::AddReceiver(Receiver receiver) {
    // An empty receiver would be called through null in `Tell`, and one added twice would be told
    // twice.
    if (!receiver || std::ranges::count(fade_receivers(), receiver) > 0) return;
    fade_receivers().push_back(std::move(receiver));
}

void ServiceFade::RemoveReceiver(const IFadeCallbackReceiver* receiver) {
    std::erase_if(fade_receivers(), [=](const Receiver& each) { return each.get() == receiver; });
}

void ServiceFade::Awake() {
    AgentObject::Awake();
    // Only the agent sets itself up; in another instance the fields below stay empty.
    if (!IsAgent()) return;

    for (const Transform* child : GetTransform().Children()) {
        _children.push_back(child->GetGameObject());
    }
    if (!_children.empty()) _imageFillAmount = _children.front()->GetComponent<Image>();
    _fade_group = GetGameObject().GetOrAddComponent<CanvasGroup>();
    _background = GetComponent<Graphic>();
    if (!_background) _background = GetGameObject().AddComponent<Image>();
    // Kept because `Fade` overwrites the colour, and a later fade with a clear one must get the
    // template's back.
    _default_color = _background->GetColor();
    GetGameObject().SetActive(false);
}

Coroutine ServiceFade::Fade(float target, float duration, Action<> callback, Color color) {
    FinishJob(_fadeJob);
    // `Fill` switches the group and the background off, so an alpha fade has to switch them on
    // again and hide the radial image.
    _fade_group->SetEnabled(true);
    _background->SetEnabled(true);
    _background->SetColor(IsClear(color) ? _default_color : color);
    if (_imageFillAmount) {
        _imageFillAmount->SetFillAmount(1);
        _imageFillAmount->GetGameObject().SetActive(false);
    }
    if (target > dark) {
        Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
        GetGameObject().SetActive(true);
    }

    // The job takes over the callback of a timed fade. Without a duration no job is made: the
    // callback has run by the time this returns, and the handle is empty.
    if (duration > 0) return StartJob(_fadeJob, FadeJob(target, duration), std::move(callback));
    _fade_group->SetAlpha(target);
    Arrive(target, std::move(callback));
    return {};
}

Coroutine ServiceFade::Fill(float target, float duration, Action<> callback,
                            bool visible_loading_ui) {
    FinishJob(_fadeJob);
    // Two sweeps in opposite directions would hold each other up for ever.
    FinishJob(_fadeJobFillAmount);
    GetGameObject().SetActive(true);
    _fade_group->SetEnabled(false);
    _background->SetEnabled(false);
    if (target > dark) Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);

    if (_imageFillAmount) {
        // Uncovering at once needs no image, since `Arrive` hides the whole object.
        if (target > dark || duration > 0) _imageFillAmount->GetGameObject().SetActive(true);
        // A cover starts from the opposite end: target 1 resets the fill to 0. An uncovering goes
        // on from wherever the fill stands.
        if (target > dark) _imageFillAmount->SetFillAmount(1 - target);
        if (duration > 0) {
            return StartJob(_fadeJobFillAmount,
                            FadeJobFillAmount(target, duration, visible_loading_ui), callback);
        }
        _imageFillAmount->SetFillAmount(target);
    }
    Arrive(target, std::move(callback));
    return {};
}

Routine ServiceFade::FadeJob(float alpha, float duration) {
    const float multiplier = Utils::CalcMultiplier(_fade_group->Alpha(), alpha, duration);
    // The exact comparison is enough because `MoveTowards` stops on the target and does not pass
    // it. With a multiplier of 0 the alpha would never move, so the loop is not entered.
    while (multiplier > 0 && _fade_group->Alpha() != alpha) {
        const float step = Time::UnscaledDeltaTime() * multiplier;
        _fade_group->SetAlpha(MoveTowards(_fade_group->Alpha(), alpha, step));
        co_yield NextFrame();
    }
    // The job is emptied before the callback runs. Otherwise a fade started by the callback would
    // find this one still under way, interrupt it and call back a second time.
    Arrive(alpha, std::exchange(_fadeJob, {}).callback);
}

Routine ServiceFade::FadeJobFillAmount(float fill_amount, float duration, bool visible_loading_ui) {
    const Ref<Image> image = _imageFillAmount;
    const float multiplier = Utils::CalcMultiplier(image->FillAmount(), fill_amount, duration / 2);
    while (multiplier > 0 && image->FillAmount() != fill_amount) {
        // At 0.02 a frame a whole circle takes about 50 frames at least, however short the
        // duration is.
        const float step = std::min(Time::UnscaledDeltaTime() * multiplier, maxFillStep);
        image->SetFillAmount(MoveTowards(image->FillAmount(), fill_amount, step));
        co_yield NextFrame();
    }
    if (visible_loading_ui && fill_amount > 0.5f) ShowLoadingUI();
    // With a duration of 2, a cover sweeps for 1 second and holds for 1 more; an uncovering to 0
    // skips the hold.
    if (fill_amount > 0) co_yield WaitForSecondsRealtime(duration / 2);
    Arrive(fill_amount, std::exchange(_fadeJobFillAmount, {}).callback);
}

void ServiceFade::Arrive(float target, Action<> callback) {
    if (target < clear) {
        GetGameObject().SetActive(false);
        Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
    }
    // Comes last, so that a cover which the callback starts is not switched off again by the lines
    // above.
    callback();
}

Coroutine ServiceFade::StartJob(Job& job, Routine routine, Action<> callback) {
    FinishJob(job); // One that the callback of the interrupted fade has started.
    // Stored before the start, because a routine that ends inside `Start` takes its callback from
    // the job.
    job.callback = std::move(callback);
    const Coroutine started = CoroutineHandler::Start(std::move(routine));
    // An empty handle is not stored, so a fade that is over already does not count as running.
    if (started) job.routine = started;
    return started;
}

void ServiceFade::FinishJob(Job& job) {
    if (!job.routine) return;
    SceneLog.Warning(
        "ServieFade ► The current dimming operation is interrupted to start a new one.");
    // Emptying the job first lets the callback start a fade in the same slot, and stopping the
    // routine before the call keeps it from arriving as well. The cover stays as far as it got; it
    // does not jump to the old target.
    const Job interrupted = std::exchange(job, {});
    interrupted.routine.Stop();
    Utils::Try("Service Fade Callback", interrupted.callback);
}

// Does without the cover what a fade of no duration would: target 1 tells of the dark, target 0 of
// the visible screen, and the caller's next step follows at once.
void ServiceFade::FadeWithoutScreen(float target, const Action<>& callback) {
    if (target > 0.99f) Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
    if (target < 0.1f) Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
    callback();
}

void ServiceFade::ShowChildren(bool visible) {
    if (!agent()) return;
    for (const Ref<GameObject>& child : agent()->_children) {
        // A child may have been destroyed since `Awake` collected it.
        if (child) child->SetActive(visible);
    }
}

void ServiceFade::Tell(void (IFadeCallbackReceiver::*event)()) {
    // The loop runs over a copy, so a receiver may add or remove others, or itself, while it is
    // told. The copied pointers keep a removed one alive, and it still hears this event.
    for (const Receiver& receiver : std::vector(fade_receivers())) {
        Utils::Try("ServiceFade", [&] { (*receiver.*event)(); });
    }
}

std::vector<ServiceFade::Receiver>& ServiceFade::fade_receivers() {
    return Static<State>().receivers;
}

} // namespace Qor
