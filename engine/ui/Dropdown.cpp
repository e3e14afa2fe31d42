#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/object/FieldTraits.h"
#include "engine/ui/Text.h"

namespace eng {

// An option in scene and template files is its text: <item>Paris</item>.
template <>
struct FieldTraits<Dropdown::OptionData> {
    static void Read(const pugi::xml_node& node, Dropdown::OptionData& out, FieldReadContext&) {
        out = Dropdown::OptionData{detail::TextOf(node).data(), {}};
    }
    static void Copy(const Dropdown::OptionData& from, Dropdown::OptionData& to, const CopyContext&) { to = from; }
};

void Dropdown::Awake() {
    Selectable::Awake();
    if (!options.empty()) value = std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    if (SceneObject* list = listTemplate.Get()) list->SetActive(false);
    RefreshShownValue();
}

// A template given by code after the dropdown was added is hidden here.
void Dropdown::Start() {
    if (SceneObject* list = listTemplate.Get(); list && !expanded) list->SetActive(false);
}

void Dropdown::Set(int index, bool notify) {
    if (options.empty()) return;
    const int clamped = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (clamped == value) return;
    value = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value);
}

void Dropdown::SetOptions(std::vector<OptionData> newOptions) {
    options = std::move(newOptions);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options.push_back({text, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& newOptions) {
    options.insert(options.end(), newOptions.begin(), newOptions.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.Get();
    if (caption == nullptr) return;
    const bool inRange = value >= 0 && value < static_cast<int>(options.size());
    caption->text = inRange ? options[static_cast<size_t>(value)].text : std::string();
}

void Dropdown::Show() {
    if (expanded || !IsActiveAndEnabled() || !IsInteractable()) return;
    expanded = true;
    if (SceneObject* list = listTemplate.Get()) list->SetActive(true);
}

void Dropdown::Hide() {
    if (!expanded) return;
    expanded = false;
    if (SceneObject* list = listTemplate.Get()) list->SetActive(false);
}

void Dropdown::SelectOption(int index) {
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    Show();
}

void Dropdown::Register() {
    ComponentRegistry::Register<Dropdown>("Dropdown")
        .Field("interactable", &Dropdown::interactableFlag)
        .Field("targetGraphic", &Dropdown::targetGraphic)
        .Field("captionText", &Dropdown::captionText)
        .Field("template", &Dropdown::listTemplate)
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value);
}

}  // namespace eng
