/*
 * Looks up scene objects and switches canvas groups, and holds the non-template half of the tree
 * search. The header's templates walk the children and call back here for the activity test, the
 * filter report and the path used in error messages. No state is kept between calls, so each
 * lookup reads the scene tree as it stands.
 */
#include "core/utils/SceneObjectUtils.h"

#include "engine/scene/Find.h"
#include "engine/ui/CanvasGroup.h"

namespace jyr::utils {

eng::SceneObject* SceneObjectUtils::GetSceneObject(const std::string& sName, bool bRequired) {
    eng::SceneObject* found = eng::FindObject(sName);
    if (found == nullptr && bRequired) eng::Console::Error("Missing GameObject (" + sName + ")");
    return found;
}

eng::SceneObject* SceneObjectUtils::GetSceneObjectInChildrenRecursivly(eng::SceneObject* parent,
                                                                      const std::string& name, bool bRequired) {
    // With SceneObject as the type, each child is its own candidate, so the name alone decides; an
    // empty name would match the first direct child. The called template reports a missing object.
    return GetComponentInChildren<eng::SceneObject>(parent, name, true, bRequired, false, 0, 0);
}

// A null object must give an empty path, because the search templates pass their parent here for
// the error message even when it is null.
std::string SceneObjectUtils::GetFullPath(const eng::SceneObject* obj) { return obj ? obj->GetFullPath() : ""; }

void SceneObjectUtils::showCanvasGroup(eng::CanvasGroup& group, bool show) {
    group.alpha = show ? 1.0f : 0.0f;
    // Alpha only changes what is seen, so both input flags have to follow it, or a hidden group
    // would still take touches.
    group.interactable = show;
    group.blocksRaycasts = show;
}

eng::CanvasGroup& SceneObjectUtils::getOrCreateCanvasGroup(eng::SceneObject& go) {
    // An existing group comes back untouched, so one hidden earlier by showCanvasGroup stays
    // hidden.
    if (eng::CanvasGroup* existing = go.GetComponent<eng::CanvasGroup>()) return *existing;
    eng::CanvasGroup& created = go.AddComponent<eng::CanvasGroup>();
    created.interactable = true;
    created.blocksRaycasts = true;
    return created;
}

// The search calls this twice per child, once for each kind of activity. A rejected child does not
// end a recursive search: its subtree is still visited.
bool SceneObjectUtils::PassesFilter(int filter, bool active) {
    switch (filter) {
        case 0:
            return true;
        case 1:
            return active;
        case 2:
            return !active;
        default:
            return false;
    }
}

void SceneObjectUtils::ReportImpossibleFilters(bool bRequired, int iIsActiveSelf, int iIsActiveInHierachy) {
    // NOTE: the message calls both pairs impossible, yet an object that is
    // active itself can lie under an inactive ancestor; the search still runs.
    const bool impossible =
        (iIsActiveSelf == 1 && iIsActiveInHierachy == 2) || (iIsActiveSelf == 2 && iIsActiveInHierachy == 1);
    // Only required searches report the pair; the result of the search does not depend on this
    // check.
    if (bRequired && impossible) {
        JLog::Error("GetComponentInChildren - Parameters is in an impossible condtion : iIsActiveSelf : " +
                        std::to_string(iIsActiveSelf) + ", iIsActiveInHierachy : " + std::to_string(iIsActiveInHierachy),
                    0);
    }
}

}  // namespace jyr::utils
