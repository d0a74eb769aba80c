#include "qor/gui/external_link.h"

namespace Qor {

void AuthoredEvent::Invoke() const {
    for (const Ref<GameObject>& object : deactivate) {
        if (object) object->SetActive(false);
    }
    for (const Ref<GameObject>& object : activate) {
        if (object) object->SetActive(true);
    }
    listeners();
}

void ExternalLinkComponent::Show(bool visible) {
    (visible ? OnExternalLinkShow : OnExternalLinkHide).Invoke();
}

} // namespace Qor
