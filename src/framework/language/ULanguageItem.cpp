/*
 * Shows the text of a language key on a label.
 */
#include "framework/language/ULanguageItem.h"

#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "framework/language/ULanguageManager.h"

ENGINE_REGISTER(ULanguageItem);

void ULanguageItem::Describe(engine::Type<ULanguageItem>& type) {
    type.MainField("key", &ULanguageItem::key).Field("component", &ULanguageItem::component);
}

void ULanguageItem::SetValue() {
    // The object's own label wins over one below it. What is found stays in `component`, so later
    // calls skip the search.
    if (!component) component = node->Get<engine::Text>();
    if (!component) component = node->GetInChildren<engine::Text>();
    if (component && !key.empty()) component->SetText(ULanguageManager::GetString(key));
}
