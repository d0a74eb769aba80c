/*
 * Keeps the object registered as an ordered view while others switch it.
 */
#include "qor/gui/ordered_game_object.h"

namespace Qor {

void OrderedGameObject::OnVisibilityChanged(bool visible) {
    // SetActive runs OnEnable or OnDisable, which would otherwise unregister a view the manager is
    // only hiding.
    _naturalChange = false;
    GetGameObject().SetActive(visible);
    _naturalChange = true;
    (visible ? OnShown : OnHide).Invoke();
}

void OrderedGameObject::OnEnable() {
    if (_naturalChange) OrderedViewsManager::AddView(this, order);
}

void OrderedGameObject::OnDisable() {
    if (_naturalChange) OrderedViewsManager::RemoveView(this);
}

} // namespace Qor
