#pragma once

#include <string>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/core/Ref.h"
#include "toolkit/KelvoInstanceEasy.h"

namespace engine {
class Text;
}

/// Language texts with their placeholders filled. A text is formatted only when values are given.
class LocalizationManager : public KelvoInstanceEasy<LocalizationManager> {
public:
    /// Empty, and logged, when the key has no text.
    template <class... Values>
    static std::string GetLocalizationText(const std::string& localId, const Values&... paramVal) {
        return Localize(localId, {engine::ToText(paramVal)...});
    }

    /// A missing label or text is logged and changes nothing.
    template <class... Values>
    static void SetTextLocalization(const engine::Ref<engine::Text>& txt, const std::string& localId,
                                    const Values&... paramVal) {
        SetLabel(txt, localId, {engine::ToText(paramVal)...});
    }

private:
    static std::string Localize(const std::string& localId, const std::vector<std::string>& values);
    static void SetLabel(const engine::Ref<engine::Text>& txt, const std::string& localId,
                         const std::vector<std::string>& values);
};
