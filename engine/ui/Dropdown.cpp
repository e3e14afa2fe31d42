/*
 * Runs a dropdown: a caption showing the chosen option, and a list whose rows are copied from a
 * model row inside listTemplate. A click on the dropdown goes to Show or Hide; Show builds the
 * rows afresh and then reveals the list. A click on a row reaches DropdownItem, which hands its
 * index to SelectOption. The caption is not bound to the options, so the methods here that change
 * the options or the value call RefreshShownValue afterwards.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/Lifetime.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Graphic.h"
#include "engine/object/FieldTraits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

// An option in scene and template files is its text: <item>Paris</item>.
template <>
struct FieldTraits<Dropdown::OptionData> {
    static void Read(const pugi::xml_node& node, Dropdown::OptionData& out, FieldReadContext&) {
        // Only the text is read; the option's other member is left at its default.
        out = Dropdown::OptionData{detail::TextOf(node).data(), {}};
    }
    static void Write(const Dropdown::OptionData& value, pugi::xml_node& node, FieldWriteContext&) {
        node.text().set(value.text.c_str());
    }
    static void Copy(const Dropdown::OptionData& from, Dropdown::OptionData& to, const CopyContext&) { to = from; }
};

void Dropdown::Awake() {
    Selectable::Awake();
    // Fields read from a file may hold a value outside the options; with none, the value is left
    // alone, as there is no range to clamp to.
    if (!options.empty()) value = std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    if (SceneObject* list = listTemplate.Get()) list->SetActive(false);
    RefreshShownValue();
}

// A template given by code after the dropdown was added is hidden here.
void Dropdown::Start() {
    // Show may already have run before Start, and a list it opened must stay open.
    if (SceneObject* list = listTemplate.Get(); list && !expanded) list->SetActive(false);
}

void Dropdown::Set(int index, bool notify) {
    if (options.empty()) return;
    const int clamped = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    // The comparison uses the clamped index: with 4 options and value 3, Set(9) becomes 3 and
    // returns without an event.
    if (clamped == value) return;
    value = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value);
}

void Dropdown::SetOptions(std::vector<OptionData> newOptions) {
    options = std::move(newOptions);
    // The value is kept even if the new list is shorter; a value of 4 with 3 options then shows an
    // empty caption.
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
    BuildItems();
    if (SceneObject* list = listTemplate.Get()) list->SetActive(true);
}

// Rows stay in place while the list is hidden and are replaced on the next Show, so options
// changed while it is open appear only after it is reopened.
void Dropdown::BuildItems() {
    for (const Ref<SceneObject>& built : builtItems) {
        if (SceneObject* row = built.Get()) DestroyImmediate(*row);
    }
    builtItems.clear();
    SceneObject* list = listTemplate.Get();
    SceneObject* item = list ? list->FindChild(ITEM_NAME) : nullptr;
    if (item == nullptr) return;
    // The model row itself stays hidden; each copy is switched on only once its text, place and
    // index are set.
    item->SetActive(false);
    const RectTransform& itemRect = RectTransform::Of(*item);
    for (std::size_t i = 0; i < options.size(); ++i) {
        SceneObject& row = Instantiate(*item, item->Parent());
        // The number keeps row names apart from ITEM_NAME, by which the model row is looked up on
        // the next build.
        row.SetName(std::string(ITEM_NAME) + " " + std::to_string(i));
        RectTransform& rect = RectTransform::Of(row);
        // Rows go downwards from the model row: at y -10 with a sizeDelta.y of 30, they land at
        // -10, -40 and -70.
        rect.anchoredPosition.y = itemRect.anchoredPosition.y - static_cast<float>(i) * itemRect.sizeDelta.y;
        if (Text* label = row.GetComponentInChildren<Text>(true)) label->text = options[i].text;
        DropdownItem& pick = row.AddComponent<DropdownItem>();
        pick.dropdown = Ref<Dropdown>(this);
        pick.index = static_cast<int>(i);
        row.SetActive(true);
        builtItems.emplace_back(&row);
    }
}

void DropdownItem::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (Dropdown* owner = dropdown.Get()) owner->SelectOption(index);
}

void Dropdown::Hide() {
    if (!expanded) return;
    expanded = false;
    if (SceneObject* list = listTemplate.Get()) list->SetActive(false);
}

void Dropdown::SelectOption(int index) {
    // The list is closed first, so whatever the new value sets off runs with expanded already
    // false.
    Hide();
    SetValue(index);
}

// A second click on the dropdown closes the list it opened.
void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (expanded) Hide();
    else Show();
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
