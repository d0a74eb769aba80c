#include "engine/audio/audio_listener.h"
#include "engine/device/screen.h"
#include "qor/core/ads_interop.h"
#include "qor/scenes/scene_fixture.h"
#include "qor/scenes/sleepless_scene_base_offer.h"

namespace Qor {
namespace {

/// Leads to the scene "Offer".
struct SceneOffer : SceneOfferBase {
    int priority() const override { return rank; }
    bool type() const override { return false; }
    std::string OfferScene() const override { return scene; }
    SceneNames ScenesList() const override { return {"Home"}; }
    OfferReply OnShow(const std::string&) override {
        // Counted before the hook runs, so an offer that throws there still shows that it was
        // asked.
        ++shown;
        before();
        return OfferReply::ShownNoAds;
    }

    int rank = 50;
    int shown = 0;
    std::string scene = "Offer";
    Action<> before;
};

// Valid on each transition while it is ready. It marks the advert as visible but never as closed;
// that is left to the test.
struct AdvertOffer : ISceneOffer {
    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    int priority() const override { return -300; }
    bool type() const override { return true; }
    std::string OfferScene() const override { return {}; }
    SceneNames ScenesList() const override { return {}; }
    bool CanBeShown(const std::string&, const std::string&) override { return ready; }
    OfferReply TryShow(const std::string&, const std::string&) override {
        AdsInterop::SetFullscreenAdVisible(true);
        return OfferReply::ShowWithAds;
    }

    bool ready = true;
};

struct AwakeInTheShop : SleeplessSceneBaseOffer {
    SceneNames ScenesList() const override { return {"Shop"}; }
};

struct Unmakeable : SceneOffer {
    Unmakeable() { Fail(); }
};

class OfferTest : public SceneTest {
protected:
    // The loader and the test share the offer, so the test can still change its rank or readiness
    // after it was added.
    template <class T>
    std::shared_ptr<T> Add() {
        auto offer = std::make_shared<T>();
        Loader::AddOffer(offer);
        return offer;
    }

    void Go(const std::string& scene) {
        Loader::SwitchToScene(scene);
        Finish();
    }
};

TEST_F(OfferTest, ARedirectHoldsTheTargetUpAndThenRests) {
    const auto offer = Add<SceneOffer>();
    Go("Shop");
    EXPECT_EQ(Current(), "Offer");
    // The target is kept aside while the offer's scene shows. After OnComplete the way goes on to
    // it, and Home, not Offer, counts as the previous scene.
    EXPECT_EQ(Loader::GetSuspendedSceneName(), "Shop");

    offer->OnComplete();
    Finish();
    EXPECT_EQ(Current(), "Shop");
    EXPECT_EQ(Loader::GetPreviousSceneName(), "Home");

    // The offer is bound to leaving Home, so the way back from Shop is not redirected. By the next
    // departure the waits of 60 and 5 seconds have let it rest long enough to show again.
    RunFor(60);
    Go("Home");
    EXPECT_EQ(Current(), "Home");
    RunFor(5);
    Go("Shop");
    EXPECT_EQ(Current(), "Offer");
}

TEST_F(OfferTest, TheHighestOfferThatWorksWins) {
    InitializeSceneOffer<Unmakeable>();
    InitializeSceneOffer<AwakeInTheShop>();
    // Ranks are changed after the offers were added, so the order has to come from the priority at
    // the time of the transition.
    const auto low = Add<SceneOffer>(), high = Add<SceneOffer>(), broken = Add<SceneOffer>();
    low->rank = 1;
    broken->rank = 60;
    broken->before = &Fail;
    const auto homeless = std::make_shared<SceneOffer>();
    // No scene has this name, so the offer is refused when it is added. Unmakeable is not added
    // either, which leaves AwakeInTheShop and the three others.
    homeless->scene = "Lost";
    Loader::AddOffer(homeless);
    EXPECT_EQ(Loader::OffersList().size(), 4);

    Go("Shop");
    // The one of rank 60 throws and is passed over, the one of rank 50 takes the turn, and the one
    // of rank 1 is no longer asked.
    EXPECT_EQ((std::array{broken->shown, high->shown, low->shown}), (std::array{1, 1, 0}));
    // Keeping the screen awake does not use up the turn: it happens beside the redirect and ends
    // on the way to Home.
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
    ExpectError("create offer runtime_error");
    ExpectError("► offer runtime_error");

    Loader::RemoveOffers<SceneOffer>();
    EXPECT_FALSE(Loader::FindOffer<SceneOffer>());
    Go("Home");
    EXPECT_EQ(Screen::SleepTimeout(), 60);
}

TEST_F(OfferTest, EveryKindThatAsksTheOffersWaitsForAnAdvert) {
    Add<AdvertOffer>();
    // The number is the cover's alpha while the advert shows. The way through the empty scene has
    // no cover up at that time.
    const std::pair<Action<>, float> kinds[] = {
        {[] { Loader::SwitchToScene("Shop"); }, 1},
        {[] { Loader::SwitchViaEmpty("Home"); }, 0},
        {[] { Loader::SimulateTransition("Level", nullptr); }, 1}};
    for (const auto& [start, coverDuringAdvert] : kinds) {
        start();
        RunFor(3);
        EXPECT_TRUE(Loader::IsLoadingLevel());
        EXPECT_EQ(Cover(), coverDuringAdvert);
        // Nothing else ends the wait: after three seconds the loader was still busy.
        AdsInterop::SetFullscreenAdVisible(false);
        Finish();
    }
    EXPECT_EQ(Current(), "Home");
}

TEST_F(OfferTest, ChildrenSeeOnlyTheAdvertThatTheRadialCoverAnnounced) {
    AdsInterop::SetChildrenAudience(true);
    const auto advert = Add<AdvertOffer>();

    advert->ready = false;
    Loader::SwitchToScene("Shop");
    // The advert becomes ready only after the switch has begun, when it can no longer be
    // announced, so it has to be left out.
    advert->ready = true;
    Finish();
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());

    Loader::SwitchToScene("Home");
    // The radial cover is about half filled after 25 frames. The advert shows later, so children
    // see the announcement first.
    Step(25);
    EXPECT_NEAR(FindObject("FadeScreen/Fill")->GetComponent<Image>()->FillAmount(), 0.5f, 0.05f);
    ASSERT_TRUE(RunUntil(&AdsInterop::isFullscreenAdVisible));
    AdsInterop::SetFullscreenAdVisible(false);
    Finish();
    EXPECT_EQ(Current(), "Home");
}

TEST_F(OfferTest, ASimulationShowsTheOffersSceneOverTheCurrentOne) {
    WriteAsset("Scenes/Offer.json",
               R"({"children": [{"name": "Ears", "components": {"AudioListener": {}}}]})");
    const auto offer = Add<SceneOffer>();
    // Belongs to the current scene. That it is still there at the end shows that Home was not
    // loaded anew.
    const Ref<GameObject> resident = GameObject::Create("Resident");

    Loader::SimulateTransition("Level", Note("changed"));
    RunFor(2);
    EXPECT_EQ(Current(), "Offer");
    // The cover opens to show the offer's scene, but the loader stays busy until the offer
    // completes.
    EXPECT_EQ(Cover(), 0);
    EXPECT_TRUE(Loader::IsLoadingLevel());
    EXPECT_FALSE(FindObjectOfType<AudioListener>()->IsEnabled());

    offer->OnComplete();
    Finish();
    EXPECT_EQ(Current(), "Home");
    EXPECT_TRUE(resident);
    EXPECT_FALSE(FindObject("Ears"));
    EXPECT_EQ(calls, Calls{"changed"});
}

TEST_F(OfferTest, AnOfferThatCompletesAsItsSceneLoadsDoesNotHangTheSimulation) {
    const auto offer = Add<SceneOffer>();
    // Completes the offer during the load, before the simulation can begin to wait for it. If that
    // early call were lost, Finish would never succeed.
    SceneManager::OnSceneLoaded() += [offer](Scene&, LoadSceneMode) { offer->OnComplete(); };
    Loader::SimulateTransition("Level", Note("changed"));
    Finish();
    EXPECT_EQ(calls, Calls{"changed"});
    EXPECT_FALSE(SceneManager::GetSceneByName("Offer"));
}

} // namespace
} // namespace Qor
