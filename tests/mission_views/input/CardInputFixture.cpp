/*
 * Builds small canvas scenes for the pointer tests, plays the pointer over them and logs the card
 * events that result. A test places its objects, subscribes the journal to a card, then moves,
 * presses and releases. Each of these steps changes the input state first and ticks the kit
 * afterwards, so the components meet the change in that very frame. The touch flag picks finger or
 * mouse for every step, so it has to be set before the press.
 */
#include "tests/mission_views/input/CardInputFixture.h"

#include "engine/platform/SystemInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace inputtest {

namespace {
// Anchors and pivot all sit at the bottom left, which makes the position the box's lower corner
// and sizeDelta its full size: min {100, 100} with size {200, 300} gives the centre {200, 250}.
eng::SceneObject& Box(eng::SceneObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
    eng::SceneObject& box = parent.CreateChild(name);
    eng::RectTransform& rt = eng::RectTransform::Of(box);
    rt.anchorMin = rt.anchorMax = glm::vec2(0.0f);
    rt.pivot = glm::vec2(0.0f);
    rt.anchoredPosition = min;
    rt.sizeDelta = size;
    return box;
}
}  // namespace

// The platform setting is shared beyond one fixture and tests change it, so it is reset here and
// in the destructor.
CardInputTest::CardInputTest() {
    eng::SystemInfo::Reset();
    canvas = &eng::CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
}

CardInputTest::~CardInputTest() { eng::SystemInfo::Reset(); }

eng::SceneObject& CardInputTest::MakeCard(const std::string& name, glm::vec2 min) {
    eng::SceneObject& card = Box(*canvas, name, min, {200.0f, 300.0f});
    eng::SceneObject& visual = Box(card, "Card_Toggle", {0.0f, 0.0f}, {200.0f, 300.0f});
    // Image and group go on the child, so the pointer hits the visual and not the card's root.
    visual.AddComponent<eng::Image>();
    visual.AddComponent<eng::CanvasGroup>();
    return card;
}

eng::SceneObject& CardInputTest::MakeBox(const std::string& name, glm::vec2 min) {
    eng::SceneObject& box = Box(*canvas, name, min, {300.0f, 400.0f});
    box.AddComponent<eng::Image>();
    return box;
}

glm::vec2 CardInputTest::Centre(eng::SceneObject& object) {
    // The rectangle's centre is used because the pivot lies in the corner.
    return eng::RectTransform::Of(object).GetWorldRect().Center();
}

void CardInputTest::Record(const std::string& name, jyr::views::InteractionCardView& card) {
    const auto note = [this, name](const char* event) {
        // The name is copied into each handler, as the caller's string may be gone when the event
        // fires.
        return [this, name, event](eng::SceneObject*) { journal.push_back(name + "." + event); };
    };
    const eng::HandlerKey key = eng::HandlerKey::Explicit(this);
    recordings.push_back(card.OnDragObjectStart.Add(key, note("DragStart")));
    recordings.push_back(card.OnDragObjectMaintain.Add(key, note("Drag")));
    recordings.push_back(card.OnDragObjectEnd.Add(key, note("DragEnd")));
    recordings.push_back(card.OnClick.Add(key, note("Click")));
    recordings.push_back(card.OnClickForZoom.Add(key, note("ClickForZoom")));
    recordings.push_back(card.OnEnter.Add(key, note("Enter")));
    recordings.push_back(card.OnExit.Add(key, note("Exit")));
}

void CardInputTest::MoveTo(glm::vec2 point) {
    pointer = point;
    if (touch) {
        ui.Input().TouchMove(0, point);
    } else {
        ui.Input().MoveMouse(point);
    }
    kit.Tick(DT);
}

// A finger press takes one tick of 0.1 s; a mouse that is absent or elsewhere takes two.
void CardInputTest::Press(glm::vec2 point) {
    if (touch) {
        ui.Input().TouchDown(0, point);
    } else {
        // The mouse comes onto the object in a frame of its own, as a hand moves it.
        if (!ui.Input().IsMousePresent() || pointer != point) MoveTo(point);
        ui.Input().PressMouseButton(0);
    }
    pointer = point;
    kit.Tick(DT);
}

void CardInputTest::Release() {
    if (touch) {
        ui.Input().TouchUp(0);
    } else {
        ui.Input().ReleaseMouseButton(0);
    }
    kit.Tick(DT);
}

}  // namespace inputtest
