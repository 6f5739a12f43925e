/*
 * Turns a language file into entries that keep their order, their line numbers and any repeated
 * keys, which a map would lose. A file that cannot be read gives no entries.
 */
#include "check/Languages.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/io/Resources.h"
#include "framework/language/ULanguageManager.h"

namespace check {

Language Language::Load(const std::string& code) {
    const std::string path = ULanguageManager::FOLDER + code;
    Language language{path + ".txt", {}};
    int number = 0;
    const std::string text = engine::Resources::ReadText(path, "txt").value_or("");
    for (const std::string& line : engine::Split(engine::WithoutByteOrderMark(text), '\n')) {
        // Blank lines are counted before they are skipped, so that the numbers match the file.
        ++number;
        if (engine::Trim(line).empty()) continue;
        // Without "=", `equals` is npos and `equals + 1` wraps to 0, so the whole line becomes the
        // text.
        const size_t equals = line.find('=');
        const std::string key = equals == line.npos ? "" : engine::Trim(line.substr(0, equals));
        language.entries.push_back(
            {engine::Format("{0}, line {1}", language.file, number), key, engine::Trim(line.substr(equals + 1))});
    }
    return language;
}

const Language& Language::Reference() {
    struct English {
        Language language = Load("en");
    };
    return engine::Slot<English>().language;
}

// Of repeated keys the first wins. The pointer leads into `entries`.
const Language::Entry* Language::Find(const std::string& key) const {
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace check
