#include "engine/runtime/Runtime.h"


#include "engine/object/Component.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Verify.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneSystem.h"

namespace eng {

namespace {
Runtime*& CurrentSlot() {
    static Runtime* current = nullptr;
    return current;
}
// Fixed steps are compared against a running sum of frame times.
constexpr double FIXED_STEP_TOLERANCE = 1e-7;
}  // namespace

Runtime::Runtime() : Runtime(Settings{}) {}

Runtime::Runtime(Settings settings)
    : random(std::make_unique<SystemRandomSource>()), wallClock(std::make_unique<SystemWallClock>()) {
    static std::uint64_t lastId = 0;
    id = ++lastId;
    previous = CurrentSlot();
    CurrentSlot() = this;
    routines.clock = &time;
    resources = std::make_unique<Resources>(settings.assetsRoot);
    scenes = std::make_unique<SceneSystem>(*this);
}

Runtime::~Runtime() {
    // Objects go first, with their hooks, while the runtime they call into is
    // still whole; routines that survive them are then torn down.
    scenes->DestroyAllScenes();
    routines.Clear();
    destroyQueue.clear();
    scenes.reset();
    resources.reset();
    CurrentSlot() = previous;
}

Runtime& Runtime::Get() {
    ENG_VERIFY_MSG(CurrentSlot() != nullptr, "no eng::Runtime is running");
    return *CurrentSlot();
}

Runtime* Runtime::Current() { return CurrentSlot(); }

void Runtime::SetRandomSource(std::unique_ptr<RandomSource> source) {
    random = source ? std::move(source) : std::make_unique<SystemRandomSource>();
}

void Runtime::SetWallClock(std::unique_ptr<WallClock> clock) {
    wallClock = clock ? std::move(clock) : std::make_unique<SystemWallClock>();
}

void Runtime::RegisterComponent(Component& component) {
    component.updateSlot = updateList.size();
    updateList.push_back(&component);
    component.unstartedSlot = unstarted.size();
    unstarted.push_back(&component);
    for (std::size_t hook = 0; hook < FRAME_HOOK_COUNT; ++hook) {
        if ((component.frameHooks & FrameHookBit(static_cast<FrameHook>(hook))) == 0) continue;
        std::vector<Component*>& list = hookLists[hook].components;
        component.frameHookSlots[hook] = list.size();
        list.push_back(&component);
    }
}

void Runtime::UnregisterComponent(Component& component) {
    if (component.updateSlot < updateList.size() && updateList[component.updateSlot] == &component) {
        updateList[component.updateSlot] = nullptr;
        ++emptySlots;
    }
    if (component.unstartedSlot < unstarted.size() && unstarted[component.unstartedSlot] == &component) {
        unstarted[component.unstartedSlot] = nullptr;
        ++unstartedHoles;
    }
    for (std::size_t hook = 0; hook < FRAME_HOOK_COUNT; ++hook) {
        HookList& list = hookLists[hook];
        const std::size_t slot = component.frameHookSlots[hook];
        if (slot < list.components.size() && list.components[slot] == &component) {
            list.components[slot] = nullptr;
            ++list.emptySlots;
        }
    }
}

std::size_t Runtime::LiveComponentCount() const { return updateList.size() - emptySlots; }

void Runtime::QueueDestroy(SceneObject& object) {
    if (object.destroyPending || object.destroying) return;
    object.destroyPending = true;
    destroyQueue.push_back({Ref<SceneObject>(object), {}});
}

void Runtime::QueueDestroy(Component& component) {
    if (component.destroyPending || component.destroying) return;
    component.destroyPending = true;
    destroyQueue.push_back({{}, Ref<Component>(component)});
}

void Runtime::RunStarts() {
    // Only components that existed when the frame began: one added during the
    // frame (even by another component's Start) starts on the next frame, so
    // its per-frame calls begin on the frame after its creation.
    // Without a start due, the list is only tidied once holes pile up.
    if (!startsDue && unstartedHoles * 4 < unstarted.size()) return;
    // One that becomes live during the pass sets it again for the next frame.
    startsDue = false;
    // The list is read by index: a Start may add to it or empty a slot.
    const std::size_t count = unstarted.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = unstarted[i];
        if (component != nullptr && component->live && !component->started) {
            component->started = true;
            component->Start();
        }
    }
    // Those still waiting (disabled, inactive, or added meanwhile) keep their order.
    std::size_t kept = 0;
    for (Component* component : unstarted) {
        if (component == nullptr || component->started) continue;
        component->unstartedSlot = kept;
        unstarted[kept++] = component;
    }
    unstarted.resize(kept);
    unstartedHoles = 0;
}

template <class Call>
void Runtime::ForEachStarted(FrameHook hook, Call call) {
    // Components added during the pass wait for the next frame. The list is
    // read by index: a call may add to it (never move what is in it) or empty
    // a slot, and compaction waits for the end of the frame.
    const std::vector<Component*>& list = hookLists[static_cast<std::size_t>(hook)].components;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (component != nullptr && component->live && component->started) call(*component);
    }
}

void Runtime::RunFixedSteps() {
    const double step = time.fixedDeltaTime;
    if (step <= 0.0) return;
    while (time.fixedTime + step <= time.time + FIXED_STEP_TOLERANCE) {
        time.fixedTime += step;
        ForEachStarted(FrameHook::FixedUpdate, [](Component& component) { component.FixedUpdate(); });
        routines.ResumeFixedStep();
    }
}

void Runtime::Tick(float dt) {
    ENG_VERIFY_MSG(!inTick, "Tick called from inside a frame");
    inTick = true;
    if (!(dt >= 0.0f)) dt = 0.0f;
    ++time.frameCount;
    time.unscaledDeltaTime = dt;
    time.deltaTime = dt * (time.timeScale > 0.0f ? time.timeScale : 0.0f);
    time.unscaledTime += dt;
    time.time += time.deltaTime;

    RunStarts();
    RunFixedSteps();

    hooks.Run(FrameStage::Input);

    ForEachStarted(FrameHook::Update, [](Component& component) { component.Update(); });

    scenes->Advance();
    routines.ResumeFrameWaits(time);
    hooks.Run(FrameStage::Animation);

    ForEachStarted(FrameHook::LateUpdate, [](Component& component) { component.LateUpdate(); });
    ForEachStarted(FrameHook::OnGUI, [](Component& component) { component.OnGUI(); });
    hooks.Run(FrameStage::Render);
    routines.ResumeEndOfFrame();

    FlushDestroyQueue();
    CompactUpdateList();
    inTick = false;
}

void Runtime::FlushDestroyQueue() {
    // A destroy hook may queue more; they go in the same flush.
    for (std::size_t i = 0; i < destroyQueue.size(); ++i) {
        PendingDestroy pending = destroyQueue[i];
        if (SceneObject* object = pending.object.Get()) {
            Lifecycle::DestroyNow(*object);
        } else if (Component* component = pending.component.Get()) {
            Lifecycle::DestroyNow(*component);
        }
    }
    destroyQueue.clear();
}

void Runtime::CompactUpdateList() {
    if (emptySlots != 0 && emptySlots * 4 >= updateList.size()) {
        std::size_t kept = 0;
        for (Component* component : updateList) {
            if (component == nullptr) continue;
            component->updateSlot = kept;
            updateList[kept++] = component;
        }
        updateList.resize(kept);
        emptySlots = 0;
    }
    for (std::size_t hook = 0; hook < FRAME_HOOK_COUNT; ++hook) {
        HookList& list = hookLists[hook];
        if (list.emptySlots == 0 || list.emptySlots * 4 < list.components.size()) continue;
        std::size_t kept = 0;
        for (Component* component : list.components) {
            if (component == nullptr) continue;
            component->frameHookSlots[hook] = kept;
            list.components[kept++] = component;
        }
        list.components.resize(kept);
        list.emptySlots = 0;
    }
}

void Runtime::NotifyApplicationFocus(bool hasFocus) {
    const std::size_t count = updateList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = updateList[i];
        if (component != nullptr && component->live) component->OnApplicationFocus(hasFocus);
    }
}

void Runtime::NotifyApplicationQuit() {
    const std::size_t count = updateList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = updateList[i];
        if (component != nullptr && component->live) component->OnApplicationQuit();
    }
}

}  // namespace eng
