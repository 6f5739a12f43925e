#pragma once

#include <string>
#include <vector>

#include "drive/Script.h"

/// How the game started with a folder laid over the bundled content: whether it reached its title, and what the
/// driver was told on the way, a refusal among it.
struct Start {
    bool reachedTheTitle;
    std::vector<std::string> complaints;
};

inline Start StartOn(const std::string& folder) {
    drive::Session session;
    session.options.game.contentFolders = {folder};
    session.printer = [](const std::string&) {};
    drive::Script script(session);
    const bool reached = script.Run("until LoginUI", "script");
    session.Stop();
    return {reached, script.Complaints()};
}
