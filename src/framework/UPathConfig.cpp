/*
 * Builds folder paths as plain strings from the folders that the engine reports.
 */
#include "framework/UPathConfig.h"

#include "engine/host/Platform.h"
#include "engine/io/Resources.h"

std::string UPathConfig::PATH_DIR_LOCAL() {
    const auto& folders = engine::Resources::Folders();
    // The first resource folder stands for the local one; without any, the path is empty.
    return folders.empty() ? std::string() : folders.front();
}

std::string UPathConfig::PATH_DIR_EXTERN() {
    return engine::Platform::PersistentDataPath();
}

// `NONE` and values outside the enum give the persistent folder itself. The folder for `IMAGE` is
// named "IMG".
std::string UPathConfig::getDirPath(UConfigType type) {
    switch (type) {
        case UConfigType::XML:
            return PATH_DIR_EXTERN() + "/XML/";
        case UConfigType::PREFAB:
            return PATH_DIR_EXTERN() + "/PREFAB/";
        case UConfigType::TEXT:
            return PATH_DIR_EXTERN() + "/TEXT/";
        case UConfigType::IMAGE:
            return PATH_DIR_EXTERN() + "/IMG/";
        default:
            return PATH_DIR_EXTERN() + "/";
    }
}
