#pragma once

#include <optional>
#include <set>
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
    /// A template's file as read, before anything is built from it.
    struct File {
        std::string path;
        /// Nothing when the file is missing or is not JSON.
        std::optional<Json> json;
        /// Why the text is not JSON.
        std::string failure;
    };
    /// Reads a template's file from the stack of folders given. It touches nothing of the running application, so
    /// another thread may read many while the game goes on.
    static File Read(const std::vector<std::string>& folders, const std::string& path);
    /// Keeps a file for `Load`, unless that path was read before, and answers why the template does not load, such
    /// as where its JSON breaks off. Nothing for one that loads or is missing. Logs nothing.
    static std::optional<std::string> Keep(File file);
    /// Builds the kept templates that `Load` has not built yet, on threads of their own, so that `Load` then finds
    /// them built. One whose building would log a mistake, or read a file that was not kept, is left to `Load`, which
    /// logs it as ever. Nothing else may use the templates meanwhile.
    static void Prepare();
    /// The templates that a template's text extends by a name written out, at any depth. A name that a parameter fills
    /// in is the building's to find.
    static std::set<std::string> Extended(const Json& json);
    /// The most copies of one "repeat": more than any screen shows, and few enough to build at once.
    static constexpr int MostRepeats = 1000;
    /// Why a "repeat" of that many copies is not built; nothing for one that is.
    static std::optional<std::string> RepeatFault(int count);

    std::string name;
    /// The lower-case keys that place the node.
    Json settings = Json::Object();
    std::vector<Part> parts;
    std::vector<Blueprint> children;
};

/// Logs a mistake in a template as an exception.
void ReportTemplateError(const std::string& file, const std::string& node, const std::string& message);

}  // namespace engine
