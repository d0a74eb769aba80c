#include "qor/core/agent_object.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/type_name.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace Qor {

void AgentBase::Destroy(Ref<GameObject> obj, float delay) {
    if (ServiceContainer::IsContainer(obj.Get())) {
        return Log::Error("It is impossible to destroy a service container!");
    }
    Engine::Destroy(obj, delay);
}

Ref<Template> AgentBase::FindTemplate(const std::type_info& agent, std::string_view path) {
    const Ref<Template> source = Resources::Load<Template>(path);
    if (!source) {
        Log::Warning("{}: Prefab not found to path {}", ReplaceAll(FullTypeName(agent), "::", "."),
                     path);
    }
    return source;
}

} // namespace Qor
