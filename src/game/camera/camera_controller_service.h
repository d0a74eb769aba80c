#pragma once

#include <stdexcept>

#include "engine/core/ordered_map.h"
#include "engine/render/camera.h"
#include "game/boot/scene_loader_service.h"
#include "game/camera/base_virtual_camera_controller.h"

namespace Game::Scripts::Cameras {

using CameraControllers = OrderedMap<Ref<BaseVirtualCameraController>>;

/// Thrown for an id under which no camera is registered.
class UnknownCamera : public std::invalid_argument {
public:
    static constexpr std::string_view parameterName = "id";

    explicit UnknownCamera(const std::string& id)
        : invalid_argument("Камеры с id '" + id + "' не существует") {}
};

/// Knows the scene's virtual cameras by id, and its real one. A scene switch empties it.
class ICameraControllerService {
public:
    virtual ~ICameraControllerService() = default;

    /// Empty while there is none.
    virtual const std::string& ActiveCameraId() const = 0;
    /// Deactivates the others. Throws when no camera, or none with that id, is registered.
    virtual void ActivateCamera(const std::string& id, Action<> completed = {}) = 0;
    /// Replaces those registered before.
    virtual void RegisterCameras(CameraControllers cameras) = 0;
    /// Ignored while the one registered before still exists.
    virtual void RegisterBaseCamera(Ref<Camera> camera) = 0;
    /// None until `OnCameraReady` has been raised.
    virtual Ref<Camera> GetMainCamera() const = 0;
    virtual Event<>& OnCameraReady() = 0;
};

class CameraControllerService final : public Object, public ICameraControllerService {
public:
    explicit CameraControllerService(ISceneLoaderService& sceneLoaderService);

    const std::string& ActiveCameraId() const override { return _activeId; }
    void ActivateCamera(const std::string& id, Action<> completed) override;
    void RegisterCameras(CameraControllers cameras) override { _cameras = std::move(cameras); }
    void RegisterBaseCamera(Ref<Camera> camera) override;
    Ref<Camera> GetMainCamera() const override { return _mainCamera; }
    Event<>& OnCameraReady() override { return _onCameraReady; }

private:
    void ClearCameras(Scenes scene);

    ISceneLoaderService& _sceneLoaderService;
    CameraControllers _cameras;
    Ref<Camera> _mainCamera;
    std::string _activeId;
    Event<> _onCameraReady;
};

} // namespace Game::Scripts::Cameras
