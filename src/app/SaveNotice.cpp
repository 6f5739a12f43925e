#include "engine/base/Strings.h"
#include "engine/io/Store.h"
#include "engine/scene/Type.h"
#include "framework/language/ULanguageManager.h"
#include "offline/OfflineServices.h"

using engine::Store;

namespace {

/// Tells the player when the save was found damaged, and when it cannot be written.
class SaveNotice : public engine::Component {
public:
    static void Describe(engine::Type<SaveNotice>& type) { type.Field("pages", &SaveNotice::pages); }

    void OnFirstFrame() override {
        if (!Store::DamagedSavePath().empty()) Show("SaveDamaged", Store::DamagedSavePath());
    }

    void OnLateFrame() override {
        // Once for each run of failures: the game flushes after every write.
        const bool wasFailing = std::exchange(failing, !Store::WriteError().empty());
        if (failing && !wasFailing) Show("SaveFailed", Store::WriteError());
    }

private:
    void Show(const std::string& key, const std::string& detail) const {
        pages->ShowPage(key + "Title", engine::Format(ULanguageManager::GetString(key + "Text"), detail));
    }

    engine::Ref<OfflineServices> pages;
    bool failing = false;
};

ENGINE_REGISTER(SaveNotice);

}  // namespace
