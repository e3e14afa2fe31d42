#include "core/views/PageIndicatorBuilder.h"

#include <string>

#include "core/log/JLog.h"
#include "core/utils/UIConsts.h"
#include "engine/object/Component.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Toggle.h"

namespace jyr::views {

namespace {
eng::Routine ClickAtEndOfFrame(eng::Ref<eng::Toggle> indicator) {
    co_await eng::WaitForEndOfFrame();
    eng::Toggle* toggle = indicator.Get();
    // NOTE: the indicators of an earlier rebuild of this frame still stand until
    // the frame ends; the rebuild that replaced them clicks its own.
    if (toggle == nullptr || toggle->Object().IsDestroyPending()) co_return;
    eng::PointerEventData click;
    eng::ExecuteEvents::Execute(&toggle->Object(), click, &eng::IPointerClickHandler::OnPointerClick);
}
}  // namespace

std::vector<eng::Ref<eng::Toggle>> RebuildPageIndicators(eng::Component& view, eng::SceneObject* container,
                                                         int pageCount, eng::ToggleGroup* group,
                                                         const std::function<void(int page, bool isOn)>& onChanged) {
    std::vector<eng::Ref<eng::Toggle>> made;
    if (container == nullptr) return made;
    // NOTE: the old indicators leave their group and go quiet at once: they are
    // only destroyed at the end of the frame, and until then the group would
    // switch them off, and they would report, when the new page's one comes on.
    for (eng::SceneObject* old : container->GetChildren()) {
        if (eng::Toggle* toggle = old->GetComponent<eng::Toggle>()) {
            toggle->onValueChanged.RemoveAllListeners();
            toggle->SetGroup(nullptr);
        }
        eng::Destroy(*old);
    }
    for (int page = 0; page < pageCount; ++page) {
        eng::SceneObject* indicator = eng::Instantiate(utils::UIConsts::PAGE_INDICATOR_TEMPLATE, container);
        eng::Toggle* toggle = indicator != nullptr ? indicator->GetComponent<eng::Toggle>() : nullptr;
        if (toggle == nullptr) {
            utils::JLog::Error(view,
                               "the page indicator " + utils::UIConsts::PAGE_INDICATOR_TEMPLATE + " could not be made");
            break;
        }
        indicator->SetName(std::to_string(page));
        // NOTE: off before it joins: one joining while on would switch the
        // others off, and a group that forbids switching off would keep it on.
        toggle->SetIsOnWithoutNotify(false);
        toggle->SetGroup(group);
        toggle->onValueChanged.Add(eng::HandlerKey::Explicit(&view), view,
                                   [onChanged, page](bool isOn) { onChanged(page, isOn); });
        made.emplace_back(toggle);
    }
    return made;
}

void SelectPageIndicatorAtEndOfFrame(eng::Component& view, const std::vector<eng::Ref<eng::Toggle>>& indicators,
                                     int page) {
    if (page < 0 || page >= static_cast<int>(indicators.size())) return;
    (void)view.StartCoroutine(ClickAtEndOfFrame(indicators[static_cast<std::size_t>(page)]));
}

}  // namespace jyr::views
