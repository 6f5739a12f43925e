#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Plain files outside the content, by their full paths. Nothing here throws: the answer tells of a failure.
class Files {
public:
    static bool Exists(const std::string& file);
    static std::optional<std::string> Read(const std::string& file);
    /// Both make the file's folder when it is missing.
    static bool Write(const std::string& file, std::string_view bytes);
    static bool Append(const std::string& file, std::string_view bytes);
    static bool Rename(const std::string& from, const std::string& to);
};

/// A new empty folder that is removed, with all it holds, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace engine
