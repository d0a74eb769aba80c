/*
 * Shows one reusable toast: Show activates the shared object, and Hide deactivates it rather than
 * destroying it. The setters return the toast for chaining and do nothing on the stand-by one,
 * which has no text.
 */
#include "qor/gui/service_message.h"

#include "qor/core/delayed_call_handler.h"

namespace Qor {

ServiceMessage& ServiceMessage::Show(std::string_view message, float duration) {
    ServiceMessage& toast = CheckUIAgent("ServiceMessage") ? *agent() : CheckAgent();
    if (toast.IsStandBy()) return toast;

    toast.GetGameObject().SetActive(true);
    // A timer left from the previous message would otherwise hide this one early.
    toast._timedHide.Stop();
    if (duration > 0) Hide(duration);
    return toast.SetMessage(message);
}

void ServiceMessage::Hide(float delay) {
    const Ref<ServiceMessage> toast = agent();
    if (!toast || toast->IsStandBy()) return;

    toast->_timedHide.Stop();
    if (delay > 0) {
        toast->_timedHide = DelayedCallHandler::DelayedCallScaled([] { Hide(0); }, delay);
    } else {
        toast->GetGameObject().SetActive(false);
    }
}

ServiceMessage& ServiceMessage::SetPosition(TextAnchor anchor) {
    if (IsStandBy()) return *this;
    RectTransform& rect = RectTransform::Of(GetGameObject());
    const Vector2 point = AnchorPoint(anchor);
    // Pivot and anchors share the point, so (1, 1) ties the toast's top right corner to its
    // parent's.
    rect.SetPivot(point);
    rect.SetAnchors(point, point);
    return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(TextAnchor anchor) {
    if (_message) _message->SetAlignment(anchor);
    return *this;
}

ServiceMessage& ServiceMessage::SetMessage(std::string_view message) {
    if (_message) _message->SetText(message);
    return *this;
}

} // namespace Qor
