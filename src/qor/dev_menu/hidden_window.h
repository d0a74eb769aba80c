#pragma once

#include <string>
#include <vector>

#include "engine/ui/scroll_rect.h"
#include "qor/dev_menu/hidden_information.h"
#include "qor/dev_menu/hidden_menu_extension.h"
#include "qor/gui/canvas_constructor.h"

namespace Qor {

/// The developer menu: build information, lines of controls, and the modules' own blocks, in one
/// scrolling column. It is built over several frames, lives on its panel and goes with it.
class HiddenInformation::HiddenWindow : public Component, public CanvasConstructor {
public:
    using Extension = HiddenMenuExtensions::Extension;

    static constexpr float rightScrollOffset = 25;
    static constexpr float singleControllLineHeight = 70;

    static HiddenWindow& Open(std::string backToSceneName,
                              RectTransform& parent = CreateSimpleCanvas());

    void CloseWindow();
    static void OpenRateAppURL();
    static void ToggleTestHelper(ChangeToggle& toggle, bool enabled);

private:
    HiddenWindow(std::string backToSceneName, RectTransform& parent);

    Routine Build();
    void AddMainContainer();
    void AddScrollbar();
    void AddLoadingOverlay();
    void SetProgress(float rightAnchor);
    void FindExtensions() { _extensions = HiddenMenuExtensions::All(); }

    // Each of these builds at `top`, below the content's upper edge, and answers its lower end.
    float AddInformation(float top);
    float AddControlLines(float top);
    float AddBlocks(float top);

    void AddFixedRow(RectTransform& lines);
    /// Answers the number of rows added.
    int AddUtilityRows(RectTransform& lines);

    /// Hands the function of every extension of a kind to `call`, and counts those that succeed.
    template <class Method, class Call>
    int AttachExtensions(HiddenMenuExtension kind, Call call) const;

    std::string _backToSceneName;
    float _safeAreaTopOffset;
    Ref<RectTransform> _mainContentTran;
    Ref<RectTransform> _loadProgressRect;
    Ref<ScrollRect> _mainScrollRect;
    std::vector<Extension> _extensions;
};

} // namespace Qor
