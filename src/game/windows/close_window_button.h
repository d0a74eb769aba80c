#pragma once

#include "engine/ui/button.h"
#include "game/windows/window_service.h"

namespace Game::Scripts::UI::Window {

/// Makes the `Button` beside it close the window that it is in, through the window service.
class CloseWindowButton final : public Component {
public:
    CLASS_FIELDS(CloseWindowButton, Component);

    void Construct(IWindowService& windowService) { _windowService = windowService; }

private:
    void Awake() override;
    void Close();

    Ref<IWindowService> _windowService;
};

} // namespace Game::Scripts::UI::Window
