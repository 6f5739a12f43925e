/*
 * Looks up a text by key, fills in its values and can set it on a label. The templates in the
 * header turn the values into strings first, so the work here needs no templates.
 */
#include "uikit/LocalizationManager.h"

#include "engine/ui/Text.h"
#include "framework/language/ULanguageManager.h"
#include "toolkit/KelvoLog.h"

std::string LocalizationManager::Localize(const std::string& localId, const std::vector<std::string>& values) {
    const std::string text = ULanguageManager::GetString(localId);
    if (text.empty()) KelvoLog::Error("本地化查找不到数据:" + localId);
    return values.empty() ? text : engine::FormatList(text, values);
}

void LocalizationManager::SetLabel(const engine::Ref<engine::Text>& txt, const std::string& localId,
                                   const std::vector<std::string>& values) {
    // Checked before the lookup, so a null label does not also report a missing key.
    if (!txt) {
        KelvoLog::Error("Text为空，无法赋值！");
        return;
    }
    if (std::string text = Localize(localId, values); !text.empty()) txt->SetText(std::move(text));
}
