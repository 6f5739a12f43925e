#include "framework/language/ULanguageUtil.h"

#include <iterator>

namespace {

// In the order of `SystemLanguage`. Language files are named by these codes, so Finnish stays "fu".
constexpr const char* kCodes[] = {"af", "ar", "eu", "be", "bg", "ca", "zh_Hans", "cs",      "da",     "nl", "en",
                                  "et", "fo", "fu", "fr", "de", "el", "he",      "hu",      "is",     "id", "it",
                                  "ja", "ko", "lv", "lt", "nn", "pl", "pt",      "ro",      "ru",     "sr", "sk",
                                  "sl", "es", "sv", "th", "tr", "uk", "vi",      "zh_Hans", "zh_Hant"};
static_assert(std::size(kCodes) == static_cast<size_t>(SystemLanguage::Unknown));

}  // namespace

std::string ULanguageUtil::SystemLanguageToCode(SystemLanguage lang) {
    const auto index = static_cast<size_t>(lang);
    return index < std::size(kCodes) ? kCodes[index] : "zh_Hans";
}
