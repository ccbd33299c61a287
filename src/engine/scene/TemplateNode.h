#pragma once

#include <string>
#include <vector>

namespace zt {

// One object of a template, with styles, parameters and nested templates already worked in.
struct TemplateNode {
    struct Setting {
        // Index into `components`; ANYWHERE goes to the object itself, or to its first component with that field.
        static constexpr int ANYWHERE = -1;
        int component;
        std::string field;
        std::string value;
        std::string source;
    };

    std::string name;
    std::string source;
    std::vector<std::string> components;
    std::vector<Setting> settings;
    std::vector<TemplateNode> children;
    // Where the children go that a user of this template adds.
    bool isSlot = false;
};

// Errors name the source and the line.
TemplateNode ParseTemplate(std::string_view xml, std::string_view source);
// The top object is named after the file unless it has a name.
TemplateNode ParseTemplateFile(const std::string& path);

} // namespace zt
