#pragma once

#include "engine/ui/grid_layout_group.h"

/// A grid whose last row is centred when it is not full.
class CenteredGridLayoutGroup final : public Engine::GridLayoutGroup {
public:
    CLASS_FIELDS(CenteredGridLayoutGroup, Engine::GridLayoutGroup);

private:
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void AlignLastRow();
};
