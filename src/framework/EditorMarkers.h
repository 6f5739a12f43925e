#pragma once

// The framework's field markers for an editor. The running game does not read them.

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Strings.h"

/// The display name of a field.
struct EditorName {
    EditorName(std::string name, bool showSaveLoadBtn) : cnName(std::move(name)), showSaveLoadBtn(showSaveLoadBtn) {}

    std::string cnName;
    bool showSaveLoadBtn;
    bool enable = true;
    bool visible = true;
};

/// Shows a field only while other fields have given values; `flagofShow` says which of the members hold the test.
struct UToggleField {
    UToggleField(std::string name, bool isTrue) : flagofShow("bool"), name(std::move(name)), isTrue(isTrue) {}
    UToggleField(const std::string& names, std::vector<bool> isTrues)
        : flagofShow("bools"), names(engine::Split(names, ',')), isTrues(std::move(isTrues)) {}
    UToggleField(std::string ename, int evalue, bool CheckIs)
        : flagofShow(CheckIs ? "enum_True" : "enum_False"), ename(std::move(ename)), evalue(evalue) {}
    UToggleField(std::string newename, std::vector<int> evalues, bool CheckIs)
        : flagofShow(CheckIs ? "enums_True" : "enums_False"),
          newename(std::move(newename)),
          evalues(std::move(evalues)) {}

    std::string flagofShow;
    std::string name;
    bool isTrue = false;
    std::vector<std::string> names;
    std::vector<bool> isTrues;
    std::string ename;
    int evalue = 0;
    std::string newename;
    std::vector<int> evalues;
};
