/*
 * Saves values through UPlayerUtils, restarts, and reads them back under another device id, then
 * looks into the store itself for readable keys or texts. The codec beneath is tested on its own,
 * without the engine, because older saves depend on its exact output.
 */
#include "framework/UPlayerUtils.h"

#include "engine/host/Platform.h"
#include "engine/io/Store.h"
#include "framework/MD5Code.h"
#include "support/EngineTest.h"

namespace {

using UPlayerUtilsTest = EngineTest;

TEST_F(UPlayerUtilsTest, ValuesAreScrambledAndOutliveARestartWithAnotherDeviceId) {
    UPlayerUtils::Save("coins", 7);
    UPlayerUtils::Save("volume", 2.5f);
    UPlayerUtils::Save("dish", "面条;noodles");
    const std::string firstDevice = engine::Platform::DeviceId();
    Restart();
    ASSERT_NE(engine::Platform::DeviceId(), firstDevice);

    EXPECT_EQ(UPlayerUtils::GetInt("coins", 5), 7);
    EXPECT_EQ(UPlayerUtils::GetFloat("volume"), 2.5f);
    EXPECT_EQ(UPlayerUtils::GetString("dish"), "面条;noodles");
    // The first id stays in the store, so what was saved under it can still be read.
    EXPECT_EQ(engine::Store::GetString("imei"), firstDevice);
    for (const std::string& key : engine::Store::Keys()) {
        EXPECT_THAT(key + engine::Store::GetString(key), testing::Not(testing::ContainsRegex("coins|noodles")));
    }
}

TEST_F(UPlayerUtilsTest, OnlyAnAbsentKeyGivesTheDefault) {
    UPlayerUtils::Save("value", 2.5f);
    // The key is there but its text is no whole number: the result is 0, neither 2 nor the
    // default.
    EXPECT_EQ(UPlayerUtils::GetInt("value", 5), 0);
    UPlayerUtils::Save("value", "");
    EXPECT_EQ(UPlayerUtils::GetString("value", "default"), "");
    EXPECT_EQ(UPlayerUtils::GetFloat("value", 1.5f), 0.0f);

    UPlayerUtils::DeleteKey("value");
    EXPECT_FALSE(UPlayerUtils::HasKey("value"));
    EXPECT_EQ(UPlayerUtils::GetInt("value", 5), 5);
    EXPECT_EQ(UPlayerUtils::GetFloat("value", 1.5f), 1.5f);
}

TEST(MD5CodeTest, KeepsTheFormThatSavesAreWrittenIn) {
    EXPECT_EQ(MD5Code::Encode("LinUp"), "1708a39a85");

    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    EXPECT_EQ(MD5Code::Decode(MD5Code::Encode(everyByte)), everyByte);
    // Encoding writes two hex digits a byte, five letters giving ten, so an odd length or a letter
    // beyond f cannot be decoded and gives nothing.
    EXPECT_EQ(MD5Code::Decode("abc"), "");
    EXPECT_EQ(MD5Code::Decode("zz"), "");
}

}  // namespace
