#pragma once

#include <string_view>

#include "engine/core/statics.h"
#include "qor/core/service_container.h"

namespace Qor {

/// What all agents share, whatever their class.
class AgentBase : public Component {
public:
    /// Like the engine's, except that it refuses to destroy the service host.
    static void Destroy(Ref<GameObject> obj, float delay = 0);
    static void Destroy(Ref<Component> obj, float delay = 0) { Engine::Destroy(obj, delay); }

protected:
    /// None, with a warning that names `agent`, when there is no such template.
    static Ref<Template> FindTemplate(const std::type_info& agent, std::string_view path);
};

/// A component of which the run has one, living on the service host. `T` is the deriving class.
template <class T>
class AgentObject : public AgentBase {
public:
    /// The registered agent, or none.
    static Ref<T> Instance() { return agent(); }

    /// Makes the agent unless it exists.
    static T& CheckAgent() { return agent() ? *agent() : *ServiceContainer::AddComponent<T>(); }

    /// These make it from a template. False when the template is missing or brings no agent.
    static bool CheckAgent(std::string_view path) {
        if (agent()) return true;
        if (const auto source = FindTemplate(typeid(T), path)) {
            ServiceContainer::Instantiate(*source);
        }
        return static_cast<bool>(agent());
    }

    static bool CheckUIAgent(std::string_view path, bool add_beginning = false) {
        if (agent()) return true;
        if (const auto source = FindTemplate(typeid(T), path)) {
            ServiceContainer::InstantiateUI(*source, add_beginning);
        }
        return static_cast<bool>(agent());
    }

protected:
    /// Registers the first of its class and destroys any other. An override calls this first.
    void Awake() override {
        if (agent()) return Destroy(this);
        agent() = static_cast<T*>(this);
    }

    bool IsAgent() const { return agent().Get() == this; }
    static Ref<T>& agent() { return Static<Registration>().agent; }

private:
    struct Registration {
        Ref<T> agent;
    };
};

} // namespace Qor
