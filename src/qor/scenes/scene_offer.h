#pragma once

#include <limits>
#include <set>
#include <string>

#include "engine/core/object.h"
#include "qor/namespaces.h"

namespace Qor {

using SceneNames = std::set<std::string>;

enum class OfferReply : std::uint8_t {
    Skipped,
    ShownNoAds,  ///< The offer has redirected the transition to its own scene.
    ShowWithAds, ///< The offer has started a full-screen advert, which the transition waits for.
};

/// Something that gets its chance in every transition, once the screen is covered.
class ISceneOffer {
public:
    virtual ~ISceneOffer() = default;

    /// An offer with nothing to do is never registered.
    virtual bool IsEmpty() = 0;
    /// Asked at every use; an invalid offer leaves the registry.
    virtual bool IsValid() = 0;
    /// Higher priorities are asked first.
    virtual int priority() const = 0;
    virtual OfferReply TryShow(const std::string& current_scene,
                               const std::string& target_scene) = 0;
    virtual bool CanBeShown(const std::string& current_scene, const std::string& target_scene) = 0;
    /// The scenes that the offer concerns.
    virtual SceneNames ScenesList() const = 0;
    /// The offer's own scene; empty when it has none.
    virtual std::string OfferScene() const = 0;
    /// True for an offer that shows an advert.
    virtual bool type() const = 0;
};

namespace SceneOfferExtension {

/// The offer has finished: goes on to the scene that it held up.
void CompleteOffer(ISceneOffer& offer);

} // namespace SceneOfferExtension

/// An offer that leads transitions to a scene of its own, with a rest between two visits.
class SceneOfferBase : public Object, public ISceneOffer {
public:
    static constexpr float default_interval = 65;

    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
    bool IsValid() override { return true; }
    bool IsEmpty() override;
    bool CanBeShown(const std::string& current_scene, const std::string& target_scene) override;

    virtual bool CanBeShown(const std::string& current_scene);
    /// Seconds of game time from a completion to the next show.
    virtual float Interval(const std::string& /*current_scene*/) { return default_interval; }
    virtual OfferReply OnShow(const std::string& /*current_scene*/) {
        return OfferReply::ShownNoAds;
    }
    /// For the offer's scene to call when the player is through with it.
    virtual void OnComplete();
    virtual OfferReply OnClose() { return OfferReply::Skipped; }

    bool IsDelayShowPassed(const std::string& current_scene);
    static std::string target_scene();

protected:
    double last_show_time = std::numeric_limits<float>::lowest();
    /// Whether the offer also acts when a scene is reloaded.
    bool allowOnSameScene = false;

private:
    bool IsOfferSceneInBuild() const;
};

} // namespace Qor
