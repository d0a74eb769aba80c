/*
 * Builds the developer menu on its own canvas and, when closed, runs the modules' closing
 * functions and goes back to the remembered scene. Opening attaches the window to its panel and
 * starts a coroutine that adds one part per frame while a progress bar advances over it. Each part
 * takes the height reached so far and returns the new one, and the content is sized from that.
 * Module additions of every kind pass through one helper, which runs them one by one under a guard
 * and counts the successes.
 */
#include "qor/dev_menu/hidden_window.h"

#include <algorithm>

#include "engine/device/application.h"
#include "engine/device/player_prefs.h"
#include "engine/device/screen.h"
#include "engine/device/system_info.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas_group.h"
#include "qor/core/catched_exception.h"
#include "qor/core/coroutine_handler.h"
#include "qor/core/service_container.h"
#include "qor/dev_menu/test_helper.h"
#include "qor/store/const_settings.h"
#include "qor/store/in_app_review.h"

namespace Qor {

namespace {

using HiddenWindow = HiddenInformation::HiddenWindow;
using Extension = HiddenWindow::Extension;

constexpr float infoLineHeight = 30;

RectTransform& Paint(RectTransform& rect, Color color) {
    rect.GetGameObject().AddComponent<Image>()->SetColor(color);
    return rect;
}

// Ends with a newline so that the first extension's text starts on a line of its own.
std::string DescribeBuild() {
    const SystemInfo system = SystemInfo::Read();
    return fmt::format("{}: <b>{}</b>\n{}: <b>{}</b> Plinthor: <b>{}</b>\nCore: ",
                       Application::PackageId(), Application::Version(), Application::EngineName(),
                       Application::EngineVersion(), ConstSettings::version) +
           fmt::format("{}x{}hz {} RAM: {} GPU: {}\n", system.processorCount,
                       system.processorFrequency, system.operatingSystem, system.systemMemorySize,
                       system.graphicsMemorySize);
}

} // namespace

HiddenWindow& HiddenWindow::Open(std::string backToSceneName, RectTransform& parent) {
    // The constructor is private, so std::make_unique could not call it. The reference is taken
    // before the move, which leaves `made` empty and hands the window to its own panel.
    std::unique_ptr<HiddenWindow> made(new HiddenWindow(std::move(backToSceneName), parent));
    HiddenWindow& window = *made;
    window.baseObject->AddComponent(std::move(made));
    SetOpened(true);
    CoroutineHandler::Start(window.Build());
    return window;
}

// The offset is the safe area's share of the screen height, scaled to the parent's units: a parent
// 1000 high on a screen of 2000 with a safe area starting at 100 gives 50. The lower limit of 1
// prevents division by zero.
HiddenWindow::HiddenWindow(std::string backToSceneName, RectTransform& parent)
    : CanvasConstructor("HiddenMenu", parent),
      _backToSceneName(std::move(backToSceneName)),
      _safeAreaTopOffset(parent.Size().y * Screen::SafeArea().y / std::max(Screen::Size().y, 1.f)) {
}

// `Method` must be the alternative that the matching Add function stored for `kind`, because
// std::get throws on any other. The guard surrounds each call separately, and the failure text
// names the extension concerned.
template <class Method, class Call>
int HiddenWindow::AttachExtensions(HiddenMenuExtension kind, Call call) const {
    int attached = 0;
    for (const Extension& extension : _extensions) {
        if (extension.type != kind) continue;
        const std::string failure =
            fmt::format("Hidden menu attach {} extension failed. Target: {}", kind, extension.name);
        if (Utils::Try(failure, [&] { call(std::get<Method>(extension.method)); })) ++attached;
    }
    return attached;
}

void HiddenWindow::CloseWindow() {
    // The menu stays in view until the scene has come, and must not be closed twice.
    baseObject->GetOrAddComponent<CanvasGroup>()->SetInteractable(false);
    // The closing functions run before the scene is asked for, while the menu's own objects still
    // stand.
    AttachExtensions<Action<>>(HiddenMenuExtension::OnClosed, [](auto& method) { method(); });
    ReturnToScene(_backToSceneName);
}

void HiddenWindow::OpenRateAppURL() {
    InAppReview::Launch(nullptr);
}

void HiddenWindow::ToggleTestHelper(ChangeToggle&, bool enabled) {
    if (enabled) {
        ServiceContainer::AddComponent<TestHelper>();
    } else {
        Destroy(FindObjectOfType<TestHelper>());
    }
}

// The order matters: the container creates the content and the progress bar that later steps use,
// and the extensions must be fetched before the information block, the first to attach any. Each
// yield lets a frame pass, so the new progress can be seen before the next piece of work.
Routine HiddenWindow::Build() {
    co_yield NextFrame();
    AddMainContainer();
    co_yield NextFrame();
    FindExtensions();
    SetProgress(0.4f);
    co_yield NextFrame();
    float contentHeight = AddInformation(_safeAreaTopOffset + 5);
    // A first size for the information alone; the final one is set once the blocks have reported
    // their heights.
    _mainContentTran->SetSize(Vertical, contentHeight);
    SetProgress(0.5f);
    co_yield NextFrame();
    contentHeight = AddControlLines(contentHeight);
    SetProgress(0.7f);
    co_yield NextFrame();
    _mainContentTran->SetSize(Vertical, AddBlocks(contentHeight));
    // The bar's parent is the whole loading overlay, so both go together.
    Destroy(_loadProgressRect->ParentRect()->GetGameObject());
}

void HiddenWindow::AddMainContainer() {
    Paint(*baseTran, {0, 0.208f, 0.208f});

    Ref<RectTransform> view;
    _mainContentTran = AddRectView(*baseTran, 1000, view);
    _mainScrollRect = view->GetComponent<ScrollRect>();

    const Rect safeArea = Screen::SafeArea();
    const float width = std::max(Screen::Size().x, 1.0f);
    // Only the width is cut to the safe area: on a screen 2000 wide, a safe area from 100 to 1900
    // gives anchors 0.05 and 0.95. The view keeps its full height, and the top inset is added to
    // the content instead, where it scrolls away.
    view->SetAnchors({safeArea.x / width, 0}, {safeArea.Max().x / width, 1});
    // With a centred pivot, narrowing by 25 and moving left by 12.5 keeps the left edge in place
    // and frees a strip on the right for the scrollbar.
    _mainContentTran->SetAnchoredPosition({-rightScrollOffset / 2, 0});
    _mainContentTran->SetSizeDelta({-rightScrollOffset, _mainContentTran->SizeDelta().y});

    AddScrollbar();
    AddLoadingOverlay();
}

void HiddenWindow::AddScrollbar() {
    RectTransform& track = AddObject("Scroll", _mainScrollRect->GetRectTransform(), {1, 0, 1, 1},
                                     {0, 0, rightScrollOffset, 0}, 1);
    Paint(track, Colors::White.WithAlpha(0.7f));

    const Ref<Scrollbar> bar = track.GetGameObject().AddComponent<Scrollbar>();
    bar->SetHandleRect(Paint(AddObject("Handle", track), {0.63f, 1, 0.63f}));
    _mainScrollRect->SetScrollbar(Vertical, bar);
}

void HiddenWindow::AddLoadingOverlay() {
    // Its parent is the scroll view and not the content, so resizing the content during the build
    // doesn't disturb it.
    RectTransform& overlay = AddObject("Loading", _mainScrollRect->GetRectTransform());
    Paint(overlay, {0.6f, 0.6f, 0.6f, 0.7f});
    _loadProgressRect = AddObject("Progress", overlay, {0.1f, 0.5f, 0.2f, 0.5f},
                                  {0, 0, 0, singleControllLineHeight});
    Paint(*_loadProgressRect, {0.3f, 1, 0.3f});
}

void HiddenWindow::SetProgress(float rightAnchor) {
    _loadProgressRect->SetAnchorMax({rightAnchor, _loadProgressRect->AnchorMax().y});
}

// The extensions append to the same string before it is measured, so the block's height includes
// their lines.
float HiddenWindow::AddInformation(float top) {
    std::string info = DescribeBuild();
    AttachExtensions<Extension::AppendText>(HiddenMenuExtension::BuildInfo,
                                            [&](auto& method) { method(info); });
    if (info.ends_with('\n')) info.pop_back();

    // One final newline has been dropped, or it would count as an empty line. The build
    // description alone then has two newlines, which makes three lines and a height of 90.
    const float height = infoLineHeight * static_cast<float>(std::ranges::count(info, '\n') + 1);
    Text& text = AddText(info, *_mainContentTran, height, top);
    text.SetColor(Colors::White);
    text.SetOutline(Colors::Black);
    text.SetAlignment(TextAnchor::UpperCenter);
    return top + height;
}

float HiddenWindow::AddControlLines(float top) {
    RectTransform& lines = AddVertical(*_mainContentTran);
    AddFixedRow(lines);
    // The 1 is the fixed row. Two utility rows, one subscriber and three extension lines bring the
    // count to 7 and the height to 490. Subscribers are counted by number, so each has to add
    // exactly one line.
    int count = 1 + AddUtilityRows(lines);
    count += onCreateGUI().Count();
    onCreateGUI()(lines);
    count += AttachExtensions<Extension::AddControls>(HiddenMenuExtension::GUILine,
                                                      [&](auto& method) { method(lines); });

    const float height = singleControllLineHeight * static_cast<float>(count);
    // With pivot and anchors at the top, the column hangs `top` below the content's upper edge and
    // its height extends downwards.
    lines.SetPivot({0.5f, 1});
    lines.SetAnchors({0, 1}, {1, 1});
    lines.SetAnchoredPosition({0, -top});
    lines.SetSizeDelta({0, height});
    return top + height;
}

void HiddenWindow::AddFixedRow(RectTransform& lines) {
    RectTransform& row = AddHorizontal(lines);
    AddButton(row, "Rate app", &OpenRateAppURL);
    // The toggle starts from whether a helper exists, so a menu opened while one is running shows
    // it as on, and the next tap removes it.
    AddToggle(row, "Test Helper", bool(FindObjectOfType<TestHelper>()), &ToggleTestHelper);
    AddButton(row, "Clear data", &PlayerPrefs::DeleteAll);
    AddButton(row, "Close", {this, &HiddenWindow::CloseWindow});
}

int HiddenWindow::AddUtilityRows(RectTransform& lines) {
    // A square screen counts as portrait and gets 4.
    const int perRow = Screen::Height() < Screen::Width() ? 7 : 4;
    int rows = 0, controls = 0;
    Ref<RectTransform> row;
    AttachExtensions<Extension::AddControls>(HiddenMenuExtension::Utility, [&](auto& method) {
        // A row is made only when a control needs it, so no utilities means no rows. Nine controls
        // at four to a row start rows at 0, 4 and 8, which makes three.
        if (controls % perRow == 0) {
            row = AddHorizontal(lines);
            ++rows;
        }
        method(*row);
        ++controls;
    });
    return rows;
}

// Each block starts at the height the one before it returned. One that throws never reaches the
// assignment, so the next starts from the same height.
float HiddenWindow::AddBlocks(float top) {
    AttachExtensions<Extension::AddBlock>(
        HiddenMenuExtension::GUIBlock, [&](auto& method) { top = method(*_mainContentTran, top); });
    return top;
}

} // namespace Qor
