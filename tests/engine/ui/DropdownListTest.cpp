/*
 * Opens a dropdown through real taps and checks the rows it builds from its template, the value a
 * tap on a row reports, and the ways the list closes. The dropdown is wired up by hand from a
 * template list, an item and a label. The test then goes through open, pick, close and open again
 * in order, each step relying on the state the last one left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestObjects.h"
#include "tests/kit/UiDriver.h"

namespace {

class DropdownListTest : public kit::UiFixture {
protected:
    eng::SceneObject& canvas = uitest::MakeCanvas();
};

// The open list shows one row per option under the template's item, each
// below the last; a click on a row picks it; opening again shows the options
// of now, not those of the last time.
TEST_F(DropdownListTest, AnOpenListHasARowPerOptionAndAClickOnOnePicksIt) {
    eng::SceneObject& object = uitest::MakeBox(canvas, "Dropdown", {0, 900}, {300, 60});
    eng::SceneObject& list = uitest::MakeBox(object, "Template", {0, -400}, {300, 400});
    // The item sits at the top of the list, from 340 to 400 of its 400 units, which is where the
    // first row is expected.
    eng::SceneObject& item = uitest::MakeBox(list, "Item", {0, 340}, {300, 60});
    item.AddComponent<eng::Image>();
    uitest::MakeBox(item, "Label", {0, 0}, {300, 60}, false).AddComponent<eng::Text>();
    auto& dropdown = object.AddComponent<eng::Dropdown>();
    dropdown.listTemplate = eng::Ref<eng::SceneObject>(list);
    dropdown.AddOptions(std::vector<std::string>{"English", "French", "German"});
    std::vector<int> picked;
    dropdown.onValueChanged.Add(eng::HandlerKey::Explicit(this), [&](int v) { picked.push_back(v); }).Release();
    kit.Tick();

    ASSERT_TRUE(ui.Tap("Canvas/Dropdown"));
    ASSERT_TRUE(dropdown.IsExpanded());
    // The item is only the pattern for the rows and stays hidden while its copies show.
    EXPECT_FALSE(item.IsActiveSelf());
    for (int i = 0; i < 3; ++i) {
        eng::SceneObject* row = list.FindChild("Item " + std::to_string(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_TRUE(row->IsActiveInHierarchy());
        EXPECT_EQ(row->GetComponentInChildren<eng::Text>()->text,
                  dropdown.GetOptions()[static_cast<std::size_t>(i)].text);
        // Each row lies one item height of 60 below the last: 340, 280, 220.
        EXPECT_FLOAT_EQ(eng::RectTransform::Of(*row).anchoredPosition.y, 340.0f - 60.0f * static_cast<float>(i));
    }
    ASSERT_TRUE(ui.Tap("Canvas/Dropdown/Template/Item 2"));
    // The index of the row is reported, and only once.
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_FALSE(dropdown.IsExpanded());

    ASSERT_TRUE(ui.Tap("Canvas/Dropdown"));
    ASSERT_TRUE(ui.Tap("Canvas/Dropdown"));  // a second click closes the list again
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_FALSE(list.IsActiveSelf());

    // With three options replaced by one, a row left from the earlier opening would show up as
    // Item 1.
    dropdown.ClearOptions();
    dropdown.AddOptions(std::vector<std::string>{"Paris"});
    dropdown.Show();
    EXPECT_NE(list.FindChild("Item 0"), nullptr);
    EXPECT_EQ(list.FindChild("Item 1"), nullptr);
}

}  // namespace
