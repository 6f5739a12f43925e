#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/UDataBase.h"

namespace engine {
class Json;
}

/// Turns the text of one design table into records. Everything here throws on a text that is not a valid table.
class IUDataParser {
public:
    using Records = std::vector<std::unique_ptr<UDataBase>>;

    virtual ~IUDataParser() = default;

    virtual Records& Data() = 0;
    /// Parses `text` into records of the class that `factory` makes.
    virtual IUDataParser& Init(UDataBase::Factory factory, std::string text) = 0;
    virtual std::unique_ptr<UDataBase> Parse(const engine::Json& values) const = 0;
    virtual void Add(std::unique_ptr<UDataBase> item) = 0;

protected:
    UDataBase::Factory type = nullptr;
    std::string data;
};

/// Reads a JSON array of row objects. A cell may be a number or a string; a bool column takes 0 or 1; a text
/// "a&b" gives a to its column and b to the column of that name plus "Inc"; unknown keys are ignored.
class UDataParser final : public IUDataParser {
public:
    Records& Data() override { return datas; }
    IUDataParser& Init(UDataBase::Factory factory, std::string text) override;
    std::unique_ptr<UDataBase> Parse(const engine::Json& values) const override;
    void Add(std::unique_ptr<UDataBase> item) override;

    /// Converts `value` to the column's type and sets it; false when the record has no such column.
    static bool SetFieldValue(const std::string& fieldName, UDataBase& item, const std::string& value);

private:
    void LoadConfig();

    Records datas;
};
