#pragma once

#include <string>

#include "engine/ui/text/text.h"
#include "game/economy/egg_service.h"
#include "game/windows/template_copies.h"

namespace Game::Scripts::UI::Overlay {

/// One line of a `PetChances` list: a kind of pet and its chance.
class ChanceRow final : public Component {
public:
    CLASS_FIELDS(ChanceRow, Component, nameText, percentText);

    void Show(const std::string& name, const std::string& percent);

private:
    Ref<Text> nameText, percentText;
};

/// The odds of an egg that is sold for money, which the stores want shown before the purchase:
/// each kind of pet that it may hatch into, with its chance as a percentage. Written afresh each
/// time that it is shown, from the weights that the hatching draws with.
class PetChances final : public Component {
public:
    CLASS_FIELDS(PetChances, Component, eggId, rowTemplate);

    void Construct(IEggService& eggService);

private:
    void OnEnable() override;

    std::string eggId;
    Ref<Template> rowTemplate; ///< With a `ChanceRow`, made as a child for each kind.

    Window::TemplateCopies<ChanceRow> _rows;
    Ref<IEggService> _eggService;
};

} // namespace Game::Scripts::UI::Overlay
