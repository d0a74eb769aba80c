#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/windows/ui_factory.h"

namespace Game::Scripts::Tutorial {

/// The place for a tutorial's information panel. The garden's tutorials guide without words, so
/// showing and hiding it have no effect.
class BaseTutorial : public Component {
public:
    CLASS_FIELDS(BaseTutorial, Component, infoPanel);

    void Construct(IUiFactory& uiFactory) { _uiFactory = uiFactory; }

    void ShowPanel(const std::string& /*text*/) {}
    void HidePanel() {}

private:
    Ref<GameObject> infoPanel;

    Ref<IUiFactory> _uiFactory;
};

} // namespace Game::Scripts::Tutorial
