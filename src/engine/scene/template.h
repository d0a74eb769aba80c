#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component_class.h"

namespace Engine {

/// One component of a template's object.
struct TemplateComponent {
    /// What one file says about the component's fields.
    struct Values {
        std::string file;
        Json fields;
    };

    std::string key; ///< The class's name, then "#" and any label to tell two of a class apart.
    const ComponentClass* componentClass = nullptr;
    /// Applied in order, so an override comes after what it overrides. Includes share them.
    std::vector<std::shared_ptr<const Values>> values;
};

/// One object of a template, with its includes and overrides worked in.
struct TemplateObject {
    std::string name;
    bool active = true;
    int layer = 0;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
    std::vector<TemplateComponent> components;
    std::vector<TemplateObject> children;
};

/// A tree of objects to make copies of; a scene is one whose root's children are its objects.
/// docs/templates.md describes the format.
class Template final : public Asset {
public:
    const TemplateObject& Root() const { return _root; }

private:
    friend class TemplateParser;

    void Read(const Json& json, const Reader& reader) override;

    TemplateObject _root;
    int _objectCount = 0; ///< 0 until it has been read.
};

} // namespace Engine
