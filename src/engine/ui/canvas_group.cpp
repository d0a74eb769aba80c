/*
 * Walks from a rectangle up through its parents, multiplying alphas and and-ing switches, so two
 * nested groups at 0.5 come to 0.25.
 */
#include "engine/ui/canvas_group.h"

namespace Engine {

GroupEffect CombinedGroups(const RectTransform& rect) {
    GroupEffect effect;
    for (const RectTransform* at = &rect; at; at = at->ParentRect()) {
        const CanvasGroup* group = at->parts.group.Get();
        if (!group) continue;
        effect.alpha *= group->Alpha();
        effect.interactable &= group->IsInteractable();
        effect.blocksRaycasts &= group->BlocksRaycasts();
    }
    return effect;
}

} // namespace Engine
