#include "check/Check.h"

#include "app/Game.h"
#include "check/Rows.h"
#include "check/Topics.h"
#include "data/rules/TableRules.h"
#include "engine/base/Log.h"
#include "engine/host/TestHost.h"
#include "framework/UContentFaults.h"

namespace check {
namespace {

struct Topic {
    const char* name;
    void (*check)(Report&);
};

// The check's own part of each topic. The game's rules of a topic are reported with it.
constexpr Topic kTopics[] = {
    {"tables", CheckTables}, {"offers", CheckOffers},     {"templates", CheckTemplates}, {"screens", CheckScreens},
    {"maps", CheckMaps},     {"services", CheckServices}, {"texts", CheckTexts},         {"sprites", CheckSprites},
    {"sounds", CheckSounds}, {"code", CheckCodeNames},    {"unused", CheckUnused},
};

}  // namespace

std::vector<std::string> TopicNames() {
    std::vector<std::string> names = TableRules::Topics();
    for (const Topic& topic : kTopics) {
        if (!Has(names, topic.name)) names.emplace_back(topic.name);
    }
    return names;
}

std::vector<std::string> Run(const std::vector<std::string>& folders, const std::vector<std::string>& topics) {
    GameOptions options;
    options.contentFolders = folders;
    Report report;
    engine::TestHost host;
    const engine::Application application(host, Game::Settings(options));
    // The engine logs a mistake in a template as an exception that names the file and the node.
    const int listener = engine::Log::AddListener([&](const std::string& text, const auto&, engine::LogKind kind) {
        if (kind == engine::LogKind::Exception) report.Add(text);
    });

    // What cannot be read is passed over, so that the rules would judge the bundled file in its place.
    for (const std::string& fault : UContentFaults::Unreadable()) report.Add(fault);
    // In the order in which the start tells them.
    const bool loaded = LoadTables(report);
    if (loaded) {
        for (const std::string& name : TopicNames()) {
            if (!topics.empty() && !Has(topics, name)) continue;
            for (const std::string& fault : TableRules::CheckAloneFaults({name})) report.Add(fault);
            const auto own = std::ranges::find(kTopics, name, &Topic::name);
            if (own != std::end(kTopics)) own->check(report);
        }
    }
    engine::Log::RemoveListener(listener);
    return report.Findings();
}

}  // namespace check
