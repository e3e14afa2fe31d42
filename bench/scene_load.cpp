// Scene loading: parse and build a generated 5,000-object scene file, with
// the heap's peak growth and the number of allocations per load.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include <pugixml.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneSystem.h"

namespace {

// Counts heap use while a generated scene is loaded again and again. The replaced global operators
// and the pugixml hooks all go through one pair of functions that keeps the live bytes, their peak
// and the number of allocations. The benchmark notes these counters before each load and reports
// the differences. They are atomic because allocations may come from more than one thread.
std::atomic<long> liveBytes{0};
std::atomic<long> peakBytes{0};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) {
    // malloc(0) may return null, which the next line would take for a failure.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) throw std::bad_alloc();
    // The usable size is what the allocator really gave, and Release can ask for the same figure
    // later, so additions and subtractions balance.
    const long now = liveBytes += static_cast<long>(malloc_usable_size(memory));
    ++allocations;
    long peak = peakBytes.load();
    // A failed exchange reloads peak. With now = 120 and peak = 100, another thread storing 130
    // first makes the exchange fail, peak becomes 130 and the loop ends.
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
    return memory;
}

void Release(void* memory) {
    if (memory == nullptr) return;
    // The size must be read before free, as the block cannot be queried afterwards.
    liveBytes -= static_cast<long>(malloc_usable_size(memory));
    std::free(memory);
}

// pugixml allocates through its own hooks; count those too.
void* AllocateForXml(std::size_t size) {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        // pugixml expects a null pointer on failure, not an exception.
        return nullptr;
    }
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { Release(memory); }
void operator delete[](void* memory) noexcept { Release(memory); }
// The sized forms ignore their size argument: it is the requested size, while the usable size was
// added.
void operator delete(void* memory, std::size_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Release(memory); }

namespace {

struct Label : eng::Component {
    std::string text;
    float size = 0.0f;
    eng::Ref<eng::SceneObject> anchor;
};

// 50 panels of 99 children each (with a labelled component on every child
// that points back at its panel), under one canvas: 5,000 objects.
std::filesystem::path WriteScene(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "scenes");
    const std::filesystem::path file = root / "scenes" / "Generated.scene";
    std::ofstream out(file);
    out << "<scene>\n<object name=\"Canvas\">\n";
    for (int panel = 0; panel < 50; ++panel) {
        out << " <object name=\"Panel" << panel << "\">\n";
        for (int item = 0; item < 99; ++item) {
            out << "  <object name=\"Item" << item << "\"><component type=\"Label\">"
                << "<field name=\"text\">Item " << item << "</field><field name=\"size\">12.5</field>"
                << "<field name=\"anchor\">Canvas/Panel" << panel << "</field></component></object>\n";
        }
        out << " </object>\n";
    }
    out << "</object>\n</scene>\n";
    // The stream's destructor flushes and closes the file on return, before anything loads it.
    return file;
}

void BM_LoadGeneratedScene(benchmark::State& state) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "marevo-bench-scene";
    WriteScene(root);
    // Both hooks change together and before any scene is parsed, so a block is released by the
    // partner of the function that allocated it.
    pugi::set_memory_management_functions(AllocateForXml, Release);
    eng::Runtime runtime(eng::Runtime::Settings{root});
    eng::ComponentRegistry::Register<Label>("Label")
        .Field("text", &Label::text)
        .Field("size", &Label::size)
        .Field("anchor", &Label::anchor);
    runtime.Scenes().objectsPerFrame = 1000000;

    // Overwritten in each iteration, so the counters describe the last load, not an average.
    long peakGrowth = 0;
    long allocationCount = 0;
    for (auto _ : state) {
        const long before = liveBytes.load();
        // Lowers the peak to the present level. Otherwise a higher peak from earlier work would
        // count as growth of this load.
        peakBytes = before;
        const long allocationsBefore = allocations.load();
        auto load = runtime.Scenes().LoadSceneAsync("Generated");
        while (!load->IsDone()) runtime.Tick(1.0f / 60.0f);
        if (!load->Succeeded()) state.SkipWithError("load failed");
        peakGrowth = peakBytes.load() - before;
        allocationCount = allocations.load() - allocationsBefore;

        // The unload stays out of the timing and follows the reading of the counters; the next
        // iteration loads the same scene name again.
        state.PauseTiming();
        auto unload = runtime.Scenes().UnloadSceneAsync("Generated");
        runtime.Tick(1.0f / 60.0f);
        state.ResumeTiming();
    }
    // One canvas, 50 panels and 50 x 99 items.
    state.counters["objects"] = 5001;
    state.counters["peak_heap_MiB"] = static_cast<double>(peakGrowth) / (1024.0 * 1024.0);
    state.counters["allocations"] = static_cast<double>(allocationCount);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadGeneratedScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
