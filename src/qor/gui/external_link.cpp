/*
 * Invokes the show event or the hide event, whichever the flag selects.
 */
#include "qor/gui/external_link.h"

namespace Qor {

void ExternalLinkComponent::Show(bool visible) {
    (visible ? OnExternalLinkShow : OnExternalLinkHide).Invoke();
}

} // namespace Qor
