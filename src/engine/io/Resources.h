#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The game's content: a stack of folders in which a later one hides an earlier one file by file. A resource path
/// uses "/", has no extension and cannot leave the folders. An extension may be given with or without its dot.
class Resources {
public:
    /// Lays a folder over the ones added before.
    static void AddFolder(const std::string& folder);
    static const std::vector<std::string>& Folders();

    /// The file's bytes, or nothing when there is no such resource.
    static std::optional<std::string> ReadText(std::string_view path, std::string_view extension);
    /// The file that serves a resource.
    static std::optional<std::string> Locate(std::string_view path, std::string_view extension);
    static bool Exists(std::string_view path, std::string_view extension) {
        return Locate(path, extension).has_value();
    }

    /// The entries of the folders that cannot serve what they stand for: a folder where a folder below has a file of
    /// that path, a file where one below has a folder, and whatever is no file that can be read. Reading passes over
    /// them as if they were not there, so each is a line "resource path with extension: cannot be read from FOLDER:
    /// why", naming the folder that was laid over the one that serves. Only the paths that `read` takes are judged,
    /// and only the folders that it takes are looked into, links followed, since nothing else would ever be looked for.
    static std::vector<std::string> Faults(const std::function<bool(std::string_view path)>& read);
    /// The full resource paths of the files that `read` takes, looking only into the folders that it takes, sorted.
    static std::vector<std::string> ListRead(const std::function<bool(std::string_view path)>& read,
                                             std::string_view extension = {});

    /// The names (no folder, no extension) of the files directly in `folder`, sorted, each once. An empty
    /// `extension` takes every file.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = {});
    /// The names of the folders directly in `folder`, sorted, each once.
    static std::vector<std::string> ListFolders(std::string_view folder);
    /// The full resource paths of the files in `folder` and all folders below it, sorted.
    static std::vector<std::string> ListTree(std::string_view folder, std::string_view extension = {});

    /// `Locate`, `List` and `ListTree` over a stack of folders that the caller holds. They touch nothing of the running
    /// application, so another thread may use them while it goes on.
    static std::optional<std::string> LocateIn(const std::vector<std::string>& folders, std::string_view path,
                                               std::string_view extension);
    static std::vector<std::string> ListIn(const std::vector<std::string>& folders, std::string_view folder,
                                           std::string_view extension = {});
    static std::vector<std::string> ListTreeIn(const std::vector<std::string>& folders, std::string_view folder,
                                               std::string_view extension = {});
};

}  // namespace engine
