/*
 * Keeps a process-wide list of enabled canvases, fits root canvases to the screen and works out
 * the order canvases are drawn in. OnEnable adds a canvas to the list and OnDisable takes it out;
 * RootCanvasesInDrawOrder filters and sorts that list. The fitting is done by UpdateCanvas, which
 * runs on enable, in LateUpdate and from ForceUpdateCanvases, and ends by rebuilding the layout
 * below the canvas.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Console.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace eng {

namespace {

std::vector<Ref<Canvas>>& EnabledCanvases() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

// Counts from 1 and gives no number twice, so two enabled canvases never tie in the draw order.
unsigned long long NextEnableOrder() {
    static unsigned long long next = 0;
    return ++next;
}

}  // namespace

void Canvas::SetScaleFactor(float value) {
    // Written as a negation so that NaN is refused too; UpdateCanvas divides by this value.
    if (!(value > 0.0f)) {
        Console::Error("Canvas '" + Object().GetFullPath() + "': scale factor must be above 0, not " +
                       std::to_string(value));
        return;
    }
    scaleFactor = value;
}

bool Canvas::IsRootCanvas() const {
    SceneObject* parent = Object().Parent();
    // The search starts at the parent, or the canvas could find itself.
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

void Canvas::Awake() { RectTransform::Of(Object()); }

void Canvas::OnEnable() {
    // Enabling again takes a new number, which moves the canvas above others of equal
    // sortingOrder.
    enableOrder = NextEnableOrder();
    auto& canvases = EnabledCanvases();
    std::erase_if(canvases, [](const Ref<Canvas>& c) { return !c; });
    canvases.emplace_back(this);
    UpdateCanvas();
}

void Canvas::OnDisable() {
    std::erase_if(EnabledCanvases(), [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

void Canvas::LateUpdate() {
    if (IsRootCanvas()) UpdateCanvas();
}

void Canvas::UpdateCanvas() {
    if (!IsRootCanvas()) return;
    // A canvas in the world keeps the rectangle it was given.
    if (IsWorldSpace()) {
        layoutParts.RebuildLayout(Object());
        return;
    }
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled()) {
        // Must come before the size below, which is divided by the new factor.
        SetScaleFactor(scaler->ComputeScaleFactor(UiScreen::Size()));
    }
    const glm::vec2 screen = UiScreen::Size();
    RectTransform& rt = RectTransform::Of(Object());
    rt.anchorMin = rt.anchorMax = glm::vec2(0.0f);
    rt.pivot = glm::vec2(0.5f);
    // A 1920x1080 screen at factor 2 gives a size of 960x540; scaled by 2 around its centre at
    // (960, 540), it covers the screen exactly.
    rt.sizeDelta = screen / scaleFactor;
    rt.anchoredPosition = screen * 0.5f;
    rt.localScale = glm::vec3(scaleFactor);
    rt.z = 0.0f;
    layoutParts.RebuildLayout(Object());
}

void Canvas::ForceUpdateCanvases() {
    // The list also holds nested canvases that sort on their own; UpdateCanvas returns at once for
    // those.
    for (Canvas* canvas : RootCanvasesInDrawOrder()) canvas->UpdateCanvas();
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& ref : EnabledCanvases()) {
        Canvas* canvas = ref.Get();
        if (canvas && canvas->IsActiveAndEnabled() && (canvas->IsRootCanvas() || canvas->overrideSorting)) {
            roots.push_back(canvas);
        }
    }
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->enableOrder < b->enableOrder;
    });
    return roots;
}

// Asked of every object a tree walk passes, so the canvas is found by its
// cached kind rather than a dynamic cast per component.
bool Canvas::SortsOnItsOwn(const SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = *object.GetComponentAt(i);
        if (KindOf(component) != UiKind::Canvas) continue;
        const auto& canvas = static_cast<const Canvas&>(component);
        // The first canvas on the object decides; a root canvas gives false even with
        // overrideSorting set.
        return canvas.overrideSorting && canvas.IsActiveAndEnabled() && !canvas.IsRootCanvas();
    }
    return false;
}

void Canvas::Register() {
    ComponentRegistry::Register<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("worldCamera", &Canvas::worldCamera);
}

}  // namespace eng
