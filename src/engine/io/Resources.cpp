/*
 * Resolves resource paths against a stack of folders, kept lowest first in a slot. Lookups go from
 * the last folder to the first and take the first regular file; listings merge the names of all
 * layers through a set, which sorts them and drops duplicates. Two walks go deeper:
 * `ListTreeBelow` descends through all layers together, while `WalkRead` takes one layer at a time
 * and asks a caller's filter before it enters anything. Both remember the real folders they stand
 * in, so links cannot make them run in circles.
 */
#include "engine/io/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The order carries the meaning: a folder hides those before it, so the list must not be sorted or
// rearranged.
struct ResourceFolders {
    std::vector<std::string> folders;
};

// Refuses "maps/../x" even though it would end up inside, but takes "maps/..x", since whole parts
// are compared. A NUL is refused because system calls would end the path there. The empty path
// passes and stands for the layer itself.
bool StaysInside(std::string_view path) {
    if (path.starts_with('/') || path.find('\0') != std::string_view::npos) return false;
    return std::ranges::count(Split(path, '/'), "..") == 0;
}

// "txt" and ".txt" both become ".txt"; an empty extension stays empty, which the listings take as
// any file.
std::string Dotted(std::string_view extension) {
    return (extension.empty() || extension.starts_with('.') ? "" : ".") + std::string(extension);
}

/// Collects, over all layers, the names that `nameOf` gives to the entries of a folder; it skips one with "".
template <class NameOf>
std::vector<std::string> ListEntries(const std::vector<std::string>& layers, std::string_view folder, NameOf nameOf) {
    if (!StaysInside(folder)) return {};
    std::set<std::string> names;
    for (const std::string& layer : layers) {
        std::error_code ignored;
        // A layer without this folder sets the error and gives an empty iteration, so the other
        // layers still count.
        for (const auto& entry : fs::directory_iterator(fs::path(layer) / folder, ignored)) {
            const std::string name = nameOf(entry);
            if (!name.empty() && !name.starts_with('.')) names.insert(name);
        }
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> ListFiles(const std::vector<std::string>& layers, std::string_view folder,
                                   std::string_view extension) {
    return ListEntries(layers, folder, [wanted = Dotted(extension)](const fs::directory_entry& entry) {
        // A link that leads to itself is no file; `Faults` names it.
        std::error_code ignored;
        // Only the last extension counts: "a.b.txt" matches ".txt" and is listed as "a.b".
        const bool matches = entry.is_regular_file(ignored) && (wanted.empty() || entry.path().extension() == wanted);
        return matches ? entry.path().stem().string() : "";
    });
}

std::vector<std::string> ListSubfolders(const std::vector<std::string>& layers, std::string_view folder) {
    return ListEntries(layers, folder, [](const fs::directory_entry& entry) {
        std::error_code ignored;
        // The whole file name, not the stem: a dot in a folder's name is part of its resource
        // path.
        return entry.is_directory(ignored) ? entry.path().filename().string() : "";
    });
}

/// The folders that a resource folder stands for in the layers that have it, with every link followed.
std::vector<std::string> RealFolders(const std::vector<std::string>& layers, std::string_view folder) {
    std::vector<std::string> real;
    for (const std::string& layer : layers) {
        std::error_code missing;
        const fs::path path = fs::canonical(fs::path(layer) / folder, missing);
        // Layers that lack the folder are left out, so the result may be shorter than `layers`, or
        // empty.
        if (!missing) real.push_back(path.string());
    }
    return real;
}

/// `above` holds the real folders that the walk stands in, so that a link back up to one of them is not walked
/// again: it would lead as deep as the system follows links.
std::vector<std::string> ListTreeBelow(const std::vector<std::string>& layers, std::string_view folder,
                                       std::string_view extension, std::set<std::string>& above) {
    const std::vector<std::string> real = RealFolders(layers, folder);
    if (std::ranges::any_of(real, [&](const std::string& path) { return above.contains(path); })) return {};
    above.insert(real.begin(), real.end());
    // Keeps paths free of a leading or doubled slash: "" stays "", while "maps" and "maps/" both
    // give "maps/".
    const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> paths;
    for (const std::string& name : ListFiles(layers, folder, extension)) paths.push_back(prefix + name);
    for (const std::string& name : ListSubfolders(layers, folder)) {
        const auto below = ListTreeBelow(layers, prefix + name, extension, above);
        paths.insert(paths.end(), below.begin(), below.end());
    }
    // Only folders on the current branch may stay in `above`. Without this, a folder that two
    // sibling links lead to would be listed under the first alone.
    for (const std::string& path : real) above.erase(path);
    // Needed although each part is sorted: the files of a folder come before its subfolders here,
    // so "z" would stand ahead of "a/x".
    std::ranges::sort(paths);
    return paths;
}

/// Calls `visit` with every entry of a layer whose resource path `read` takes, and goes down into those that are
/// folders, links followed. No other folder is entered, so a link to elsewhere that the game never reads costs
/// nothing, and a link back up to a folder that the walk stands in is not entered again.
template <class Visit>
void WalkRead(const std::string& layer, const std::function<bool(std::string_view path)>& read, Visit visit) {
    std::set<std::string> above;
    // The lambda gets itself as `self`, since it cannot call itself by name.
    const auto walk = [&](const auto& self, const std::string& folder) -> void {
        std::error_code error;
        const fs::path real = fs::canonical(fs::path(layer) / folder, error);
        // Ends the branch for a folder that is missing or that the walk already stands in.
        if (error || !above.insert(real.string()).second) return;
        std::vector<fs::directory_entry> entries;
        for (const auto& entry : fs::directory_iterator(fs::path(layer) / folder, error)) entries.push_back(entry);
        // The system gives entries in no fixed order; sorting makes the order of visits, and so of
        // the reported faults, repeatable.
        std::ranges::sort(entries);
        for (const fs::directory_entry& entry : entries) {
            const std::string name = entry.path().filename().string();
            const std::string path = folder.empty() ? name : folder + "/" + name;
            // `read` gets the path with its extension, and is asked about folders as well:
            // "maps/a.txt" is reached only if it takes "maps" too.
            if (name.starts_with('.') || !read(path)) continue;
            visit(entry, path);
            std::error_code ignored;
            if (entry.is_directory(ignored)) self(self, path);
        }
        above.erase(real.string());
    };
    walk(walk, "");
}

}  // namespace

void Resources::AddFolder(const std::string& folder) {
    Slot<ResourceFolders>().folders.push_back(folder);
}

const std::vector<std::string>& Resources::Folders() {
    return Slot<ResourceFolders>().folders;
}

std::optional<std::string> Resources::ReadText(std::string_view path, std::string_view extension) {
    const auto file = Locate(path, extension);
    // The file may vanish or fail to open after it was located; `Files::Read` then answers with
    // nothing as well.
    return file ? Files::Read(*file) : std::nullopt;
}

std::optional<std::string> Resources::Locate(std::string_view path, std::string_view extension) {
    return LocateIn(Folders(), path, extension);
}

std::optional<std::string> Resources::LocateIn(const std::vector<std::string>& folders, std::string_view path,
                                               std::string_view extension) {
    const std::string relative = std::string(path) + Dotted(extension);
    if (!StaysInside(relative)) return std::nullopt;
    // From the top layer down: with "base" and then "mod" added, "ui/title" with "txt" tries
    // "mod/ui/title.txt" before "base/ui/title.txt". A folder of that name is passed over, because
    // `Files::Exists` wants a regular file.
    for (auto layer = folders.rbegin(); layer != folders.rend(); ++layer) {
        std::string file = *layer + "/" + relative;
        if (Files::Exists(file)) return file;
    }
    return std::nullopt;
}

// Walks each layer and compares its entries with the layers under it. The first check that fits
// gives the reason, so an entry yields one line at most.
std::vector<std::string> Resources::Faults(const std::function<bool(std::string_view path)>& read) {
    std::vector<std::string> faults;
    // A reference into the slot, with iterators held during the walk, so `read` must not add a
    // folder.
    const auto& folders = Folders();
    for (auto layer = folders.begin(); layer != folders.end(); ++layer) {
        // The kind of entry that the layers below have at a path, which this one should hide.
        const auto below = [&](const std::string& path, auto is) {
            // The range stops short of `layer` itself, so the lowest layer has nothing to hide. A
            // path that is missing below is neither file nor folder and does not match.
            return std::any_of(folders.begin(), layer, [&](const std::string& lower) {
                std::error_code ignored;
                return is(fs::status(fs::path(lower) / path, ignored));
            });
        };
        WalkRead(*layer, read, [&](const fs::directory_entry& entry, const std::string& path) {
            const auto fault = [&](const std::string& why) {
                faults.push_back(Format("{0}: cannot be read from {1}: {2}", path, *layer, why));
            };
            std::error_code ignored;
            // Follows links, so a link is judged by what it leads to.
            const fs::file_status status = entry.status(ignored);
            const auto isFolder = [](const fs::file_status& found) { return fs::is_directory(found); };
            const auto isFile = [](const fs::file_status& found) { return fs::is_regular_file(found); };
            if (fs::is_directory(status)) {
                if (below(path, isFile)) fault("it is a folder");
            } else if (entry.is_symlink(ignored) && !fs::exists(status)) {
                // Covers a link that leads to itself too, as its status cannot be found out. This
                // comes before the comparison with folders below, so that a broken link is named
                // as such.
                fault("it is a link to nothing");
            } else if (below(path, isFolder)) {
                fault("it is no folder");
            } else if (!fs::is_regular_file(status)) {
                // Such as a pipe or a socket, which `Locate` would pass over.
                fault("it is no plain file");
            } else if (access(entry.path().c_str(), R_OK) != 0) {
                // `errno` still holds the reason from `access`, as nothing runs in between.
                fault(std::strerror(errno));
            }
        });
    }
    return faults;
}

std::vector<std::string> Resources::ListRead(const std::function<bool(std::string_view path)>& read,
                                             std::string_view extension) {
    const std::string wanted = Dotted(extension);
    // Merges the layers: a file that several of them have is listed once.
    std::set<std::string> paths;
    for (const std::string& layer : Folders()) {
        WalkRead(layer, read, [&](const fs::directory_entry& entry, const std::string& path) {
            std::error_code ignored;
            // Cuts off the last extension alone: "maps/a.b.txt" becomes "maps/a.b". With no
            // extension wanted, "a.txt" and "a.png" fall together into one path.
            if (entry.is_regular_file(ignored) && (wanted.empty() || entry.path().extension() == wanted))
                paths.insert(path.substr(0, path.size() - entry.path().extension().string().size()));
        });
    }
    return {paths.begin(), paths.end()};
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    return ListFiles(Folders(), folder, extension);
}

std::vector<std::string> Resources::ListIn(const std::vector<std::string>& folders, std::string_view folder,
                                           std::string_view extension) {
    return ListFiles(folders, folder, extension);
}

std::vector<std::string> Resources::ListFolders(std::string_view folder) {
    return ListSubfolders(Folders(), folder);
}

std::vector<std::string> Resources::ListTree(std::string_view folder, std::string_view extension) {
    return ListTreeIn(Folders(), folder, extension);
}

std::vector<std::string> Resources::ListTreeIn(const std::vector<std::string>& folders, std::string_view folder,
                                               std::string_view extension) {
    // Checked once for the whole tree, since the walk below appends only names that it found in
    // the folders.
    if (!StaysInside(folder)) return {};
    // Starts empty for each call and is shared by all levels of the recursion, each of which takes
    // out what it put in.
    std::set<std::string> above;
    return ListTreeBelow(folders, folder, extension, above);
}

}  // namespace engine
