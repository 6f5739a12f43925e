#pragma once

#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace engine {

struct TypeInfo;

/// A node of a template with its inheritance, parameters and repeats worked out.
struct Blueprint {
    struct Part {
        /// The class name, with "#2" and so on for further components of that class.
        std::string key;
        const TypeInfo* type;
        Json fields;
    };

    /// Reads a template once and keeps it. Null when it is missing or is not JSON; mistakes are logged.
    static const Blueprint* Load(const std::string& path);

    std::string name;
    /// The lower-case keys that place the node.
    Json settings = Json::Object();
    std::vector<Part> parts;
    std::vector<Blueprint> children;
};

/// Logs a mistake in a template as an exception.
void ReportTemplateError(const std::string& file, const std::string& node, const std::string& message);

}  // namespace engine
