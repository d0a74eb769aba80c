/*
 * Lifts tracked rectangles by the banner's height while it shows and sets them back when it hides.
 * All the functions share one `State`. `Track` adds an entry and sees to a `BannerRunner`, which
 * calls `TryInit` at intervals until there is a banner view; from then on the advert and purchase
 * events move the entries. Each position is worked out from the stored original and not from the
 * present one, so repeated events do not add up.
 */
#include "game/hud/banner_utils.h"

#include "engine/core/time.h"
#include "qor/ads/ads_manager.h"
#include "qor/purchases/billing_manager_base.h"

namespace Game::Scripts::UI::Main {
namespace {

struct Tracked {
    Ref<RectTransform> target;
    Ref<Canvas> canvas;
    Vector2 original;
};

struct State {
    IBannerView* banner = nullptr;
    bool initialized = false;
    std::vector<Tracked> tracked;
    Ref<BannerRunner> runner;
};

void ApplyOffset(const Tracked& entry) {
    if (!entry.target || !entry.canvas) return;
    // Zero while the banner is not ready, which puts the target at its original position.
    const float height = BannerUtils::GetHeightInCanvasUnits(*entry.canvas);
    entry.target->SetAnchoredPosition(entry.original + Vector2(0, height));
}

void ResetAllToOriginal() {
    for (const Tracked& entry : Static<State>().tracked) {
        if (entry.target) entry.target->SetAnchoredPosition(entry.original);
    }
}

// With adverts still on after a purchase, this leaves the lifted positions as they are.
void CheckAdsState() {
    if (!AdsManager::IsAdsEnabled(AdTypeFlags::Small)) ResetAllToOriginal();
}

void OnBannerShown() {
    std::ranges::for_each(Static<State>().tracked, ApplyOffset);
}

void OnBannerLoaded() {
    OnBannerShown();
}

void OnBannerHidden() {
    ResetAllToOriginal();
}

void PurchaseHandle(const ProductProperties&) {
    CheckAdsState();
}

void EnsureRunner() {
    Ref<BannerRunner>& runner = Static<State>().runner;
    if (runner) return;
    runner = GameObject::Create("BannerUtilsRunner")->AddComponent<BannerRunner>();
    DontDestroyOnLoad(runner->GetGameObject());
}

} // namespace

void BannerUtils::Track(Ref<RectTransform> target, Ref<Canvas> canvas) {
    EnsureRunner();
    if (!target || !canvas) return;

    std::vector<Tracked>& tracked = Static<State>().tracked;
    auto entry = std::ranges::find(tracked, target, &Tracked::target);
    // A target that is already tracked keeps its first original: its present position may include
    // the lift, and storing that would lift it twice.
    if (entry == tracked.end())
        entry = tracked.insert(entry, {target, canvas, target->AnchoredPosition()});
    // The banner may have been shown before this target came, so it does not wait for the next
    // event.
    if (IsReady()) ApplyOffset(*entry);
}

void BannerUtils::UnTrack(Ref<RectTransform> target) {
    std::vector<Tracked>& tracked = Static<State>().tracked;
    const auto entry = std::ranges::find(tracked, target, &Tracked::target);
    if (!target || entry == tracked.end()) return;

    target->SetAnchoredPosition(entry->original);
    Log::Info("[BannerUtils] Untracked {0}, restored to {1}", target->Name(),
              fmt::format("({:.2f}, {:.2f})", entry->original.x, entry->original.y));
    tracked.erase(entry);
}

bool BannerUtils::IsReady() {
    // The order matters: `banner` can be null until `initialized` is set.
    return Static<State>().initialized && Static<State>().banner->IsReady();
}

Rect BannerUtils::GetRectInPixels() {
    return IsReady() ? Static<State>().banner->RectInPixels() : Rect{};
}

float BannerUtils::GetHeightInCanvasUnits(const Canvas& canvas) {
    // A banner 150 pixels high on a canvas with a scale factor of 2 takes 75 units.
    return GetHeightInPixels() / canvas.ScaleFactor();
}

bool BannerUtils::TryInit() {
    State& state = Static<State>();
    if (state.initialized) return true;

    const auto& mediation = IAdMediation::DefaultInstance();
    IMediationManager* manager = mediation ? mediation->Manager(0) : nullptr;
    state.banner = manager ? manager->GetBannerView(BannerSize::Banner) : nullptr;
    // Nothing has been subscribed yet, so the runner can call again, and the handlers are still
    // added only once.
    if (!state.banner) return false;

    state.banner->Events().onLoaded += &OnBannerLoaded;
    AdsManager::OnBannerShown() += &OnBannerShown;
    AdsManager::OnBannerHidden() += &OnBannerHidden;
    BillingManagerBase::OnPurchaseSucceded() += &PurchaseHandle;
    CheckAdsState();
    // Must come before `OnBannerShown`, because `IsReady` tests it; otherwise the height would
    // read as zero and nothing would be lifted.
    state.initialized = true;
    OnBannerShown();
    return true;
}

void BannerRunner::Update() {
    // Unscaled, so that the checks go on while game time is stopped.
    _timer += Time::UnscaledDeltaTime();
    if (_timer < Interval) return;

    _timer = 0;
    if (!BannerUtils::TryInit()) return;
    Log::Info("[BannerRunner] BannerUtils initialized, stopping runner checks.");
    Destroy(GetGameObject());
}

} // namespace Game::Scripts::UI::Main
