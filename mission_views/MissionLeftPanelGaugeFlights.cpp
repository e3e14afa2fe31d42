// The particle flights of the mission panel: a card's satisfaction gain or
// loss flies to the gauge, its budget change to the budget counter.
#include <algorithm>
#include <cstdlib>

#include "core/input/InteractionTouch.h"
#include "core/log/JLog.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/utils/UIConsts.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mission_screens/ParticlePathAnimation.h"
#include "mission_views/MissionLeftPanelView.h"

namespace jyr::views {

namespace {

// Prepares the particle flights once the scene is bound, then launches them with a colour, a
// particle count and, for those leaving a card, departure points taken from that card. A flight is
// started through its animator and reports its start, first arrival and end through events wired
// to the panel. When a flight cannot run or would carry no particle, the launch calls the same
// handlers itself, so whoever waits for the end still gets it. An overlay shown during
// satisfaction flights takes a touch that stops them all.
constexpr int MAX_SATISFACTION_PARTICLES = 50;

// The card's two departure points of a flight, or false when either is missing.
bool FindCardPoints(eng::SceneObject& card, const std::string& prefix, eng::SceneObject*& first,
                    eng::SceneObject*& second) {
    // The points are found by name, the prefix followed by 0 and 1. Both outputs are written even
    // when the result is false, so either may then be null.
    first = utils::SceneObjectUtils::GetSceneObjectInChildrenRecursivly(&card, prefix + "0", false);
    second = utils::SceneObjectUtils::GetSceneObjectInChildrenRecursivly(&card, prefix + "1", false);
    return first != nullptr && second != nullptr;
}

// Replaces only the first two points of the path: of five points, the last three keep leading to
// the panel. Each launch overwrites the points of the previous card.
void SetDeparture(ParticlePathAnimation& flight, eng::SceneObject* first, eng::SceneObject* second) {
    if (flight.PathPoints.empty()) return;
    flight.PathPoints[0] = first;
    // A path with a single point takes the first departure point only.
    if (flight.PathPoints.size() > 1) flight.PathPoints[1] = second;
}

void Fly(ParticlePathAnimation& flight) {
    if (eng::Animator* animator = flight.Object().GetComponent<eng::Animator>()) animator->SetTrigger("GO");
}

}  // namespace

// Can run again on the same panel: the template, the particle holder and the path are filled in
// only when missing, and each handler is removed before it is added.
void MissionLeftPanelView::BindFlights() {
    const auto wire = [this](ParticlePathAnimation* flight, const std::string& particle) {
        if (flight == nullptr) return;
        // The bursts copy one particle made from the template, kept under a hidden holder of the flight.
        if (!flight->ParticleTemplate) {
            eng::SceneObject& holder = flight->Object().CreateChild("ParticleTemplate_Holder");
            // The inactive holder keeps the template itself from being drawn.
            holder.SetActive(false);
            if (eng::SceneObject* made = eng::Instantiate(particle, &holder)) {
                flight->ParticleTemplate = eng::Ref<eng::SceneObject>(made);
            } else {
                utils::JLog::Error(*this, "The particle template " + particle + " cannot be built");
            }
        }
        // The particles fly under a holder of their own: a stop destroys every child of that parent,
        // and the flight's own children (its path, the template's holder) must outlive it.
        if (!flight->ParticlesParent) {
            eng::SceneObject& particles = flight->Object().CreateChild("Particles");
            auto& frame = particles.AddComponent<eng::RectTransform>();
            // Anchors from corner to corner with no extra size make the holder cover the flight's
            // own rectangle.
            frame.anchorMin = glm::vec2(0.0f);
            frame.anchorMax = glm::vec2(1.0f);
            frame.sizeDelta = glm::vec2(0.0f);
            flight->ParticlesParent = eng::Ref<eng::SceneObject>(&particles);
        }
        // The path comes with the scene: the children of the flight's "Path", in order.
        if (eng::SceneObject* path = flight->Object().FindChild("Path"); path != nullptr && flight->PathPoints.empty()) {
            for (eng::SceneObject* point : path->GetChildren()) flight->PathPoints.emplace_back(point);
        }
        // Removing first keeps a second binding from registering the handler twice, which would
        // report each flight event twice.
        flight->OnStartAnimation.Remove(this, &MissionLeftPanelView::StartParticleAnimation);
        flight->OnStartAnimation.Add(this, &MissionLeftPanelView::StartParticleAnimation);
        flight->OnFirstDestroy.Remove(this, &MissionLeftPanelView::FirstDestroyAnimation);
        flight->OnFirstDestroy.Add(this, &MissionLeftPanelView::FirstDestroyAnimation);
        flight->OnEndAnimation.Remove(this, &MissionLeftPanelView::EndParticleAnimation);
        flight->OnEndAnimation.Add(this, &MissionLeftPanelView::EndParticleAnimation);
    };
    wire(satisfactionFeedbackGoodPathAnimations.Get(), PETAL_PARTICLE);
    wire(satisfactionFeedbackBadPathAnimations.Get(), PETAL_PARTICLE);
    wire(budgetFeedbackDiamondPathAnimations.Get(), DIAMOND_PARTICLE);

    eng::SceneObject* overlay = cardsOverlayGO.Get();
    // Without an overlay the flights are still wired; only the interruption by touch is left out.
    if (overlay == nullptr) return;
    auto* touch = overlay->GetComponent<utils::InteractionTouch>();
    if (touch == nullptr) touch = &overlay->AddComponent<utils::InteractionTouch>();
    touch->OnTouch.Remove(this, &MissionLeftPanelView::InterruptParticlesAnimations);
    touch->OnTouch.Add(this, &MissionLeftPanelView::InterruptParticlesAnimations);
}

// The overlay is hidden before the event is raised: a listener may launch the next flight at once,
// and hiding it afterwards would undo the overlay that launch had shown.
void MissionLeftPanelView::EndParticleAnimation() {
    if (eng::SceneObject* overlay = cardsOverlayGO.Get()) overlay->SetActive(false);
    OnEndAnimation.Invoke();
}

// Stands in for a flight that does not take place, calling the handlers in the order start, first
// arrival, end. All of it happens inside the launch call, so listeners run before the launch
// returns.
void MissionLeftPanelView::ReportFlightAtOnce() {
    StartParticleAnimation();
    FirstDestroyAnimation();
    EndParticleAnimation();
}

void MissionLeftPanelView::LaunchSatisfactionFeedbackGood(eng::SceneObject* cardObject, int satisfactionPoint,
                                                          int coefficientForParticle) {
    if (cardObject == nullptr) return;
    // Shown before the checks below; their early exits hide it again through EndParticleAnimation.
    if (eng::SceneObject* overlay = cardsOverlayGO.Get()) overlay->SetActive(true);
    eng::SceneObject* first = nullptr;
    eng::SceneObject* second = nullptr;
    ParticlePathAnimation* flight = satisfactionFeedbackGoodPathAnimations.Get();
    if (!FindCardPoints(*cardObject, "FeedbackGoodPoint", first, second)) {
        utils::JLog::Error(*this, "LaunchFeedbackGood - card " + cardObject->Name() + " doesn't have a particle emitter");
        // The evaluation waits on the flight's end: report it rather than stall.
        ReportFlightAtOnce();
        return;
    }
    if (flight == nullptr) {
        ReportFlightAtOnce();
        return;
    }
    // A gain flies in the happy colour whatever the gauge's mood; the channels are scaled from
    // 0-255 to 0-1.
    flight->ParticleColor = {utils::UIConsts::GAUGE_HAPPY_COLOR.r / 255.0f, utils::UIConsts::GAUGE_HAPPY_COLOR.g / 255.0f,
                             utils::UIConsts::GAUGE_HAPPY_COLOR.b / 255.0f, utils::UIConsts::GAUGE_HAPPY_COLOR.a / 255.0f};
    // The cap applies before the division by 3: 12 points with a coefficient of 2 give 24 / 3 = 8
    // particles, and 100 points give 50 / 3 = 16, the most a flight carries.
    flight->ParticlesNumber = std::min(satisfactionPoint * coefficientForParticle, MAX_SATISFACTION_PARTICLES) / 3;
    // The integer division turns products below 3 into no particle, and negative points end here
    // too.
    if (flight->ParticlesNumber <= 0) {
        ReportFlightAtOnce();
        return;
    }
    SetDeparture(*flight, first, second);
    Fly(*flight);
}

// Takes no card: a loss leaves from the points its path already has. The points may be negative,
// as their absolute value is used: -20 with a coefficient of 1 gives 20 / 3 = 6 particles.
void MissionLeftPanelView::LaunchSatisfactionFeedbackBad(int satisfactionPoint, int coefficientForParticle) {
    ParticlePathAnimation* flight = satisfactionFeedbackBadPathAnimations.Get();
    if (flight == nullptr) {
        ReportFlightAtOnce();
        return;
    }
    if (eng::SceneObject* overlay = cardsOverlayGO.Get()) overlay->SetActive(true);
    // The particles take the colour the gauge shows at launch; without a fill image they keep the
    // one set by the last mood redraw.
    if (eng::Image* fill = satisfactionColorImage.Get()) flight->ParticleColor = fill->color;
    flight->ParticlesNumber =
        std::min(coefficientForParticle * std::abs(satisfactionPoint), MAX_SATISFACTION_PARTICLES) / 3;
    if (flight->ParticlesNumber <= 0) {
        ReportFlightAtOnce();
        return;
    }
    Fly(*flight);
}

void MissionLeftPanelView::LaunchFeedbackDiamond(eng::SceneObject* cardObject, int budget) {
    if (cardObject == nullptr) return;
    eng::SceneObject* first = nullptr;
    eng::SceneObject* second = nullptr;
    if (!FindCardPoints(*cardObject, "FeedbackDiamondPoint", first, second)) {
        utils::JLog::Error(*this,
                           "LaunchFeedbackDiamond - card " + cardObject->Name() + " doesn't have a particle emitter");
        ReportFlightAtOnce();
        return;
    }
    ParticlePathAnimation* flight = budgetFeedbackDiamondPathAnimations.Get();
    if (flight == nullptr) {
        ReportFlightAtOnce();
        return;
    }
    // One particle for each unit of budget, without the cap or the division of the satisfaction
    // flights; a change of -7 sends 7.
    flight->ParticlesNumber = std::abs(budget);
    if (flight->ParticlesNumber == 0) {
        ReportFlightAtOnce();
        return;
    }
    // Done after the last early exit, so a launch that sends nothing leaves the path untouched.
    SetDeparture(*flight, first, second);
    Fly(*flight);
}

// Asks all three flights to stop without checking which one is running, as a touch on the overlay
// does not tell them apart.
void MissionLeftPanelView::InterruptParticlesAnimations() {
    for (const auto* flight : {&satisfactionFeedbackGoodPathAnimations, &satisfactionFeedbackBadPathAnimations,
                               &budgetFeedbackDiamondPathAnimations}) {
        if (ParticlePathAnimation* animation = flight->Get()) animation->StopParticleAnimation();
    }
}

}  // namespace jyr::views
