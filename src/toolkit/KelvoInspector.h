/*
 * Gives the fields of a component typed markers, each a small struct that carries its settings and
 * a kind. A derived constructor fixes the kind through the protected base constructor, so kind and
 * struct agree from the start.
 */
#pragma once

// Markers that tell an editor how to draw a component's fields. The running game does not read them.

#include <string>
#include <utility>
#include <vector>

enum class KelvoInspectorType {
    NONE = 0,
    LABEL = 1,
    TAG = 2,
    BUTTON = 3,
    HIDE = 4,
    BOX_START = 5,
    BOX_END = 6,
    BAR = 7
};

// There is no virtual function here, so code that holds a base reference has to read
// `m_inspectorType` before it casts to the derived struct.
struct KelvoInspector {
    KelvoInspectorType m_inspectorType;

protected:
    explicit KelvoInspector(KelvoInspectorType inspectorTypeVal) : m_inspectorType(inspectorTypeVal) {}
};

struct KelvoInspectorLabel : KelvoInspector {
    explicit KelvoInspectorLabel(std::string labelVal)
        : KelvoInspector(KelvoInspectorType::LABEL), m_label(std::move(labelVal)) {}

    std::string m_label;
    std::string toolTip;
    int height = 0;
    std::string keySet;
    std::string keyGet;
};

struct KelvoInspectorButton : KelvoInspector {
    // The order of the two arguments is the order in `m_btns`: index 0 is shown, index 1 is
    // called.
    KelvoInspectorButton(std::string labelValue, std::string methodValue)
        : KelvoInspector(KelvoInspectorType::BUTTON), m_btns{std::move(labelValue), std::move(methodValue)} {}

    /// The caption, then the method to call.
    std::vector<std::string> m_btns;
    bool isRefresh = false;
};

struct KelvoInspectorHide : KelvoInspector {
    KelvoInspectorHide() : KelvoInspector(KelvoInspectorType::HIDE) {}
};

struct KelvoInspectorBar : KelvoInspector {
    KelvoInspectorBar() : KelvoInspector(KelvoInspectorType::BAR) {}

    bool isPre = true;
};
