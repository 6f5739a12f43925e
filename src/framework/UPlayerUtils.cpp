/*
 * Stores player values as scrambled text under scrambled keys. The numeric overloads of `Save`
 * turn their value into text and use the string one, and the getters reverse this. Every access
 * builds its key with `StoredKey`, which mixes in the installation's id.
 */
#include "framework/UPlayerUtils.h"

#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/host/Platform.h"
#include "engine/io/Store.h"
#include "framework/MD5Code.h"

namespace {

using engine::Store;

// A stored id wins over the device's own, so that a save outlives a change of device id.
struct Installation {
    // The device id serves only as the default when none is stored. Writing the result back fixes
    // it for later runs.
    Installation() : imei(Store::GetString("imei", engine::Platform::DeviceId())) {
        Store::SetString("imei", imei);
        Store::Flush();
    }

    std::string imei;
};

// The id is part of the hashed key, so values saved under one id are not found under another.
std::string StoredKey(std::string_view key) {
    return MD5Code::Encode(std::string(key) + engine::Slot<Installation>().imei);
}

}  // namespace

void UPlayerUtils::Save(std::string_view key, int value) {
    Save(key, engine::ToText(value));
}

void UPlayerUtils::Save(std::string_view key, float value) {
    Save(key, engine::ToText(value));
}

void UPlayerUtils::Save(std::string_view key, std::string_view value) {
    Store::SetString(StoredKey(key), MD5Code::Encode(value));
    Store::Flush();
}

std::string UPlayerUtils::GetString(std::string_view key, std::string_view defaultValue) {
    // The default is encoded because `Decode` runs on whatever the store returns, stored value or
    // default.
    return MD5Code::Decode(Store::GetString(StoredKey(key), MD5Code::Encode(defaultValue)));
}

int UPlayerUtils::GetInt(std::string_view key, int defaultValue) {
    return engine::ParseInt(GetString(key, engine::ToText(defaultValue))).value_or(0);
}

float UPlayerUtils::GetFloat(std::string_view key, float defaultValue) {
    // Checking the key first returns the default as it is, without a trip through text.
    return HasKey(key) ? engine::ParseFloat(GetString(key)).value_or(0.0f) : defaultValue;
}

bool UPlayerUtils::HasKey(std::string_view key) {
    return Store::HasKey(StoredKey(key));
}

void UPlayerUtils::DeleteKey(std::string_view key) {
    Store::DeleteKey(StoredKey(key));
}
