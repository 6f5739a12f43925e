#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

/// The game's log facade. A call takes any number of values and writes one time-stamped line: when the first value
/// holds "{0}" it is a format for the others, else the values are listed in parentheses.
class KelvoLog {
public:
    static void Open();
    static void Close();
    static bool IsOpen();

    template <class... Values>
    static void Log(const Values&... args) {
        PrintLog(engine::LogKind::Info, args...);
    }
    template <class... Values>
    static void Warning(const Values&... args) {
        PrintLog(engine::LogKind::Warning, args...);
    }
    template <class... Values>
    static void Error(const Values&... args) {
        PrintLog(engine::LogKind::Error, args...);
    }

private:
    template <class... Values>
    static void PrintLog(engine::LogKind type, const Values&... args) {
        if (IsOpen()) WriteLine(type, {LoopItem(args)...});
    }

    /// The text of one value. Pointers and optionals stand for what they hold, or "Null".
    template <class T>
    static std::string LoopItem(const T& obj) {
        if constexpr (std::is_null_pointer_v<T>) {
            return "Null";
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            if constexpr (std::is_pointer_v<T>) {
                if (!obj) return "Null";
            }
            return std::string(std::string_view(obj));
        } else if constexpr (requires { obj.ToString(); }) {
            return obj.ToString();
        } else if constexpr (requires { std::begin(obj); }) {
            std::vector<std::string> items;
            for (const auto& item : obj) items.push_back(LoopItem(item));
            return "[" + engine::Join(items, ",") + "]";
        } else if constexpr (requires { *obj; }) {
            return obj ? LoopItem(*obj) : "Null";
        } else {
            return engine::ToText(obj);
        }
    }

    static void WriteLine(engine::LogKind type, const std::vector<std::string>& texts);
};
