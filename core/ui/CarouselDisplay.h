#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/ui/CarouselEasing.h"
#include "core/ui/CarouselScrolling.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace Assets::Scripts::IntegrationHelpers {

// Lays the elements of a container out on a looping carousel along one axis
// of its own rectangle: the element at the current position in the middle,
// the others eased towards both ends in position, scale and transparency, and
// those beyond the visible count faded out at the ends. One finger held to a
// side of the centre scrolls it, faster the farther out; otherwise it glides
// back to the nearest element. With fewer than `minImagesForCarousel`
// elements it is a static row.
//
// It never creates elements: it parents, places, hides or destroys those it
// is given. Each element carries a canvas group (its transparency) and, for
// `TurnAllCards`, a descendant button named "ReturnCard_Button".
class CarouselDisplay : public eng::Component {
public:
    using Axis = CarouselAxis;
    using EaseFunction = CarouselEaseFunction;
    using Constraint = CarouselConstraint;

    static constexpr float MIN_OFFSET = CarouselScrolling::MIN_OFFSET;

    // --- Settings (scene fields) --------------------------------------------
    eng::Ref<eng::SceneObject> elementsContainer;
    // The elements in display order.
    std::vector<eng::Ref<eng::SceneObject>> elementsList;
    Axis carouselAxis = Axis::Horizontal;
    EaseFunction positionFunction = EaseFunction::sine;
    // Scale at the ends (x) and in the middle (y).
    glm::vec2 scale{0.8f, 1.0f};
    EaseFunction scaleFunction = EaseFunction::inQuart;
    bool fadeOut = true;
    // An even count shows as the next odd one, so the middle element has as
    // many neighbours on each side.
    int maxImagesDisplayed = 5;
    int minImagesForCarousel = 3;
    // Shortens the span when there are fewer elements than can be displayed.
    bool autoScale = true;
    // Part of the half screen around the centre where a finger does not
    // scroll, within 0 to 1 (1 switches finger scrolling off). Write it with
    // SetMouseDeadZone, which keeps it there; a scene's value is kept there
    // when the component wakes.
    float mouseDeadZone = 0.2f;
    Constraint mouseConstraint = Constraint::vertical;
    // Positions per second at full deflection.
    float scrollingSpeed = 2.5f;

    // --- State ----------------------------------------------------------------
    // In element units: element i is in the middle at position i. Placing
    // keeps it in [0, count); writing it places nothing.
    float currentPosition = 0.0f;
    // The last frame's speed, before `scrollingSpeed`.
    float currentSpeed = 0.0f;
    // The middle of the own rectangle and the two ends of the span, in world space.
    glm::vec3 centerPosition{0.0f};
    glm::vec3 inferiorLimit{0.0f};
    glm::vec3 superiorLimit{0.0f};
    bool isCarouselActive = true;

    void SetMouseDeadZone(float value);

    // --- Operations -------------------------------------------------------------
    // Takes the own rectangle, computes the span, goes back to position 0 and
    // decides whether the carousel is active. Runs on every enabling.
    void Init();
    // Parents the element to the container, appends it and lays everything out
    // again from position 0.
    virtual void AddElement(eng::SceneObject* element);
    // The container given is ignored: elements always go to `elementsContainer`.
    void AddElement(eng::SceneObject* element, eng::SceneObject* container);
    // With DestroyElements, the container's children that are elements leave
    // the list and are destroyed (other children stay); without, every element
    // is made transparent and the list emptied, the objects staying.
    virtual void Clear(bool DestroyElements);
    // Clicks the "ReturnCard_Button" of every child of the container, turned
    // over already or not.
    virtual void TurnAllCards();
    void SetCarouselToValue(float value);
    // One element on, or back, rounded to the nearest element.
    void JumpToNextElement();
    void JumpToPreviousElement();
    // Starts the list again from the container's children that carry a canvas group.
    void AddAllElementsFromContainer();
    // Neither form lays the elements out again.
    bool RemoveElement(eng::SceneObject* element, bool DestroyElement);
    bool RemoveElement(int elementIndex, bool DestroyElement);

    // minValue + Modulo(value - minValue, maxValue - minValue).
    static int RepeatInt(int value, int minValue, int maxValue);
    // A non-negative remainder for a positive modulo, negative values included;
    // a modulo of 0 gives 0.
    static int Modulo(int value, int modulo);

    // --- Steps of the layout and of scrolling ----------------------------------
    // The finger's signed speed (positions per second before `scrollingSpeed`):
    // 0 unless exactly one finger is down and the dead zone is below 1.
    float CalculateTouchDelta() const;
    // The same from the mouse pointer, with no button test.
    float CalculateMouseDelta() const;
    glm::vec3 ApplyMouseConstraints(glm::vec3 screenPoint) const;
    float SetSpeedToGoToClosestElement() const;
    void CalculateCarouselLimits();
    void PlaceElement(eng::SceneObject& element, float percent);
    static float ApplyFunction(float value, EaseFunction function, bool mirror);
    // Puts the element at the rounded position on top of the others, its
    // neighbours under it, the farthest at the bottom.
    void PlaceChildrenInOrder();
    void PlaceCarouselElements();

    // Registers the component, its settings and the methods animation events may call.
    static void Register();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float DeltaAt(glm::vec3 screenPoint) const;
    void ReportMissingContainer(const char* operation) const;

    eng::Ref<eng::RectTransform> rectTransform;
};

}  // namespace Assets::Scripts::IntegrationHelpers
