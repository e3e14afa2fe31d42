/*
 * Lays out a list of elements along one axis as a looping carousel, or as a fixed row when there
 * are too few of them. Init measures the rectangle, resets the position and decides which of the
 * two applies; PlaceCarouselElements runs it before placing anything. While the carousel is
 * active, Update turns a touch into speed, or drifts towards the closest element, and hands the
 * new position to SetCarouselToValue. That method wraps the position into the list's length,
 * places each element through PlaceElement and finally sets the drawing order. currentPosition
 * counts in elements: at 2 the third one is in the middle.
 */
#include "core/ui/CarouselDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/anim/AnimationEventMethods.h"
#include "engine/input/Input.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace Assets::Scripts::IntegrationHelpers {

namespace {

// Compared with the names of the objects that hold the buttons; a card without a match is passed
// over by TurnAllCards.
constexpr const char* TURN_BUTTON_NAME = "ReturnCard_Button";
constexpr const char* INACTIVE_MESSAGE = "You can't do that : the carousel is inactive.";

const glm::vec3 RIGHT{1.0f, 0.0f, 0.0f};
const glm::vec3 UP{0.0f, 1.0f, 0.0f};

// Halves go to the even neighbour, whatever the floating-point rounding mode.
float RoundHalfToEven(float value) {
    // For 2.5, down is 2 and even, so the result is 2; for 3.5, down is 3 and odd, so it is 4.
    // Since floor goes downwards, -0.5 gives down -1 and a result of 0.
    const float down = std::floor(value);
    const float rest = value - down;
    if (rest < 0.5f) return down;
    if (rest > 0.5f) return down + 1.0f;
    return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}

// The floating repeat of a position into [0, length].
float Repeat(float value, float length) {
    // With length 5, -1 becomes 4 and 5 becomes 0. The clamp absorbs rounding: a tiny negative
    // value plus 5 can round to exactly 5, so callers must cope with a result equal to length.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

// NOTE: no remainder exists for 0; the arithmetic runs wide so that values
// near the ends of the int range cannot overflow.
std::int64_t ModuloWide(std::int64_t value, std::int64_t modulo) {
    if (modulo == 0) return 0;
    // Lifts a negative value above zero first, because % keeps the sign of its left side. For -7
    // and 3, the quotient is -2, so 3 * 3 is added and 2 % 3 gives 2.
    if (value < 0) value += modulo * (std::llabs(value / modulo) + 1);
    return value % modulo;
}

// Does not limit t: a value below 0 or above 1 lands beyond the ends, so the caller has to clamp
// where that matters.
glm::vec3 Lerp(glm::vec3 from, glm::vec3 to, float t) { return from + (to - from) * t; }

bool IsHorizontal(CarouselAxis axis) {
    return axis == CarouselAxis::Horizontal || axis == CarouselAxis::HorizontalReversed;
}

eng::Button* TurnButtonOf(eng::SceneObject& card) {
    for (eng::Button* button : card.GetComponentsInChildren<eng::Button>(true)) {
        if (button->Object().Name() == TURN_BUTTON_NAME) return button;
    }
    return nullptr;
}

}  // namespace

void CarouselDisplay::SetMouseDeadZone(float value) { mouseDeadZone = std::clamp(value, 0.0f, 1.0f); }

// The dead zone is also a registered field, which can be filled in without going through the
// setter; this brings it into range.
void CarouselDisplay::Awake() { SetMouseDeadZone(mouseDeadZone); }

// Enabling the object again measures it afresh and sends the carousel back to its first element.
void CarouselDisplay::OnEnable() { Init(); }

void CarouselDisplay::Init() {
    rectTransform = &eng::RectTransform::Of(Object());
    CalculateCarouselLimits();
    currentPosition = 0.0f;
    // Undoes the alpha of 0 that Clear leaves on elements it does not destroy. With fadeOut on,
    // PlaceElement writes the alpha instead.
    if (!fadeOut) {
        for (const auto& element : elementsList) {
            if (!element) continue;
            if (auto* group = element->GetComponent<eng::CanvasGroup>()) group->alpha = 1.0f;
        }
    }
    isCarouselActive = static_cast<int>(elementsList.size()) >= minImagesForCarousel;
}

// Computes the two end points between which elements are placed: a percent of 0 maps to
// inferiorLimit, 1 to superiorLimit.
void CarouselDisplay::CalculateCarouselLimits() {
    const int count = static_cast<int>(elementsList.size());
    float spanFactor = 1.0f;
    // With autoScale, a maximum of 5 and a minimum of 3, four elements use three quarters of the
    // length, while two elements, too few for a carousel, spread over the full length, as do five
    // or more.
    if (autoScale && count < maxImagesDisplayed) spanFactor = count < minImagesForCarousel ? 1.0f : 0.75f;

    // Falls back to a fresh lookup because rectTransform is null until Init has run.
    eng::RectTransform& rect = rectTransform ? *rectTransform : eng::RectTransform::Of(Object());
    const glm::vec2 size = rect.GetSize();
    // With the pivot at the left edge, a width of 400 and a world scale of 0.5, the middle lies
    // 0.5 * 400 * 0.5 = 100 to the right of the pivot.
    const glm::vec3 worldScale = rect.GetLossyScale();
    // The pivot may sit anywhere in the rectangle; the span is centred on its
    // middle. NOTE: the pivot's offset is scaled like the span, or a scaled
    // canvas would move the middle off the rectangle.
    centerPosition = rect.GetPosition() + RIGHT * ((0.5f - rect.pivot.x) * size.x * worldScale.x) +
                     UP * ((0.5f - rect.pivot.y) * size.y * worldScale.y);
    const bool horizontal = IsHorizontal(carouselAxis);
    const float length = horizontal ? size.x : size.y;
    // For the same rectangle and a span factor of 0.75, half is 0.75 * 400 * 0.5 / 2 = 75.
    const float half = spanFactor * length * (horizontal ? worldScale.x : worldScale.y) / 2.0f;

    switch (carouselAxis) {
        case Axis::Horizontal:
            inferiorLimit = centerPosition - RIGHT * half;
            superiorLimit = centerPosition + RIGHT * half;
            break;
        // The inferior limit is the top here, so elements run downwards in list order; the
        // reversed axes swap the two ends.
        case Axis::Vertical:
            inferiorLimit = centerPosition + UP * half;
            superiorLimit = centerPosition - UP * half;
            break;
        case Axis::HorizontalReversed:
            inferiorLimit = centerPosition + RIGHT * half;
            superiorLimit = centerPosition - RIGHT * half;
            break;
        case Axis::VerticalReversed:
            inferiorLimit = centerPosition - UP * half;
            superiorLimit = centerPosition + UP * half;
            break;
    }
}

void CarouselDisplay::Update() {
    if (!isCarouselActive) return;
    float speed = CalculateTouchDelta();
    // A speed of zero means no usable touch, so the carousel settles on an element by itself. The
    // touch has to be asked first, or the settling would work against the finger.
    if (speed == 0.0f) speed = SetSpeedToGoToClosestElement();
    currentSpeed = speed;
    // Scaling by deltaTime keeps the movement independent of the frame rate. The sum may leave the
    // list's range; SetCarouselToValue wraps it and stores it back.
    currentPosition += speed * eng::Runtime::Get().time.deltaTime * scrollingSpeed;
    SetCarouselToValue(currentPosition);
}

float CarouselDisplay::CalculateTouchDelta() const {
    if (mouseDeadZone >= 1.0f) return 0.0f;
    const eng::InputState& input = eng::Input::State();
    // Two or more fingers count as no touch, and the carousel then settles.
    if (input.GetTouchCount() != 1) return 0.0f;
    return DeltaAt(glm::vec3(input.GetTouch(0)->position, 0.0f));
}

float CarouselDisplay::CalculateMouseDelta() const {
    if (mouseDeadZone >= 1.0f) return 0.0f;
    return DeltaAt(glm::vec3(eng::Input::State().GetMousePosition(), 0.0f));
}

// The constraint is applied to the point before its deflection from the centre is measured. The
// dead zone is clamped once more because the field can change after Awake.
float CarouselDisplay::DeltaAt(glm::vec3 screenPoint) const {
    return CarouselScrolling::Deflection(ApplyMouseConstraints(screenPoint), centerPosition, carouselAxis,
                                         std::clamp(mouseDeadZone, 0.0f, 1.0f), eng::UiScreen::Size());
}

glm::vec3 CarouselDisplay::ApplyMouseConstraints(glm::vec3 screenPoint) const {
    // Screen points are compared with the rectangle as the screen shows it.
    glm::vec2 rectSize{0.0f};
    // Without a rectangle the size stays zero; Init is what supplies it.
    if (rectTransform) rectSize = rectTransform->GetSize() * glm::vec2(rectTransform->GetLossyScale());
    return CarouselScrolling::ApplyMouseConstraints(screenPoint, mouseConstraint, centerPosition, rectSize,
                                                    eng::UiScreen::Size());
}

float CarouselDisplay::SetSpeedToGoToClosestElement() const {
    return CarouselScrolling::SpeedToClosestElement(currentPosition);
}

float CarouselDisplay::ApplyFunction(float value, EaseFunction function, bool mirror) {
    return ApplyCarouselEase(value, function, mirror);
}

// Each element gets its signed distance from the position along the shorter way round the loop,
// then a percent where 0.5 is the middle.
void CarouselDisplay::SetCarouselToValue(float value) {
    const int count = static_cast<int>(elementsList.size());
    // NOTE: with no element there is nothing to wrap into, and wrapping would
    // leave the position undefined for the next layout.
    if (count == 0) {
        currentPosition = 0.0f;
        return;
    }
    const float length = static_cast<float>(count);
    value = Repeat(value, length);
    // Storing the wrapped value keeps the position from growing without end as the carousel turns.
    currentPosition = value;

    // With four shown, places becomes 5, and an element two away gets 0.5 + 2 / 5 = 0.9. With none
    // shown, places is 1, so the division below still holds.
    const int shown = std::min(maxImagesDisplayed, count);
    // An odd number of places, so the middle one has as many on each side.
    const float places = static_cast<float>(shown % 2 == 0 ? shown + 1 : shown);
    for (int i = 0; i < count; ++i) {
        float c = static_cast<float>(i) - value;
        // With 5 elements and a position of 4.5, element 0 starts at -4.5, beyond half the length,
        // and becomes 0 + 5 - 4.5 = 0.5: just after the middle rather than far before it.
        if (c > length * 0.5f) {
            c = static_cast<float>(i) - length - value;
        } else if (c < -length * 0.5f) {
            c = static_cast<float>(i) + length - value;
        }
        // The outermost visible places get 1/(2a) and 1 - 1/(2a); farther ones fall outside [0, 1].
        const float percent = 0.5f + c / places;
        // An empty entry is skipped but still takes up its place in the loop, since the distances
        // come from the index.
        if (eng::SceneObject* element = elementsList[static_cast<std::size_t>(i)].Get()) PlaceElement(*element, percent);
    }
    PlaceChildrenInOrder();
}

void CarouselDisplay::PlaceElement(eng::SceneObject& element, float percent) {
    element.SetActive(true);
    eng::RectTransform& rect = eng::RectTransform::Of(element);
    eng::CanvasGroup* group = element.GetComponent<eng::CanvasGroup>();
    if (isCarouselActive) {
        rect.SetPosition(Lerp(inferiorLimit, superiorLimit, ApplyFunction(percent, positionFunction, false)));
        // The eased value runs from scale.x at 0 to scale.y at 1: with a scale of (0.5, 1), an
        // eased 0.6 gives 0.8.
        const float s = scale.x + (scale.y - scale.x) * ApplyFunction(percent, scaleFunction, true);
        rect.localScale = glm::vec3(s);
        if (fadeOut && group) group->alpha = ApplyFunction(percent, EaseFunction::outExpo, true);
    } else {
        // A fixed row has no easing, takes the full size scale.y and stays fully visible, even
        // with fadeOut on.
        rect.SetPosition(Lerp(inferiorLimit, superiorLimit, std::clamp(percent, 0.0f, 1.0f)));
        rect.localScale = glm::vec3(scale.y);
        if (group) group->alpha = 1.0f;
    }
}

void CarouselDisplay::PlaceChildrenInOrder() {
    const int n = static_cast<int>(elementsList.size());
    if (n == 0) return;
    // Can equal n: 4.6 of 5 elements rounds to 5, which Modulo brings back to element 0.
    const int rounded = static_cast<int>(RoundHalfToEven(currentPosition));
    const int even = n % 2 == 0 ? 1 : 0;
    // Visits the offsets from the middle outwards, alternating sides, ending
    // on the element at the rounded position, which is then drawn on top.
    int offset = n / 2;
    int step = 0;
    while (-n < step && step < n) {
        offset += step;
        eng::SceneObject* element = elementsList[static_cast<std::size_t>(Modulo(rounded + offset, n))].Get();
        if (element) eng::RectTransform::Of(*element).SetAsLastSibling();
        const int sign = (step + even) % 2 == 0 ? 1 : -1;
        // Flips the direction and lengthens the step by one, giving 0, 1, -2, 3, -4 for an odd
        // count; the even flag starts the other way round: 0, -1, 2, -3.
        step = sign - step;
    }
}

void CarouselDisplay::PlaceCarouselElements() {
    Init();
    if (isCarouselActive) {
        SetCarouselToValue(0.0f);
        return;
    }
    const std::size_t n = elementsList.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Puts each element in the middle of an equal share: three get 1/6, 1/2 and 5/6. An empty
        // list does not enter the loop, so there is no division by zero.
        const float percent = static_cast<float>(2 * i + 1) / static_cast<float>(2 * n);
        if (eng::SceneObject* element = elementsList[i].Get()) PlaceElement(*element, percent);
    }
}

void CarouselDisplay::AddElement(eng::SceneObject* element) {
    if (element == nullptr) {
        eng::Console::Error("CarouselDisplay on '" + Object().GetFullPath() + "': no element to add");
        return;
    }
    if (eng::SceneObject* container = elementsContainer.Get()) {
        eng::RectTransform::Of(*element).SetParent(container);
    } else {
        // A missing container is reported, yet the element is still listed and placed.
        ReportMissingContainer("the element stays where it is");
    }
    elementsList.emplace_back(element);
    // The whole layout is redone because one more element can turn the row into a carousel; the
    // position goes back to 0.
    PlaceCarouselElements();
}

// The container argument is ignored; the element goes to elementsContainer.
void CarouselDisplay::AddElement(eng::SceneObject* element, eng::SceneObject* /*container*/) { AddElement(element); }

// Without destruction, the elements are made transparent and the list is emptied, while the
// objects live on. With it, container children that are listed are destroyed and unlisted; other
// children, and listed elements outside the container, stay.
void CarouselDisplay::Clear(bool DestroyElements) {
    if (!DestroyElements) {
        for (const auto& element : elementsList) {
            if (!element) continue;
            if (auto* group = element->GetComponent<eng::CanvasGroup>()) group->alpha = 0.0f;
        }
        elementsList.clear();
        return;
    }
    eng::SceneObject* container = elementsContainer.Get();
    if (container == nullptr) {
        ReportMissingContainer("no element destroyed");
        return;
    }
    std::size_t index = 0;
    while (index < container->ChildCount()) {
        eng::SceneObject* child = container->GetChild(index);
        const auto last = std::find_if(elementsList.rbegin(), elementsList.rend(),
                                       [child](const eng::Ref<eng::SceneObject>& entry) { return entry == child; });
        if (last == elementsList.rend()) {
            ++index;
            continue;
        }
        // A reverse iterator's base lies one past the entry it refers to; stepping on first makes
        // the base point at the entry itself. For a match at index 2, last.base() is index 3 and
        // this is index 2.
        elementsList.erase(std::next(last).base());
        eng::Destroy(*child);
        // The same index again: a destroyed child stays until the end of the
        // frame, and may be listed more than once.
    }
}

void CarouselDisplay::TurnAllCards() {
    eng::SceneObject* container = elementsContainer.Get();
    if (container == nullptr) {
        ReportMissingContainer("no card turned");
        return;
    }
    // A click's listeners may reorder or destroy cards; walk what was there.
    std::vector<eng::Ref<eng::SceneObject>> cards;
    // Held as Refs, so a card destroyed by an earlier card's listener is skipped below.
    for (eng::SceneObject* child : container->GetChildren()) cards.emplace_back(child);
    for (const auto& card : cards) {
        if (!card) continue;
        if (eng::Button* button = TurnButtonOf(*card)) button->onClick.Invoke();
    }
}

void CarouselDisplay::JumpToNextElement() {
    if (!isCarouselActive) {
        eng::Console::Info(INACTIVE_MESSAGE);
        return;
    }
    // Rounding lands on a whole element even in mid-scroll: 2.4 goes to 3. From the last of five,
    // 4 becomes 5, which wraps to 0.
    currentPosition = RoundHalfToEven(currentPosition + 1.0f);
    SetCarouselToValue(currentPosition);
}

void CarouselDisplay::JumpToPreviousElement() {
    if (!isCarouselActive) {
        eng::Console::Info(INACTIVE_MESSAGE);
        return;
    }
    // From the first of five, 0 becomes -1, which wraps to 4.
    currentPosition = RoundHalfToEven(currentPosition - 1.0f);
    SetCarouselToValue(currentPosition);
}

void CarouselDisplay::AddAllElementsFromContainer() {
    // Empties the list first, so that children already listed are not entered twice; without a
    // container the list therefore ends up empty.
    Clear(false);
    if (eng::SceneObject* container = elementsContainer.Get()) {
        for (eng::SceneObject* child : container->GetChildren()) {
            // Children without a canvas group are not treated as elements and stay where they are.
            if (child->GetComponent<eng::CanvasGroup>()) elementsList.emplace_back(child);
        }
    } else {
        ReportMissingContainer("no element taken");
    }
    PlaceCarouselElements();
}

// Removes the first matching entry; an element listed twice keeps its other entry.
bool CarouselDisplay::RemoveElement(eng::SceneObject* element, bool DestroyElement) {
    const auto found = std::find_if(elementsList.begin(), elementsList.end(),
                                    [element](const eng::Ref<eng::SceneObject>& entry) { return entry == element; });
    if (found == elementsList.end()) return false;
    return RemoveElement(static_cast<int>(found - elementsList.begin()), DestroyElement);
}

bool CarouselDisplay::RemoveElement(int elementIndex, bool DestroyElement) {
    if (elementIndex < 0 || elementIndex >= static_cast<int>(elementsList.size())) return false;
    // Read before the erase, which takes the entry away. The remaining elements are not laid out
    // again here; PlaceCarouselElements does that and decides anew whether the carousel is active.
    eng::SceneObject* element = elementsList[static_cast<std::size_t>(elementIndex)].Get();
    elementsList.erase(elementsList.begin() + elementIndex);
    if (DestroyElement && element) eng::Destroy(*element);
    return true;
}

// Wraps into the range from minValue up to but excluding maxValue: with 2 and 5, 7 gives 4 and 1
// gives 4. Equal bounds give minValue. The subtractions are done in 64 bits, as the distance
// between two ints may not fit in one.
int CarouselDisplay::RepeatInt(int value, int minValue, int maxValue) {
    const std::int64_t wrapped = ModuloWide(static_cast<std::int64_t>(value) - minValue,
                                            static_cast<std::int64_t>(maxValue) - minValue);
    return static_cast<int>(minValue + wrapped);
}

int CarouselDisplay::Modulo(int value, int modulo) { return static_cast<int>(ModuloWide(value, modulo)); }

void CarouselDisplay::ReportMissingContainer(const char* operation) const {
    eng::Console::Error("CarouselDisplay on '" + Object().GetFullPath() + "' has no elementsContainer: " + operation);
}

void CarouselDisplay::Register() {
    using eng::AnimationEventMethods;
    // The limits, the position and the active flag are absent because Init works them out when the
    // object is enabled.
    eng::ComponentRegistry::Register<CarouselDisplay>("CarouselDisplay")
        .Field("elementsContainer", &CarouselDisplay::elementsContainer)
        .Field("elementsList", &CarouselDisplay::elementsList)
        .Field("carouselAxis", &CarouselDisplay::carouselAxis)
        .Field("positionFunction", &CarouselDisplay::positionFunction)
        .Field("scale", &CarouselDisplay::scale)
        .Field("scaleFunction", &CarouselDisplay::scaleFunction)
        .Field("fadeOut", &CarouselDisplay::fadeOut)
        .Field("maxImagesDisplayed", &CarouselDisplay::maxImagesDisplayed)
        .Field("minImagesForCarousel", &CarouselDisplay::minImagesForCarousel)
        .Field("autoScale", &CarouselDisplay::autoScale)
        .Field("mouseDeadZone", &CarouselDisplay::mouseDeadZone)
        .Field("mouseConstraint", &CarouselDisplay::mouseConstraint)
        .Field("scrollingSpeed", &CarouselDisplay::scrollingSpeed);
    AnimationEventMethods::Register("JumpToNextElement", &CarouselDisplay::JumpToNextElement);
    AnimationEventMethods::Register("JumpToPreviousElement", &CarouselDisplay::JumpToPreviousElement);
    AnimationEventMethods::Register("TurnAllCards", &CarouselDisplay::TurnAllCards);
}

}  // namespace Assets::Scripts::IntegrationHelpers
