#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "qor/namespaces.h"

namespace Qor::SceneManagement {

/// Shows the progress of the running scene transition while it is enabled.
class LoadingWidget : public Component {
public:
    CLASS_FIELDS(LoadingWidget, Component);

protected:
    /// Shows that nothing has been reported yet.
    virtual void Clear() = 0;
    virtual Action<float> Listener() = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// As the fill of its object's image.
class LoadingIndicator : public LoadingWidget {
public:
    CLASS_FIELDS(LoadingIndicator, LoadingWidget);

    void UpdateIndicator(float progress) { _indicator->SetFillAmount(progress); }

private:
    void Awake() override { _indicator = GetComponent<Image>(); }
    void Clear() override { UpdateIndicator(0); }
    Action<float> Listener() override { return {this, &LoadingIndicator::UpdateIndicator}; }

    Ref<Image> _indicator;
};

/// As a percentage in its object's label.
class LoadingPercent : public LoadingWidget {
public:
    CLASS_FIELDS(LoadingPercent, LoadingWidget);

    void UpdatePercent(float percent);

private:
    void Awake() override { _percent_field = GetComponent<Text>(); }
    void Clear() override { _percent_field->SetText(""); }
    Action<float> Listener() override { return {this, &LoadingPercent::UpdatePercent}; }

    Ref<Text> _percent_field;
};

/// By stretching its object's rectangle from the left edge of the parent.
class LoadingProgressRect : public LoadingWidget {
public:
    CLASS_FIELDS(LoadingProgressRect, LoadingWidget);

    void OnLoadProgressChange(float percent) { _transform->SetAnchorMax({percent, 1}); }

private:
    void Awake() override { _transform = RectTransform::Of(GetGameObject()); }
    void Clear() override { OnLoadProgressChange(0); }
    Action<float> Listener() override { return {this, &LoadingProgressRect::OnLoadProgressChange}; }

    Ref<RectTransform> _transform;
};

} // namespace Qor::SceneManagement
