/*
 * Turns a table's JSON text into records, one for each row object. `Init` stores the factory and
 * the text, then `LoadConfig` runs `Parse` and `Add` row by row. `Parse` sends each cell through
 * `ReadCell`, `SetCell` and `SetFieldValue`, where the column's own type picks the conversion. A
 * failure is nested on its way out, first in an error naming the column and then in one naming the
 * row, and it ends the load.
 */
#include "framework/UDataParser.h"

#include <stdexcept>

#include "engine/base/Json.h"
#include "engine/base/Strings.h"

namespace {

// Brings a cell to one text form, so that a number and a quoted number go through the same
// conversions in `CellWriter`.
std::string CellText(const engine::Json& cell) {
    if (cell.IsNull()) throw std::invalid_argument("null is not a value");
    if (cell.IsBool()) return engine::ToText(cell.AsBool());
    if (cell.IsNumber() && !cell.IsInt()) return engine::ToText(cell.AsDouble());
    return cell.ToString();
}

// Visitor for a column's member pointer: `std::visit` picks the overload by the column's type. A
// list column only receives its raw text here.
struct CellWriter {
    void operator()(int UDataBase::*member) const { item.*member = engine::ToInt(text); }
    void operator()(float UDataBase::*member) const { item.*member = engine::ToFloat(text); }
    void operator()(bool UDataBase::*member) const {
        const int value = engine::ToInt(text);
        // Read as false, a 2 would hide what the author meant.
        if (value != 0 && value != 1) throw std::range_error("\"" + text + "\" is neither 0 nor 1");
        item.*member = value == 1;
    }
    void operator()(std::string UDataBase::*member) const { item.*member = text; }
    void operator()(UDataBase::ListMember member) const { item.*member.raw = text; }

    UDataBase& item;
    const std::string& text;
};

/// Sets a column that the row gives, and notes that it does.
void Give(UDataBase& item, const std::string& key, const std::string& text) {
    // An unknown key returns here, so the lookup below cannot give null. A text that does not
    // convert throws first and leaves `given` as it was.
    if (!UDataParser::SetFieldValue(key, item, text)) return;
    item.FindColumn(key)->given = true;
}

// The text "12&3" under "hp" sets hp to 12 and hpInc to 3; a third part would be dropped. A list
// column takes its text unsplit, "&" included, while a plain string column is split like a number.
void SetCell(UDataBase& item, const std::string& key, const std::string& text) {
    const UDataBase::Column* column = item.FindColumn(key);
    const bool isRaw = column && std::holds_alternative<UDataBase::ListMember>(column->member);
    const std::vector<std::string> parts = isRaw ? std::vector{text} : engine::Split(text, '&');
    Give(item, key, parts[0]);
    if (parts.size() > 1) Give(item, key + "Inc", parts[1]);
}

/// The text form of a decimal is cut to 15 digits, so a cell whose number does not fit its column is quoted as it
/// was written: the author looks for that.
void ReadCell(UDataBase& item, const std::string& key, const engine::Json& cell) {
    try {
        SetCell(item, key, CellText(cell));
    } catch (const std::invalid_argument&) {
        // A cell that is no number keeps the converter's own message. The `range_error` of a bool
        // column is not caught here and passes unchanged.
        if (!cell.IsNumber()) throw;
        throw std::invalid_argument("\"" + cell.Dump() + "\" is not a valid number");
    }
}

}  // namespace

IUDataParser& UDataParser::Init(UDataBase::Factory factory, std::string text) {
    type = factory;
    data = std::move(text);
    LoadConfig();
    return *this;
}

void UDataParser::LoadConfig() {
    if (data.empty()) return;
    std::string error;
    const std::optional<engine::Json> rows = engine::Json::Parse(data, &error);
    if (!rows) throw std::invalid_argument(error);
    if (!rows->IsArray()) throw std::invalid_argument("a table is an array of rows");
    for (const engine::Json& row : rows->Items()) {
        try {
            Add(Parse(row));
        } catch (const std::exception&) {
            // The failing row has not been added yet, so with one row stored the message says "row
            // 2".
            std::throw_with_nested(std::invalid_argument(engine::Format("row {0}", datas.size() + 1)));
        }
    }
}

// Needs the factory that `Init` stores, and leaves adding the record to the caller.
std::unique_ptr<UDataBase> UDataParser::Parse(const engine::Json& values) const {
    if (!values.IsObject()) throw std::invalid_argument("a row is an object");
    std::unique_ptr<UDataBase> item = type();
    for (const auto& [key, cell] : values.Members()) {
        try {
            ReadCell(*item, key, cell);
        } catch (const std::exception&) {
            std::throw_with_nested(std::invalid_argument("column \"" + key + "\""));
        }
    }
    // Runs after the loop, when the columns that the row gives are already set.
    item->InitValues();
    return item;
}

void UDataParser::Add(std::unique_ptr<UDataBase> item) {
    datas.push_back(std::move(item));
}

bool UDataParser::SetFieldValue(const std::string& fieldName, UDataBase& item, const std::string& value) {
    UDataBase::Column* column = item.FindColumn(fieldName);
    if (!column) return false;
    std::visit(CellWriter{item, value}, column->member);
    return true;
}
