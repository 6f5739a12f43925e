#include "engine/base/Strings.h"
#include "engine/io/Store.h"
#include "engine/scene/Type.h"
#include "framework/language/ULanguageManager.h"
#include "level/GameUI.h"
#include "offline/OfflineServices.h"
#include "offline/ServiceDialog.h"

using engine::Store;

namespace {

/// The words for what kept a write off the disk: the player's remedy differs.
const char* FailureKey(Store::Fault fault) {
    switch (fault) {
        case Store::Fault::DiskFull:
            return "SaveFailedFullText";
        case Store::Fault::SizeLimit:
            return "SaveFailedLimitText";
        case Store::Fault::Held:
            return "SaveFailedHeldText";
        default:
            return "SaveFailedText";
    }
}

/// Tells the player when the save was found damaged, and when it cannot be written. A level under the notice stands
/// still until it closes, so that nothing is lost while the player reads; so does a level that opens beneath it, as
/// the one whose stamina was being spent when the write failed.
class SaveNotice : public engine::Component {
public:
    static void Describe(engine::Type<SaveNotice>& type) { type.Field("pages", &SaveNotice::pages); }

    void OnFirstFrame() override {
        if (!Store::DamagedSavePath().empty()) Show("SaveDamaged", "SaveDamagedText", Store::DamagedSavePath());
    }

    void OnLateFrame() override {
        // Once for each run of failures: the game flushes after every write.
        const bool wasFailing = std::exchange(failing, !Store::WriteError().empty());
        if (failing && !wasFailing) Show("SaveFailed", FailureKey(Store::WriteFault()), Store::WriteError());
        HoldTheLevel();
    }

private:
    void Show(const std::string& titleKey, const char* textKey, const std::string& detail) {
        const engine::Ref<ServiceDialog> page =
            pages->ShowPage(titleKey + "Title", engine::Format(ULanguageManager::GetString(textKey), detail));
        ++openPages;
        page->onClose = engine::Owned(this, [this] {
            if (--openPages > 0) return;
            if (const engine::Ref<GameUI> level = std::exchange(heldLevel, nullptr)) level->Release();
        });
        HoldTheLevel();
    }

    /// Holds the level on screen, once, while any page is open.
    void HoldTheLevel() {
        if (openPages == 0) return;
        const engine::Ref<GameUI> level = GameUI::Instance();
        if (!level || level == heldLevel) return;
        heldLevel = level;
        level->Hold();
    }

    engine::Ref<OfflineServices> pages;
    bool failing = false;
    int openPages = 0;
    engine::Ref<GameUI> heldLevel;
};

ENGINE_REGISTER(SaveNotice);

}  // namespace
