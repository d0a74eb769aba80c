/*
 * Turns a template's JSON into a tree of TemplateObjects. For each object the parser first copies
 * in the included template, then lays the file's own members over it, so the including file has
 * the last word. Children go through the same steps and may include templates themselves. An
 * included template is loaded through Resources and must have been read completely before its tree
 * can be copied. Errors are thrown as JsonError, mostly from inside Within, which is given the
 * name of the member being read.
 */
#include "engine/scene/template.h"

#include "engine/scene/layers.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

/// Includes multiply, so a few small files could otherwise ask for more than any memory.
constexpr int maxObjects = 100'000;

// Searches level by level, so the nearest object wins, and the earlier one among equals on a
// level. The root itself is not tested. The pointers hold because the tree does not change during
// the search.
TemplateObject* FindNearest(TemplateObject& root, std::string_view name) {
    std::vector<TemplateObject*> queue{&root};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (TemplateObject& child : queue[i]->children) {
            if (child.name == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

// Each step takes the nearest match and does not go back. "Body/Head" finds the nearest Body, then
// the nearest Head below it; if that Body has no Head, another Body is not tried.
TemplateObject* FindPath(TemplateObject& root, std::string_view path) {
    const size_t slash = path.find('/');
    TemplateObject* found = FindNearest(root, path.substr(0, slash));
    return found && slash != std::string_view::npos ? FindPath(*found, path.substr(slash + 1))
                                                    : found;
}

} // namespace

/// Reads one file's JSON over the objects that it includes.
class TemplateParser {
public:
    explicit TemplateParser(std::string file) : _file(std::move(file)) {}

    int ObjectCount() const { return _objectCount; }

    TemplateObject Parse(const Json& json) {
        TemplateObject object;
        if (const Json* path = json.Find("template")) {
            Within("template", [&] { object = Include(path->AsString()); });
        }
        // Counts the object itself on top of its include: including a template of 5 adds 5 and
        // then 1, which makes 6. A finished parse therefore never leaves the count at 0.
        Count(1);
        Apply(json, object);
        return object;
    }

private:
    const TemplateObject& Include(const std::string& path) {
        const Ref<Template> included = Resources::Load<Template>(path);
        if (!included) throw JsonError(fmt::format("\"{}\" is missing or broken", path));
        // Read sets the count as its last step, so 0 means that this template is still being read
        // further up the chain of includes.
        if (included->_objectCount == 0)
            throw JsonError(fmt::format("\"{}\" includes itself", path));
        // Checked before Parse copies the tree, so an include that is too large is refused before
        // it takes up memory.
        Count(included->_objectCount);
        return included->_root;
    }

    void Count(int objects) {
        _objectCount += objects;
        if (_objectCount > maxObjects) throw JsonError("too many objects");
    }

    // Members take effect in the order they are walked. An override can reach included children at
    // once, but children from this file only after "children" has been applied.
    void Apply(const Json& json, TemplateObject& object) {
        for (const Json::Member& member : json.AsObject()) {
            if (member.first == "children") {
                AddChildren(member.second, object);
            } else {
                Within(member.first, [&] { ApplyMember(member.first, member.second, object); });
            }
        }
    }

    void ApplyMember(std::string_view key, const Json& value, TemplateObject& object) {
        if (key == "name") {
            object.name = value.AsString();
        } else if (key == "active") {
            object.active = value.AsBool();
        } else if (key == "layer") {
            object.layer = Layers::Index(value.AsString());
        } else if (key == "position") {
            object.position = FromJson<Vector3>(value);
        } else if (key == "rotation") {
            object.rotation = FromJson<Quaternion>(value);
        } else if (key == "scale") {
            object.scale = FromJson<Vector3>(value);
        } else if (key == "components") {
            for (const Json::Member& each : value.AsObject()) {
                Within(each.first, [&] { ApplyComponent(each.first, each.second, object); });
            }
        } else if (key == "overrides") {
            for (const Json::Member& each : value.AsObject()) {
                Within(each.first, [&] { Override(each.first, each.second, object); });
            }
        } else if (key != "template") {
            // "template" gets past the test because Parse has already dealt with it.
            throw JsonError("an object has no such member");
        }
    }

    void ApplyComponent(const std::string& key, const Json& fields, TemplateObject& object) {
        auto component = std::ranges::find(object.components, key, &TemplateComponent::key);
        if (component == object.components.end()) {
            // The class is the part before "#": "Collider#Left" looks up "Collider". Without a
            // "#", the whole key is used.
            const ComponentClass* found = ComponentClass::Find(key.substr(0, key.find('#')));
            if (!found) throw JsonError("there is no such component class");
            component = object.components.insert(component, {key, found});
        }
        // Null removes a component that an include brought in. An empty object adds the component,
        // or keeps it, without recording any values.
        if (fields.IsNull()) {
            object.components.erase(component);
        } else if (!fields.AsObject().empty()) {
            // Appended last, so these values are applied after those of the included files.
            component->values.push_back(std::make_shared<TemplateComponent::Values>(_file, fields));
        }
    }

    void Override(std::string_view path, const Json& json, TemplateObject& object) {
        TemplateObject* target = FindPath(object, path);
        if (!target) throw JsonError("there is no such object to override");
        // Apply would pass over this member in silence, so it is refused here.
        if (json.Find("template")) throw JsonError("an override cannot include a template");
        Apply(json, *target);
    }

    void AddChildren(const Json& list, TemplateObject& object) {
        // Checks the type under the step "children"; the loop below names a step for each child
        // instead.
        Within("children", [&] { list.AsArray(); });
        for (const Json& child : list.AsArray()) {
            const Json* name = child.Find("name");
            // A child without a name is known by its index, so the second one becomes
            // "children[1]".
            const std::string step =
                name && name->IsString()
                    ? name->AsString()
                    : fmt::format("children[{}]", &child - list.AsArray().data());
            Within(step, [&] { object.children.push_back(Parse(child)); });
        }
    }

    std::string _file;
    int _objectCount = 0;
};

void Template::Read(const Json& json, const Reader&) {
    TemplateParser parser(Path() + ".json");
    _root = parser.Parse(json);
    // Without a name in this file, the root would keep the name of the template it includes.
    if (!json.Find("name") && !Name().empty()) _root.name = Name();
    _objectCount = parser.ObjectCount();
}

} // namespace Engine
