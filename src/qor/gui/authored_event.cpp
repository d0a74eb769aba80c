/*
 * Switches the listed objects off, then on, so one in both lists ends active, and calls the
 * listeners last.
 */
#include "qor/gui/authored_event.h"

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

} // namespace Qor
