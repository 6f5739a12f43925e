#include "engine/host/Platform.h"
#include "engine/ui/Text.h"
#include "framework/language/ULanguageManager.h"
#include "support/EngineTest.h"
#include "uikit/LocalizationManager.h"

namespace {

using LanguageTest = EngineTest;

TEST_F(LanguageTest, ReadsTheFileFormat) {
    WriteContent("Language/en.txt", "a = x/ny \r\nb=/nz\rno sign\n\nc=d=e\na=again");
    const std::map<std::string, std::string> expected{{"a", "x\ny"}, {"b", "z"}, {"c", "d=e"}};
    EXPECT_EQ(ULanguageManager::GetAll(), expected);
    EXPECT_EQ(CountLogged("字段重复:a"), 1);
}

TEST_F(LanguageTest, FormatsOnlyWithValuesAndLeavesALabelAloneForAMissingKey) {
    WriteContent("Language/en.txt", "score={0} of {1}\n免费=Free");
    EXPECT_EQ(LocalizationManager::GetLocalizationText("score", 3, "five"), "3 of five");
    EXPECT_EQ(LocalizationManager::GetLocalizationText("score"), "{0} of {1}");
    EXPECT_EQ(ULanguageManager::Translate("免费"), "Free");
    EXPECT_EQ(ULanguageManager::Translate("其他"), "其他");
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());

    const engine::Ref<engine::Text> label = Build(R"({"Text": "before"})")->Get<engine::Text>();
    LocalizationManager::SetTextLocalization(label, "absent", 1);
    EXPECT_EQ(label->GetText(), "before");
    EXPECT_EQ(CountLogged("语言包中不包含字段:absent"), 1);
    EXPECT_EQ(CountLogged("本地化查找不到数据:absent"), 1);
    EXPECT_EQ(TakeProblems().size(), 1u);
}

TEST_F(LanguageTest, StartUpFallsBackToChinese) {
    WriteContent("Language/zh_Hans.txt", "yes=是");
    WriteContent("Language/de.txt", "yes=ja");
    for (const auto& [system, yes] : {std::pair{"de", "ja"}, {"fr", "是"}}) {
        engine::Platform::Facts().language = system;
        Build(R"({"LanguageMgr": {}})");
        EXPECT_EQ(ULanguageManager::GetString("yes"), yes);
    }
}

TEST(LanguageCodeTest, TableLinesUpWithTheSystemValues) {
    const std::pair<int, const char*> cases[] = {{0, "af"},       {6, "zh_Hans"},  {10, "en"},
                                                 {13, "fu"},      {26, "nn"},      {39, "vi"},
                                                 {41, "zh_Hant"}, {42, "zh_Hans"}, {99, "zh_Hans"}};
    for (const auto& [value, code] : cases) {
        EXPECT_EQ(ULanguageUtil::SystemLanguageToCode(static_cast<SystemLanguage>(value)), code);
    }
}

}  // namespace
