// The content check on planted mistakes. That it finds nothing in the bundled content is the test "content-check".

#include "check/Check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "support/Commands.h"

namespace {

using engine::Json;

/// A file to lay over the bundled content. Its text is made when the test runs.
struct Plant {
    // Path below the content folder, such as "CFG/UDataShop.json". Lay() reads the bundled file
    // from it and writes the changed text to the same path in the temporary folder.
    std::string file;
    // Maps the whole bundled text to the whole text to lay over it. It gets an empty string when
    // the bundled content has no such file, so a change that searches or parses its input needs a
    // file that exists.
    std::function<std::string(const std::string& bundled)> change;
};

// Ignores the bundled text, so it can replace a file or add a new one such as "UI/New.json". The
// lambda holds its own copy of the text, because it runs in Lay(), long after this function's
// parameters are gone.
Plant Write(std::string file, std::string text) {
    return {std::move(file), [=](const std::string&) { return text; }};
}

// The added text gets a line of its own as long as the bundled file ends with a line break. A key
// that is already in the file is left in place, which is how "OK=Fine" plants a repeated key.
Plant Append(std::string file, std::string line) {
    return {std::move(file), [=](const std::string& bundled) { return bundled + line + "\n"; }};
}

// `from` has to match the bundled file character by character, blanks included, so reformatting a
// content file can call for a change in Mistakes(). Inside the lambda the `engine::` prefix is
// needed: the bare name would find this function, which returns a Plant and not a text.
Plant Replace(std::string file, std::string from, std::string to) {
    return {std::move(file), [=](const std::string& bundled) { return engine::Replace(bundled, from, to); }};
}

/// Sets the text of a key in a language file.
Plant Line(std::string file, std::string key, std::string text) {
    // The search includes the line break before the key, so that "OK" does not match the end of a
    // longer key. The key must therefore exist and may not stand on the file's first line.
    return {std::move(file), [=](const std::string& bundled) {
                // The 2 counts the line break and the "=". With "\nOK=" found at 100, the text
                // starts at 100 + 2 + 2 = 104.
                const size_t start = bundled.find("\n" + key + "=") + key.size() + 2;
                // The second search starts at the old text and finds the line break that ends it.
                // That break is kept, so the following lines keep their numbers. The new text is
                // joined as a std::string, so a NUL or a broken UTF-8 byte in it reaches the file
                // unchanged.
                return bundled.substr(0, start) + text + bundled.substr(bundled.find('\n', start));
            }};
}

// Goes through parsed JSON and not through the text, so it does not depend on how the table is
// laid out. An id that no row has changes no cell, and the mistake is then not planted.
Plant RowCell(std::string file, int id, std::string column, Json value) {
    return {std::move(file), [=](const std::string& bundled) {
                // The result of the parse is used without a look at whether it succeeded, so the
                // file must be a bundled table with valid JSON. The rows are a copy that may be
                // changed.
                Json rows = *Json::Parse(bundled);
                for (Json& row : rows.Items()) {
                    // The row is found by its old id before the cell is set, so the id itself can
                    // be the column to change, as where shop row 5001 becomes 1000. A column that
                    // the row lacks is added, which is how the misspelt "waveTme" gets into a
                    // level.
                    if (row["id"].AsInt() == id) row.Set(column, value);
                }
                // Writes the table out anew, so its line breaks and blanks may differ from the
                // bundled file. A finding in a table is therefore expected by its row and not by
                // its line.
                return rows.Dump();
            }};
}

// Takes the bare table name: "UDataShop" becomes "CFG/UDataShop.json". The value's JSON type
// counts, since 998 and " 997" are planted as a number and as a text with a blank.
Plant Cell(const std::string& table, int id, std::string column, Json value) {
    return RowCell("CFG/" + table + ".json", id, std::move(column), std::move(value));
}

/// A cell of the Chinese texts of a table.
Plant Chinese(const std::string& table, int id, std::string column, Json value) {
    // Changes the translation and leaves the table in CFG as it is, so a finding about this text
    // names the file under Language/zh_Hans. The row has to have an entry there already.
    return RowCell("Language/zh_Hans/" + table + ".json", id, std::move(column), std::move(value));
}

// `parameters` is raw JSON text that follows the first member, so it is either empty or starts
// with a comma. It is text and not a Json value because some mistakes write the same key twice.
// With an empty text the result is {"channelId": "local"}, which lacks the object "parameters".
Plant Account(const std::string& parameters) {
    return Write("Offline/Account.json", R"({"channelId": "local")" + parameters + "}");
}

/// A quarter of a second of a tone in place of the coins' clip. An amplitude above 1 is cut off.
Plant Tone(double amplitude) {
    // A quarter of 8000 samples per second makes 2000 samples, which at two bytes each are 4000
    // bytes of sound.
    constexpr int kRate = 8000, kSamples = kRate / 4;
    std::string wave;
    // Appends the lowest byte first, as WAV files store their numbers. The rate 8000 is 0x1F40, so
    // put(8000, 4) adds 40 1F 00 00. Negative samples work too, as their low two bytes are the
    // 16-bit two's complement.
    const auto put = [&](int value, int bytes) {
        for (int i = 0; i < bytes; ++i) wave += static_cast<char>(value >> 8 * i);
    };
    // The size counts what follows these first eight bytes: 4 for "WAVE", 24 for the format chunk,
    // 8 for the head of the data chunk and then the samples, so 36 + 4000 = 4036. The comma
    // operator runs from left to right, which puts each tag before its size.
    wave += "RIFF", put(36 + 2 * kSamples, 4);
    // In order: a format chunk of 16 bytes, uncompressed PCM, one channel, 8000 samples per
    // second, 16000 bytes per second, 2 bytes per sample and 16 bits. The rate, the bytes per
    // second and the sample size have to agree with each other.
    wave += "WAVEfmt ", put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(2 * kRate, 4), put(2, 2), put(16, 2);
    // The size must equal the number of bytes that the loop below adds, so both are taken from
    // kSamples.
    wave += "data", put(2 * kSamples, 4);
    // The clamp makes the flat tops of a clipped sound: at an amplitude of 1.5 each sample where
    // the sine is beyond 2/3 lands on 32767 or -32767. At 0.95 the peaks stay near 31128, which is
    // loud but not cut off, and at 0 every sample is 0.
    for (int i = 0; i < kSamples; ++i)
        put(static_cast<int>(32767 * std::clamp(amplitude * std::sin(i * 0.1), -1.0, 1.0)), 2);
    return Write("Sound/Kitchen/coins.wav", wave);
}

// The shapes are raw SVG inside a picture of 20 by 20. A rectangle at x = 50 therefore lies wholly
// outside it and draws nothing, while a circle of radius 9 around the origin still shows a
// quarter.
Plant Picture(const std::string& file, const std::string& shapes) {
    return Write("LoadSprite/" + file, R"(<svg width="20" height="20">)" + shapes + "</svg>");
}

// One planted change and the finding it must lead to. The topic has to be spelt like one of
// check::TopicNames(): the test picks its mistakes by that name, so an entry with another spelling
// would never be run.
struct Mistake {
    const char* topic;
    Plant plant;
    /// Two parts of one finding.
    const char* where;
    // Both parts are compared as plain substrings, case and all. The first ties the finding to its
    // place, the second to the rule that found it, so a different finding about the same row does
    // not satisfy the test.
    const char* what;
};

// Builds the list without touching a file, as the changes run in Lay(). Entries rely on ids and
// texts of the bundled content, so editing the content can break one. The place reported may
// differ from the file changed: a mistake in "Widgets/Popup.json" shows in "LevelInfoUI.json",
// which uses it. Expected numbers may be derived: the width -300 is reported as -130, since the
// stretched parent adds 170. The text with a NUL gives its length, 3 + 1 + 3 = 7 bytes, because a
// plain literal would end at the NUL.
std::vector<Mistake> Mistakes() {
    return {
        {"tables", Cell("UDataChapter", 14002, "chapterOpen", true), "UDataChapter.json",
         "row 2: column \"chapterOpen\""},
        {"tables", Cell("UDataLevel", 11003, "waveTme", 4), "UDataLevel.json, row 11003", "no column \"waveTme\""},
        {"tables", Cell("UDataShop", 5001, "name", "Fish & Chips"), "row 5001", "name is cut off"},
        {"tables", Cell("UDataShop", 5001, "id", 1000), "UDataShop.json, row 1000", "taken in UDataRole"},
        // An id is read as the game reads it, blanks and all.
        {"tables", Cell("UDataShop", 5001, "id", " 1000"), "UDataShop.json, row 1000", "taken in UDataRole"},
        {"tables", Write("CFG/UDataLevels.json", "[]"), "UDataLevels.json", "no record class"},

        {"references", Cell("UDataStuff", 10001, "lvSprite", "bun_box_1;Bun_box_2"), "row 10001, lvSprite",
         "no sprite \"Bun_box_2\""},
        {"references", Cell("UDataNPC", 8002, "eatAudio", "burp"), "row 8002, eatAudio", "no sound \"burp\""},
        {"references", Cell("UDataNPC", 8002, "prefab", "Wolf"), "row 8002, prefab", "no template \"NPC/Wolf\""},
        {"references", Cell("UDataLevel", 11004, "foodLib", "9002,9777"), "row 11004, foodLib",
         "UDataFood has no id 9777"},
        // The lessons' and stories' links are read as the game reads them, blanks and all.
        {"references", Cell("UDataGuide", 13010, "nextStep", 998), "row 13010, nextStep", "UDataGuide has no step 998"},
        {"references", Cell("UDataLevel", 11004, "storyId", " 997"), "row 11004, storyId",
         "UDataStory has no storyId 997"},

        {"levels", Cell("UDataLevel", 11004, "levelTarget", "30;20;40"), "row 11004", "ascending"},
        {"levels", Cell("UDataLevel", 11004, "countLib", "1_0;2_x;3_0"), "row 11004", "countLib"},
        {"levels", Cell("UDataLevel", 11001, "foodLib", "9002,9008,9005"), "row 11001", "openLevel is not yet passed"},
        {"levels", Cell("UDataLevel", 11801, "countLib", "1_5;2_5;3_0"), "row 11801", "endless chances"},

        // The numbers of each kind of cell: a whole number, a float, a list, a list of pairs, a setting.
        {"ranges", Cell("UDataLevel", 11003, "goldAward", "-1000000;0;0"), "UDataLevel.json, row 11003, goldAward",
         "-1000000 is not within 0 to 100000"},
        {"ranges", Cell("UDataLevel", 11003, "powerCost", -1), "row 11003, powerCost", "-1 is not within 0 to 30"},
        {"ranges", Cell("UDataStuff", 10003, "goldNum", "-5;-5;-5"), "row 10003, goldNum", "-5 is not within"},
        {"ranges", Cell("UDataStuff", 10003, "makeTime", "5;4;2147483647"), "row 10003, makeTime",
         "2147483647 is not within 0 to 60"},
        {"ranges", Cell("UDataLevel", 11003, "waveTime", 2147483648.0), "UDataLevel.json, row 11003, waveTime",
         "is not within 0 to 60"},
        {"ranges", Cell("UDataLevel", 11003, "interValTime", -1), "row 11003, interValTime", "-1 is not within"},
        {"ranges", Cell("UDataLevel", 11005, "LevelTime", 1e9), "row 11005, LevelTime", "not within 0 to 600"},
        {"ranges", Cell("UDataLevel", 11003, "initWait", 61), "row 11003, initWait", "61 is not within"},
        {"ranges", Cell("UDataEndLessLevel", 15001, "minTime", 400), "row 15001, minTime", "400 is not within"},
        {"ranges", Cell("UDataEndLessLevel", 15001, "reduceTime", -2), "row 15001, reduceTime", "-2 is not within"},
        {"ranges", Cell("UDataStuff", 10003, "failTime", 99), "row 10003, failTime", "99 is not within"},
        {"ranges", Cell("UDataGuide", 13001, "flyTime", 30), "row 13001, flyTime", "30 is not within 0 to 5"},
        {"ranges", Cell("UDataStory", 17001, "waitTime", 1e6), "UDataStory.json, row 17001, waitTime", "not within"},
        {"ranges", Cell("UDataNPC", 8002, "waitTime", 3600), "UDataNPC.json, row 8002, waitTime", "3600"},
        {"ranges", Cell("UDataGuide", 13001, "waitTime", 2147483648.0), "UDataGuide.json, row 13001, waitTime",
         "not within 0 to 10"},
        {"ranges", Cell("UDataStory", 17001, "guideWaitTime", 11), "row 17001, guideWaitTime", "11 is not within"},
        {"ranges", Cell("UDataStage", 16001, "itemEffect", 100000), "row 16001, itemEffect", "100000"},
        {"ranges", Cell("UDataFood", 9002, "foodScale", 0), "row 9002, foodScale", "0 is not within 0.1 to 2"},
        {"ranges", Cell("UDataLevel", 11004, "countLib", "1_5;2_-3;3_0"), "row 11004, countLib", "-3 is not within"},
        {"ranges", Cell("UDataChapter", 14001, "nextChapterAward", "1_100;2_-1000"), "row 14001, nextChapterAward",
         "-1000 is not within 1 to 100000"},
        {"ranges", Cell("UDataChapter", 14002, "starAward", "0_30;18_40"), "row 14002, starAward",
         "0 is not within 1 to 2400"},
        {"ranges", Cell("UDataActivityLevel", 19003, "activityValue", "0"),
         "UDataActivityLevel.json, row 19003, itemTotal", "0 is not within 1 to 10000"},
        {"ranges", Cell("UDataActivityLevel", 19003, "activityValue", "-1"), "row 19003, itemTotal", "-1 is not"},
        {"ranges", Cell("UDataActivityLevel", 19008, "activityValue", "9_30;2_-500"), "row 19008, boxAward_3",
         "-500 is not"},
        {"ranges", Cell("UDataSoundProp", 6101, "volume", 0), "row 6101, volume", "0 is not within 0.01 to 1"},
        {"ranges", Replace("CFG/UDatapayConfig.json", "1_1_150_0___", "1_1_-150_0___"),
         "UDatapayConfig.json, item 5, coins", "-150 is not within 0 to 1000000"},
        {"ranges", Replace("CFG/UDatapayConfig.json", "1_1_150_0___", "1_1_150_0_2*5#1*-3__"),
         "UDatapayConfig.json, item 5, materials", "-3 is not within 1 to 10000"},

        {"chapters", Cell("UDataLevel", 11007, "level", 70), "row 11007", "level 7 must come next"},
        {"chapters", Cell("UDataLevel", 11801, "chapter", 2), "row 14001", "endless level"},
        {"chapters", Cell("UDataChapter", 14001, "nextChapterAward", "1_60;"), "row 14001", "award text"},
        {"chapters", Cell("UDataActivityLevel", 19009, "activityValue", "1_50"), "UDataActivityLevel.json",
         "itemTotal"},
        // A key is looked up as it is written, so this one was never read.
        {"chapters", Cell("UDataActivityLevel", 19011, "activityKey", " LevelStuff_4"), "row 19011",
         "the activity never reads"},

        {"kitchens", Cell("UDataStuff", 10002, "nextStuff", 10001), "row 10001", "circle"},
        {"kitchens", Cell("UDataStuff", 10003, "makeTime", "5;4"), "row 10003", "makeTime"},
        {"kitchens", Cell("UDataFood", 9004, "stuff", "10002,10005,10006"), "row 9004", "a dish plus one station"},
        {"kitchens", Cell("UDataFood", 9006, "isFirstGuide", 1), "row 9006", "soft guide"},

        {"layouts", Cell("UDataFood", 9004, "stuff", "10002,10006"), "Level1.json, node \"Stuff/10002/Num_1\"",
         "Stuff_10002_10006"},
        {"layouts", Cell("UDataStuff", 10005, "levelMax", 9), "node \"Stuff/10005\"", "LV_9"},
        {"layouts", Cell("UDataLevel", 11004, "levelPrefab", "Level2"), "Level2.json", "no child \"10003\""},

        {"offers", Replace("CFG/UDatapayConfig.json", "2$10003$2$$", "2$10004$2$$"), "row 10003",
         "raises it to level 2"},
        {"offers", Replace("CFG/UDatapayConfig.json", "_0_0_1$1000$", "_0__1$1000$"), "item 1000", "is not kind_count"},
        {"offers", Cell("UDataShop", 5001, "goodsNum", 7), "row 5001", "adds goodsNum"},
        {"offers", Cell("UDataShop", 5002, "goodsNum", 2147483647), "row 5002", "minutes of unlimited stamina"},

        {"guidance", Cell("UDataGuide", 13001, "selectTran", "MenuUI/Scroll/Content/Map1/Level/Level0"), "row 13001",
         "no node"},
        {"guidance", Cell("UDataGuide", 13011, "clickBtn", "LV_1"), "row 13011", "no button"},
        {"guidance", Cell("UDataGuide", 13010, "selectTran", "GameUI/NPCFoodGroup/FoodGroup1"), "row 13010", "seats"},
        {"guidance", Cell("UDataGuide", 13023, "recordStep", 0), "row 11002", "repeats for ever"},
        {"guidance", Cell("UDataStory", 17991, "nextStoryId", 990), "row 17991", "later line"},
        {"guidance", Cell("UDataGuide", 13070, "describe", "See the <color=#e8574a>chefs</color>!"), "row 13070",
         "\"Cooks\""},
        {"guidance", Replace("Language/zh_Hans/UDataGuide.json", "<color=#e8574a>开始</color>", "开始"), "row 13002",
         "\"开始\""},

        {"templates", Write("UI/New.json", R"({"children": [{"name": "A", "Image": "nope"}]})"),
         "UI/New.json, node \"A\"", "no sprite \"nope\""},
        {"templates", Write("UI/New.json", R"({"Button": "OnNothing"})"), "UI/New.json", "OnNothing"},
        {"templates", Write("UI/New.json", R"({"extends": "Widgets/Label", "with": {"key": "Nope"}})"), "UI/New.json",
         "no text \"Nope\""},
        {"templates", Write("UI/New.json", "{"), "UI/New.json", "line 1"},
        {"templates", Replace("Widgets/Popup.json", "OnAnimPlayEnd", "OnEnd"), "LevelInfoUI.json", "OnAnimPlayEnd"},
        // A size of its own, and one taken from a stretched parent.
        {"templates", Replace("UIPrefabs/UIInputCode.json", "[540, 76]", "[-540, -76]"),
         "UIInputCode.json, node \"Dialog/Field\"", "-540 by -76"},
        {"templates", Replace("UIPrefabs/GameIcon/ItemIcon.json", "[-16, 40]", "[-300, 40]"),
         "ShopIconInfoUI.json, node \"Dialog/Goods/Num\"", "-130 by 40"},

        {"screens", Replace("UIPrefabs/ShopUI.json", "\"canReturn\": false", "\"canReturn\": true"), "ShopUI.json",
         "canReturn"},
        {"screens", Replace("UIPrefabs/GameParts/OrderBubble.json", "\"dish\"", "\"Dish\""), "FoodGroup4",
         "no child \"dish\""},
        {"screens", Replace("UIPrefabs/MenuUI.json", R"("MenuUI": {)", R"("MenuUI": {"flyCount": 21,)"), "MenuUI.json",
         "flyCount must not exceed a chapter's levels"},
        {"maps", Cell("UDataLevel", 11021, "chapter", 1), "Map1.json, node \"Level\"", "exactly 22 children"},
        {"maps", Cell("UDataCollect", 20003, "group", 1), "Map1.json", "CollectBuild_1_1_4"},
        {"maps", Replace("UIPrefabs/Map/Map1.json", "[-464, -174]", "[-464, 40]"), "node \"Level/Level7\"",
         "passes under \"Offers\" of MenuUI"},
        {"maps", Replace("UIPrefabs/Map/Map2.json", "[304, -138]", "[304, -240]"), "node \"Level/Level15\"",
         "passes under \"Buttons\" of MenuUI"},
        {"models", Replace("UIPrefabs/GameSkill/Banner.json", "OnAnimatorEvent", "OnEnd"), "1002.json", "exactly once"},
        {"models", Replace("NPC/Customer.json", "\"when\": 13", "\"when\": 14"), "Fox.json", "no transition when 13"},
        {"services", Write("Offline/GiftCodes.json", R"({"X": ["1_777_5"]})"), "GiftCodes.json, code X", "1_777_5"},
        {"services", Write("Offline/GiftCodes.json", R"({"Welcome": ["1_2_300"]})"), "GiftCodes.json, code Welcome",
         "can never be redeemed"},
        {"services", Write("Offline/GiftCodes.json", R"({" HELLO": ["1_2_300"]})"), "code  HELLO", "never be redeemed"},
        {"services", Write("Offline/GiftCodes.json", R"({"HI": ["1_2_3"], "HELLO": ["1_2_3"], "HI": ["1_1_5"]})"),
         "GiftCodes.json", "\"HI\" is written twice"},
        {"services", Account(R"(, "parameters": {"GeneralControl": 1, "iscode": 1, "iscode": 0})"), "Account.json",
         "\"iscode\" is written twice"},
        {"services", Account(R"(, "parameters": {"GeneralControl": 1, "iscode": "yes"})"), "Account.json",
         "iscode: a switch is 0 or 1"},
        {"services", Account(R"(, "parameters": {"GeneralControl": 2, "iscode": 1})"), "Account.json",
         "GeneralControl: a switch is 0 or 1"},
        {"services", Account(R"(, "parameters": {"GeneralControl": 1})"), "Account.json", "gift-code button hides"},
        {"services", Account(R"(, "parameters": {"GeneralControl": 1, "iscode": null})"), "Account.json",
         "iscode: a switch is 0 or 1"},
        {"services", Account(""), "Account.json", "needs the object \"parameters\""},

        {"texts", Append("Language/en.txt", "Extra=More"), "zh_Hans.txt", "no key \"Extra\""},
        {"texts", Append("Language/en.txt", "OK=Fine"), "en.txt, line", "repeats the key \"OK\""},
        {"texts", Replace("Language/zh_Hans.txt", "\nlevelName=", "\nlevelName={1}"), "zh_Hans.txt, line",
         "placeholders"},
        {"texts", Append("Language/en.txt", "Extra=好"), "en.txt, line", "Chinese in an English text"},
        {"texts", Cell("UDataFood", 9002, "name", "Burger 🍔"), "row 9002, name", "no font has \"🍔\""},
        {"texts", Cell("UDataStory", 17001, "describe", "<quad size=4 emoji=ticket/>"), "row 17001", "written exactly"},
        {"texts", Replace("UIPrefabs/SevenDayAwardUI.json", R"("countKey": "GuideBramble")", R"("count": "Bramble")"),
         "SevenDayAwardUI.json, node \"Item7/Image/Count\"", "give the label a language key"},
        {"texts", Cell("UDataShop", 5001, "name", ""), "zh_Hans/UDataShop.json, row 5001, name", "no text here"},
        {"texts", Chinese("UDataRole", 1001, "name", "Bramble"), "zh_Hans/UDataRole.json, row 1001, name",
         "\"Bramble\" is in Latin letters"},
        {"texts", Chinese("UDataRole", 1001, "describe", "<color=#e8574a>布兰博</color>: Stirs the soup."),
         "zh_Hans/UDataRole.json, row 1001, describe", "\"Stirs\", \"the\", \"soup\" are in Latin letters"},
        {"texts", Chinese("UDataStory", 17001, "describe", "Hello!"), "zh_Hans/UDataStory.json, row 17001", "Hello"},
        {"texts", Line("Language/zh_Hans.txt", "RoleWelcome", "Welcome!"), "zh_Hans.txt, line",
         "\"Welcome\" is in Latin letters"},
        {"texts", Write("Language/KeptLatin.json", R"({"ID": "the player's id"})"), "zh_Hans.txt, line",
         "\"Esc\", \"WELCOME\" are in Latin letters"},
        {"texts", Write("Language/KeptLatin.json", R"(["ID"])"), "KeptLatin.json", "must be an object"},
        {"texts", Line("Language/zh_Hans.txt", "OK", "\u3000"), "zh_Hans.txt, line", "the text is blank"},
        {"texts", Chinese("UDataShop", 5001, "name", " "), "zh_Hans/UDataShop.json, row 5001, name", "is blank"},
        {"texts", Cell("UDataShop", 5001, "name", "<color=#fff> </color>"), "CFG/UDataShop.json, row 5001, name",
         "is blank"},
        {"texts", Replace("UIPrefabs/GuideIcon/Recipe.json", R"("text": "+")", R"("text": " ")"),
         "GuideIcon/Burger.json, node \"Card/Plus\"", "is blank"},
        {"texts", Line("Language/zh_Hans.txt", "OK", std::string("确\0定", 7)), "zh_Hans.txt, line", "a NUL"},
        {"texts", Line("Language/en.txt", "OK", "O\xffK"), "en.txt, line", "bytes that are not UTF-8"},
        {"texts", Line("Language/zh_Hans.txt", "OK", "确\xe5\xae"), "zh_Hans.txt, line", "bytes that are not UTF-8"},

        {"sprites", Picture("ui/coin1.svg", "<text>Hi</text>"), "coin1.svg", "does not know <text>"},
        {"sprites", Picture("ui/coin1.svg", R"(<rect x="50" width="5" height="5"/>)"), "coin1.svg", "draws nothing"},
        {"sprites", Picture("wares/coin1.svg", R"(<circle r="9"/>)"), "wares/coin1.svg",
         "taken by LoadSprite/ui/coin1.svg"},

        {"sounds", Cell("UDataSoundProp", 6101, "sndName", "polka"), "row 6101", "no clip \"Sound/Music/polka\""},
        {"sounds", Tone(0), "coins.wav", "silent"},
        {"sounds", Tone(1.5), "coins.wav", "clipped"},
        {"sounds", Tone(0.95), "coins.wav", "much louder"},

        // A literal argument, a constant, the result of a function, and too few values.
        {"code", Replace("Language/en.txt", "\nBuySuccess=", "\nBought="), ".cpp, line", "no text \"BuySuccess\""},
        {"code", Replace("CFG/UDataSoundProp.json", "倒果汁声音", "pour"), "StuffSingleMuch.cpp", "no sound"},
        {"code", Replace("Language/en.txt", "\nVideoBuffer=", "\nBuffer="), "SDKManager.cpp", "VideoBuffer"},
        {"code", Replace("Language/en.txt", "\nlevelName=", "\nlevelName={1}"), "en.txt, line", "no value for {1}"},

        {"unused", Picture("ui/spare.svg", R"(<circle r="9"/>)"), "spare.svg", "nothing uses"},
        {"unused", Append("Language/en.txt", "SpareText=More"), "en.txt, line", "nothing uses the text \"SpareText\""},
    };
}

// Each plant starts from the bundled file and not from what an earlier plant wrote. Two plants for
// the same file therefore do not add up: the later one replaces the earlier one.
void Lay(const std::vector<Plant>& plants, const engine::TemporaryFolder& folder) {
    for (const Plant& plant : plants) {
        // A file that is not in the bundled content reads as empty, so that Write() can plant a
        // new one.
        const std::string bundled = engine::Files::Read(DINER_SOURCE_DIR "/content/" + plant.file).value_or("");
        // An expectation and not an assertion: a failed write marks the test as failed, and the
        // remaining plants are still laid.
        EXPECT_TRUE(engine::Files::Write(folder.Path() + "/" + plant.file, plant.change(bundled)));
    }
}

// Runs the check inside the test program, so a crash or an endless loop in it would take the tests
// along; ReportWithin() is for plants that risk the latter. An empty list of topics does not mean
// that nothing is checked: the test with the empty tables passes one and expects a finding about a
// missing id.
std::vector<std::string> Findings(const std::vector<Plant>& plants, const std::vector<std::string>& topics) {
    const engine::TemporaryFolder folder;
    Lay(plants, folder);
    // The result is complete before the folder goes out of scope, and it holds texts of its own,
    // so callers can use it after the planted files are gone.
    return check::Run({folder.Path()}, topics);
}

/// What the check program prints with the plants laid over the content, or nothing when it has not ended within
/// `seconds`: a check that loops over a far count is stopped then, and fails the test in place of holding it.
std::optional<std::string> ReportWithin(const std::vector<Plant>& plants, double seconds) {
    const engine::TemporaryFolder folder;
    Lay(plants, folder);
    // On Linux this link leads to the running test program. Replacing the last part of its path
    // finds the check beside it, whatever the working folder is, so both programs must be built
    // into the same folder.
    const std::string check = std::filesystem::read_symlink("/proc/self/exe").replace_filename("diner-check");
    // `timeout` first asks the check to end and kills it one second later if it is still there, so
    // the wait can exceed `seconds` by about that second. The quotes keep paths with blanks in one
    // piece, and "2>&1" brings the error output into the report as well.
    const Outcome outcome = RunCommand("timeout -k 1 " + std::to_string(seconds) + " '" + check + "' --content '" +
                                       folder.Path() + "' 2>&1");
    // What `timeout` ends with when it stopped the check, by its own signal or by a kill.
    if (outcome.exitCode == 124 || outcome.exitCode == 137) return std::nullopt;
    // Any other exit code counts as having ended in time. The code itself is not judged here, so a
    // caller that cares about the result has to look at the words.
    return outcome.output;
}

// The parameter is the name of a topic, so each topic passes or fails as a test of its own.
class PlantedMistakeTest : public testing::TestWithParam<std::string> {};

// Lays each mistake by itself in a fresh folder, so that the finding of one cannot stand in for
// that of another, and runs just the topic that has to notice it.
TEST_P(PlantedMistakeTest, IsReportedWithItsPlace) {
    using testing::HasSubstr;
    // Guards against a pass without any check: were a topic added to check::TopicNames() but not
    // to Mistakes(), the loop would skip every entry and the count would stay 0.
    int planted = 0;
    for (const Mistake& mistake : Mistakes()) {
        // Compares the characters and not the pointers, because the parameter is a std::string.
        if (mistake.topic != GetParam()) continue;
        ++planted;
        // AllOf inside Contains asks for a single finding with both parts; two findings with one
        // part each would not do. Further findings are allowed, since one mistake can break
        // several rules of its topic.
        EXPECT_THAT(Findings({mistake.plant}, {mistake.topic}),
                    testing::Contains(testing::AllOf(HasSubstr(mistake.where), HasSubstr(mistake.what))));
    }
    EXPECT_GT(planted, 0) << "a topic needs a planted mistake";
}

// The topic also becomes the last part of the test's name. GoogleTest takes only letters, digits
// and underscores there and wants no name twice, so topic names have to keep to that.
INSTANTIATE_TEST_SUITE_P(Check, PlantedMistakeTest, testing::ValuesIn(check::TopicNames()),
                         [](const auto& topic) { return topic.param; });

// Both ways: a range that the guide leaves out is unknown to authors, and one that only the guide lists holds nowhere.
TEST(CheckTest, TheContentGuideListsTheRangesAndNoOthers) {
    // A guide that cannot be read becomes an empty text. The heading is then not found, and the
    // substr() below throws, which fails the test.
    const std::string guide = engine::Files::Read(DINER_SOURCE_DIR "/docs/content.md").value_or("");
    // Starts at the heading itself, which the search for the end of the section depends on.
    const std::string section = guide.substr(guide.find("### Ranges"));
    std::vector<std::string> listed;
    // The section ends before the next line that starts with "#", a heading of whatever level. If
    // none follows, find() gives npos and substr() takes the rest of the guide.
    for (const std::string& line : engine::Split(section.substr(0, section.find("\n#", 1)), '\n')) {
        // Keeps the rows of the table and passes over its head, its rule and the prose around it.
        // A range whose row starts in another way would count as missing.
        if (line.starts_with("| UData")) listed.push_back(line);
    }
    // Whole lines are compared, so the guide must have them exactly as check::RangeLines() writes
    // them, blanks included. Their order is free, but a line given twice on one side must be given
    // twice on the other.
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(check::RangeLines()));
}

// Plants several faults in few files, each in a row of its own where possible, so that one run
// shows that they are told apart. Row 5002 is faulty by being left out, and the folder "fr" by
// being there at all.
TEST(CheckTest, EveryTableTextHasItsTranslationAndNothingElseIsTranslated) {
    const auto findings = Findings(
        {Write("Language/zh_Hans/UDataShop.json", R"([{"id": 5001, "name": "一袋金币", "title": "袋"},
                {"id": 5003, "name": ""}, {"id": 5099, "name": "空"}, {"id": 5004, "name": "<color=#fff>沙漏"}])"),
         Write("Language/zh_Hans/UDataSkill.json", R"([{"id": 2000, "describe": "一秒出锅。@第几关后可用。"}])"),
         Write("Language/fr/UDataShop.json", "[]")},
        {"texts"});
    // These are whole findings and not parts of them: Contains() with a text asks for an equal
    // element. A change to the wording in the check therefore needs the same change here.
    for (const char* finding : {
             "Language/zh_Hans/UDataShop.json, row 5001, title: is no text column of UDataShop",
             "Language/zh_Hans/UDataShop.json, row 5002: no text for \"name\"",
             "Language/zh_Hans/UDataShop.json, row 5003, name: is not a text",
             "Language/zh_Hans/UDataShop.json, row 5099: CFG/UDataShop.json has no such row",
             "Language/zh_Hans/UDataShop.json, row 5004, name: the <color> tags are not closed in pairs",
             "Language/zh_Hans/UDataSkill.json, row 2000, describe: the placeholders differ from CFG/UDataSkill.json",
             "Language/zh_Hans/UDataSkill.json, row 2000: no text for \"name\"",
             "Language/fr: no language but en, zh_Hans has texts for the tables",
         }) {
        EXPECT_THAT(findings, testing::Contains(finding));
    }
    // Row 5001 has a proper name beside its needless title, so it may be reported for the title
    // but not for a missing text.
    EXPECT_THAT(findings, testing::Not(testing::Contains(testing::HasSubstr("row 5001: no text"))));
}

// A row's text is judged as the game shows it: a number as its digits, a text up to its "&", and of a translation given
// twice the first, which the loader lays.
TEST(CheckTest, TheRowsTextsAreJudgedAsTheGameShowsThem) {
    using testing::HasSubstr;
    // Each plant has a trap that a naive check would fall into: 500 is a number and not an empty
    // text, the burger stands behind the "&" where the name ends, and the second entry of row 1001
    // is the one that is not used. Both topics are needed, since the cut-off name belongs to
    // "tables" and the rest to "texts".
    const auto findings = Findings({Cell("UDataShop", 5001, "name", 500), Cell("UDataFood", 9002, "name", "Bun & 🍔"),
                                    Write("Language/zh_Hans/UDataRole.json", R"([{"id": 1001, "name": "布兰博"},
                                           {"id": 1001, "name": "🍔"}])")},
                                   {"texts", "tables"});
    // The name is reported for being cut off, while the part behind the "&" is not judged for its
    // letters.
    EXPECT_THAT(findings, testing::Contains("CFG/UDataFood.json, row 9002: name is cut off at its \"&\""));
    EXPECT_THAT(findings, testing::Contains("Language/zh_Hans/UDataRole.json, row 1001: is given twice"));
    // None of the three may appear: a complaint about the burger would mean that an unused text
    // was judged, "no text here" that the number was taken for empty, and the last that the first
    // entry of row 1001 was overlooked.
    EXPECT_THAT(findings, testing::Not(testing::Contains(testing::AnyOf(HasSubstr("🍔"), HasSubstr("no text here"),
                                                                        HasSubstr("row 1001: no text for \"name\"")))));
}

TEST(CheckTest, ALanguageFileMayBeginWithAByteOrderMark) {
    // Makes the plant directly, as none of the helpers puts something in front of the bundled
    // text. The three bytes are U+FEFF in UTF-8; a reader that does not skip them would take them
    // for a part of the first line.
    const auto marked = [](std::string file) {
        return Plant{std::move(file), [](const std::string& bundled) { return "\xEF\xBB\xBF" + bundled; }};
    };
    // Wants no finding at all, in a run that is not limited to a topic. It therefore also fails
    // when the bundled content has a mistake of its own, whatever the mark does.
    EXPECT_THAT(Findings({marked("Language/en.txt"), marked("Language/zh_Hans.txt")}, {}), testing::IsEmpty());
}

TEST(CheckTest, ABrokenIdIsReportedOnceAndNotByEveryRuleThatFollowsIt) {
    // The three topics after "references" also deal with the kitchen's rows and could stumble over
    // the missing 10777. ElementsAre allows exactly one finding, so they have to pass over a link
    // that is already reported.
    EXPECT_THAT(
        Findings({Cell("UDataStuff", 10009, "nextStuff", 10777)}, {"references", "levels", "layouts", "sounds"}),
        testing::ElementsAre("CFG/UDataStuff.json, row 10009, nextStuff: UDataStuff has no id 10777"));
}

// Looped over, each of these kept the check busy for a minute, for hours, or filled the memory. Told at once, each
// takes about as long as a check of the bundled content, which sets the bound in every build: the sanitizers' is
// several times slower than the optimised one. The check runs as its own program, so that one which goes on past
// the bound can be stopped there.
TEST(CheckTest, ACountFarBeyondItsRangeIsToldAtOnce) {
    using Clock = std::chrono::steady_clock;
    // The steady clock does not jump when the system's time is set, which would spoil the bound.
    const Clock::time_point plainStart = Clock::now();
    // Without plants this measures the bundled content, including the start of the program. The
    // ten minutes are just a stop for a check that hangs; the test ends here then, because there
    // is no time to compare with.
    ASSERT_TRUE(ReportWithin({}, 600.0));
    const double plain = std::chrono::duration<double>(Clock::now() - plainStart).count();
    // If the plain run takes 1.5 s, the bound is 2 + 3 * 1.5 = 6.5 s. The fixed 2 s matter for
    // short runs, where the start of a process and a busy machine weigh more than the check: 0.1 s
    // still gives 2.3 s.
    const double bound = 2.0 + 3.0 * plain;
    // Each count comes with the words that must be in the report. They hold the value and its
    // limit, which shows that the check told the number and did not merely end early.
    const std::pair<Plant, std::string> cases[] = {
        {Cell("UDataStuff", 10003, "countMax", 99999), "row 10003, countMax: 99999 is not within 1 to 20"},
        {Cell("UDataStuff", 10003, "levelMax", 2147483647), "row 10003, levelMax: 2147483647 is not within 1 to 10"},
        {Cell("UDataSoundGroup", 6001, "count", 2147483647), "row 6001, count: 2147483647 is not within 1 to 32"},
        {Cell("UDataLevel", 11003, "countLib", "1_2147483647;2_0;3_0"),
         "row 11003, countLib: 2147483647 is not within 0 to 50"},
        {Replace("UIPrefabs/CollectUI.json", R"("repeat": 6)", R"("repeat": 100000)"),
         "\"repeat\" makes 100000 copies, more than 1000"},
    };
    for (const auto& [plant, words] : cases) {
        // Names the case in a failure, as the loop runs the same lines for each of them.
        SCOPED_TRACE(words);
        const std::optional<std::string> report = ReportWithin({plant}, bound);
        if (!report) {
            ADD_FAILURE() << "the check went on for more than " << bound << " s, where the bundled content took "
                          << plain << " s";
            // There is no report to look into after a stop, so this case ends here and the next
            // one still runs.
            continue;
        }
        // The program prints its findings as one text, so the words are searched for in it and
        // other findings do not matter.
        EXPECT_THAT(*report, testing::HasSubstr(words));
    }
}

// Reaching the expectation is half of the test: the check runs in this process, so a rule that
// took the first row of an empty table for granted could end the whole program. The plants cover
// empty tables, a text that is no JSON, an object without members, a list in place of an object
// and an empty file.
TEST(CheckTest, EmptyTablesAndScreensGiveFindingsAndNoCrash) {
    const auto findings = Findings(
        {Write("CFG/UDataStuff.json", "[]"), Write("CFG/UDataChapter.json", "[]"), Write("CFG/UDataStory.json", "[]"),
         Write("CFG/UDataItem.json", "[]"), Write("CFG/UDatapayConfig.json", "nonsense"),
         Write("UIPrefabs/GameUI.json", "{}"), Write("UIPrefabs/MenuUI.json", "[]"), Write("Scenes/0.json", "")},
        {});
    // With its table empty, an id that other tables still use has to be reported. This shows that
    // the check went on to the rules that follow links and did not give up at the first unreadable
    // file.
    EXPECT_THAT(findings, testing::Contains(testing::HasSubstr("UDataStuff has no id 10002")));
}

}  // namespace
