#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// Fades and switches everything below it at once. At alpha 0 that is neither drawn nor hit by
/// pointers, and costs nothing. A disabled group has no effect.
class CanvasGroup final : public UiComponent {
public:
    CLASS_FIELDS(CanvasGroup, UiComponent, _alpha, _interactable, _blocksRaycasts);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// Whether the controls below answer pointers.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Whether pointers hit the graphics below at all, or pass through them.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

protected:
    void OnEnable() override { GetRectTransform().parts.group = this; }
    void OnDisable() override { GetRectTransform().parts.group = nullptr; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

struct GroupEffect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// What all the groups on and above a rectangle come to.
GroupEffect CombinedGroups(const RectTransform& rect);

} // namespace Engine
