/*
 * Checks how language files are parsed, how texts are looked up and formatted, and which language
 * is loaded at start-up. Tests write their `key=value` files before the first lookup, because that
 * lookup loads them. Results are compared together with the logged messages, since a failed lookup
 * can show in the log alone.
 */
#include "engine/ui/Text.h"
#include "framework/language/ULanguageManager.h"
#include "support/EngineTest.h"
#include "uikit/LocalizationManager.h"

namespace {

using LanguageTest = EngineTest;

// Some editors begin a file with a byte order mark, which belongs to no key.
TEST_F(LanguageTest, ReadsTheFileFormat) {
    // Covers all three line endings, a line without a sign, which is skipped, and "c=d=e", which
    // splits at its first sign. "/n" becomes a line break before the value is trimmed, so the one
    // that begins b's value disappears. The second "a" is logged and the first value stays.
    WriteContent("Language/en.txt",
                 "\xEF\xBB\xBF"
                 "a = x/ny \r\nb=/nz\rno sign\n\nc=d=e\na=again");
    const std::map<std::string, std::string> expected{{"a", "x\ny"}, {"b", "z"}, {"c", "d=e"}};
    EXPECT_EQ(ULanguageManager::GetAll(), expected);
    EXPECT_EQ(CountLogged("字段重复:a"), 1);
}

TEST_F(LanguageTest, FormatsOnlyWithValuesAndLeavesALabelAloneForAMissingKey) {
    WriteContent("Language/en.txt", "score={0} of {1}\n免费=Free");
    EXPECT_EQ(LocalizationManager::GetLocalizationText("score", 3, "five"), "3 of five");
    EXPECT_EQ(LocalizationManager::GetLocalizationText("score"), "{0} of {1}");
    EXPECT_EQ(ULanguageManager::Translate("免费"), "Free");
    // An unknown key comes back as its own text, and no problem is recorded for it.
    EXPECT_EQ(ULanguageManager::Translate("其他"), "其他");
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());

    const engine::Ref<engine::Text> label = Build(R"({"Text": "before"})")->Get<engine::Text>();
    LocalizationManager::SetTextLocalization(label, "absent", 1);
    EXPECT_EQ(label->GetText(), "before");
    EXPECT_EQ(CountLogged("语言包中不包含字段:absent"), 1);
    EXPECT_EQ(CountLogged("本地化查找不到数据:absent"), 1);
    // Two messages were logged above, but one of them counts as a problem.
    EXPECT_EQ(TakeProblems().size(), 1u);
}

// The system's file is read on first use, so a system language without one is logged once before Chinese loads.
TEST_F(LanguageTest, StartUpFallsBackToChineseAfterTheSystemsFileIsFoundMissing) {
    WriteContent("Language/zh_Hans.txt", "yes=是");
    WriteContent("Language/de.txt", "yes=ja");
    struct Case {
        const char* system;
        const char* yes;
        int failures;
    };
    for (const auto& [system, yes, failures] : {Case{"de", "ja", 0}, Case{"fr", "是", 1}}) {
        // Set before Restart, so that the new start sees this system language.
        options.locale = system;
        Restart();
        // Earlier cases may have logged the same message, so the difference is compared and not
        // the total.
        const int failuresBefore = CountLogged("配置文件加载失败");
        Build(R"({"LanguageMgr": {}})");
        EXPECT_EQ(ULanguageManager::GetString("yes"), yes) << system;
        EXPECT_EQ(CountLogged("配置文件加载失败") - failuresBefore, failures) << system;
    }
    EXPECT_EQ(CountLogged("Resources/Language/fr配置文件加载失败！"), 1);
    EXPECT_EQ(ULanguageManager::GetLang(), "zh_Hans");
}

TEST(LanguageCodeTest, TableLinesUpWithTheSystemValues) {
    // Values from both ends and the middle, so an entry added or lost in the table shifts a later
    // one and shows up. 99 checks that a value far past the others still gives zh_Hans.
    const std::pair<int, const char*> cases[] = {{0, "af"},       {6, "zh_Hans"},  {10, "en"},
                                                 {13, "fu"},      {26, "nn"},      {39, "vi"},
                                                 {41, "zh_Hant"}, {42, "zh_Hans"}, {99, "zh_Hans"}};
    for (const auto& [value, code] : cases) {
        EXPECT_EQ(ULanguageUtil::SystemLanguageToCode(static_cast<SystemLanguage>(value)), code);
    }
}

}  // namespace
