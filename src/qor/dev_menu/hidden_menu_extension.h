#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/enums.h"
#include "qor/namespaces.h"

namespace Engine {
class RectTransform;
}

namespace Qor {

NAMED_ENUM(HiddenMenuExtension, BuildInfo, Utility, GUILine, GUIBlock, OnClosed);

/// One module's addition to the developer menu.
struct HiddenMenuExtensionAttribute {
    using AppendText = Action<std::string&>;
    using AddControls = Action<RectTransform&>;
    using AddBlock = Delegate<float(RectTransform&, float)>;

    HiddenMenuExtension type;
    int priority = 0;
    std::string name; ///< "Class.Function", for the log when it fails.
    std::variant<AppendText, AddControls, AddBlock, Action<>> method;
};

/// Where modules leave their extensions, from their `Register…` functions, so that the menu
/// depends on none of them. Higher priorities come first.
class HiddenMenuExtensions {
public:
    using Extension = HiddenMenuExtensionAttribute;

    /// `method` appends lines to the information block.
    static void AddBuildInfo(std::string name, Extension::AppendText method, int priority = 0);
    /// `method` adds one control to the row that it is given.
    static void AddUtility(std::string name, Extension::AddControls method, int priority = 0);
    /// `method` adds one line, 70 high, to the column of control lines.
    static void AddGUILine(std::string name, Extension::AddControls method, int priority = 0);
    /// `method` is given the scrolled content and its height so far, and answers the new height.
    static void AddGUIBlock(std::string name, Extension::AddBlock method, int priority = 0);
    static void AddOnClosed(std::string name, Action<> method, int priority = 0);

    /// Every extension, the highest priority first.
    static std::vector<Extension> All();
};

} // namespace Qor
