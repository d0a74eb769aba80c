#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "qor/scenes/loadable.h"
#include "qor/scenes/scene_offer.h"

namespace Qor {

/// A loadable made of one routine. As an offer, it can join only the transitions into the scenes
/// that need it. Make it with `std::make_shared`.
class LoadableObject : public ILoadable,
                       public ISceneOffer,
                       public std::enable_shared_from_this<LoadableObject> {
public:
    class LoadableEnumerator;
    enum LoadMode : std::uint8_t { modeNotLoad, modeLoadAsync, modeLoadForNextScene };

    explicit LoadableObject(std::string identifier) : _identifier(std::move(identifier)) {}

    /// Has the next transition wait for it.
    LoadableObject& LoadForNextScene();
    LoadableObject& Preload() { return LoadForNextScene(); }
    LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
    /// Starts the work now, with nothing waiting for it.
    LoadableObject& LoadAsync();
    /// Both of those, except that in the start scene the work is left to the first transition.
    LoadableObject& LoadOnZeroScene();
    /// Has the transitions into these scenes wait for it; an empty set means every scene.
    LoadableObject& SetNecessaryFor(SceneNames necessary_for_scenes);
    LoadableObject& ClearNecessaryAll();

    LoadMode loadMode() const { return _loadMode; }
    /// Whether the identifier is a well-formed https address.
    bool IsValidURL() const;
    /// Both numbers in the unit that suits the total, such as "1.5/3.25 Mb".
    static std::string BytesToString(std::int64_t current, std::int64_t total);

    std::string identifier() const override { return _identifier; }
    bool isDone() const override { return _isDone; }
    std::string GetProgressBytesString() const override;
    Routine GetEnumerator() override;
    void Dispose() override { _isDone = true; }

    bool IsEmpty() override { return false; }
    bool IsValid() override { return !isDone() && _dependent_scenes; }
    int priority() const override { return 40; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    SceneNames ScenesList() const override { return _dependent_scenes.value_or(SceneNames{}); }
    std::string OfferScene() const override { return {}; }
    bool type() const override { return false; }

protected:
    /// The work itself.
    virtual Routine GetInstruction() = 0;

    std::int64_t content_length = 0; ///< In bytes; 0 reports no byte count.

private:
    /// The routines hold the object, as nothing else may.
    static Routine Load(std::shared_ptr<LoadableObject> self);
    static Routine WaitUntilDone(std::shared_ptr<LoadableObject> self);

    std::string _identifier;
    bool _isDone = false;
    LoadMode _loadMode = modeNotLoad;
    bool _loadPrepared = false;                  ///< The work is under way.
    std::optional<SceneNames> _dependent_scenes; ///< None unless it acts as an offer.
};

/// Any routine as a loadable. Its progress is only a ramp that shows life.
class LoadableObject::LoadableEnumerator : public LoadableObject {
public:
    LoadableEnumerator(Routine routine, std::string identifier);

    float progress() const override;

private:
    Routine GetInstruction() override { return std::move(_routine); }

    Routine _routine;
};

} // namespace Qor
