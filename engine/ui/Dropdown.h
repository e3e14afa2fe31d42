#pragma once

#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Text;
class SceneObject;

// A choice among options. The value is the index of the chosen option; it is
// shown in the caption. Setting it from code or picking an option notifies
// `onValueChanged` synchronously, only when the index really changes.
// Pressing the dropdown opens its list (the template object is shown);
// picking an option, or pressing the dropdown again, closes it. The list starts closed. When the template
// holds a child named "Item", opening the list lays out one copy of it per
// option below the item, each showing its option's text in its first text,
// and a click on a copy picks that option.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;  // sprite resource name, may be empty
    };

    Event<int> onValueChanged;
    Ref<Text> captionText;
    // The object shown while the list is open.
    Ref<SceneObject> listTemplate;

    int GetValue() const { return value; }
    // Clamped to the options; with no option the value stays as it is.
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }

    const std::vector<OptionData>& GetOptions() const { return options; }
    void SetOptions(std::vector<OptionData> newOptions);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& newOptions);
    // No option left, value 0, nothing notified.
    void ClearOptions();
    // Shows the chosen option's text in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return expanded; }
    // What picking an option of the open list does.
    void SelectOption(int index);

    void OnPointerClick(PointerEventData& eventData) override;

    static void Register();
    static constexpr const char* ITEM_NAME = "Item";

protected:
    void Awake() override;
    void Start() override;

private:
    void Set(int index, bool notify);
    void BuildItems();

    std::vector<OptionData> options;
    int value = 0;
    bool expanded = false;
    std::vector<Ref<SceneObject>> builtItems;
};

// One option's row of an open dropdown list: a click picks its option. It
// takes the press itself, so the dropdown around it does not.
class DropdownItem : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    Ref<Dropdown> dropdown;
    int index = 0;

    void OnPointerDown(PointerEventData& /*eventData*/) override {}
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace eng
