#pragma once

#include "engine/scene/component.h"
#include "qor/gui/authored_event.h"
#include "qor/gui/ordered_views.h"

namespace Qor {

/// Something that leads out of the application.
class IExternalLinkView {
public:
    virtual ~IExternalLinkView() = default;

    virtual bool IsStatic() const = 0;
    virtual void Show(bool visible) = 0;
};

/// Deprecated, and without effect: links are ordered views.
class ExternalLinksManager {
public:
    static void AddLink(IExternalLinkView&) {}
    static void DeleteLink(IExternalLinkView&) {}
};

/// An ordered view that leaves its showing and hiding to two events.
class ExternalLinkComponent : public Component, public IOrderedView, public IExternalLinkView {
public:
    bool is_static = false; ///< Part of the screen, and so beneath every overlay.
    AuthoredEvent OnExternalLinkHide, OnExternalLinkShow;
    CLASS_FIELDS(ExternalLinkComponent, Component, is_static, OnExternalLinkHide,
                 OnExternalLinkShow);

    bool IsStatic() const override { return is_static; }
    void Show(bool visible) override;
    void OnVisibilityChanged(bool visible) override { Show(visible); }

private:
    void OnEnable() override { OrderedViewsManager::AddView(this, is_static ? -100 : 0); }
    void OnDisable() override { OrderedViewsManager::RemoveView(this); }
};

} // namespace Qor
