#pragma once

#include <string>

enum class UConfigType { NONE = 0, XML = 1, PREFAB = 2, TEXT = 3, IMAGE = 4 };

/// The folders in which the framework keeps files.
class UPathConfig {
public:
    /// The read-only data folder.
    static std::string PATH_DIR_LOCAL();
    /// The persistent data folder.
    static std::string PATH_DIR_EXTERN();
    static std::string PATH_DIR_TEMP() { return PATH_DIR_EXTERN() + "/temp/"; }
    /// The persistent folder for one kind of file, with a closing "/".
    static std::string getDirPath(UConfigType type);
};
