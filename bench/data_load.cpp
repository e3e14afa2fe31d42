// Loading the game data: the whole sample content through DataManager, and a
// generated catalogue of 10,000 cards through the XML reader, each beside a
// bare pugixml parse of the same bytes (the floor). Peak memory counts the
// heap bytes live at the high point of one load.

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "data/managers/DataManager.h"
#include "data/model/Cards.h"
#include "data/xml/XMLLoader.h"

namespace {

// Counting is switched on only for the one load that measures memory, so the
// timed loads pay no more than a plain allocation.
bool counting = false;
// Atomic, because operator new and delete may be called from more than one thread.
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

// Adds `delta` to the live total and raises the peak if the new total exceeds it. With 100 bytes
// live, a peak of 120 and a delta of 50, the total becomes 150 and so does the peak; a negative
// delta never raises it.
void Count(long long delta) {
    if (!counting) return;
    // fetch_add returns the value before the addition, so `delta` is added once more to get the
    // new total.
    long long now = liveBytes.fetch_add(delta) + delta;
    long long peak = peakBytes.load();
    // A failed exchange reloads `peak`, so the loop ends either when this total is stored or when
    // another thread has stored one at least as high.
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}

}  // namespace

// Each block remembers its size in front, and whether it was counted, so that
// freeing a block from before the measurement does not lower the count.
void* operator new(std::size_t size) {
    // The 16 extra bytes hold the header. A request for 100 bytes takes 116 from malloc and
    // returns the address 16 past its start, which keeps a 16-byte alignment of the block intact.
    void* block = std::malloc(size + 16);
    if (block == nullptr) throw std::bad_alloc();
    static_cast<std::size_t*>(block)[0] = size;
    static_cast<std::size_t*>(block)[1] = counting ? 1 : 0;
    // Only the requested size is counted, not the header, so the peak does not include this
    // bookkeeping.
    Count(static_cast<long long>(size));
    return static_cast<char*>(block) + 16;
}
// Steps back over the header to reach the address that malloc gave, since only that one may be
// passed to free. Null has no header and returns at once.
void operator delete(void* pointer) noexcept {
    if (pointer == nullptr) return;
    void* block = static_cast<char*>(pointer) - 16;
    if (static_cast<std::size_t*>(block)[1] != 0) Count(-static_cast<long long>(static_cast<std::size_t*>(block)[0]));
    std::free(block);
}
// The size passed in is not needed, as the header already records it. The standard array forms of
// new and delete forward to these operators, so arrays are counted too.
void operator delete(void* pointer, std::size_t) noexcept { operator delete(pointer); }

namespace {

// pugixml allocates through its own hooks: count its pages the same way.
void* PugiAllocate(std::size_t size) { return operator new(size); }
void PugiDeallocate(void* pointer) { operator delete(pointer); }
// The constant exists for its initialiser, which installs the hooks before main runs. They must be
// in place before pugixml allocates anything, because a block from its default allocator has no
// header for PugiDeallocate to read.
const bool pugiCounted = [] {
    pugi::set_memory_management_functions(PugiAllocate, PugiDeallocate);
    return true;
}();

}  // namespace

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the source directory from the environment, or else the current directory, so without the
// variable the bench has to be started from the source root.
std::filesystem::path ContentDir() {
    const char* source = std::getenv("MAREVO_SOURCE_DIR");
    return (source != nullptr ? std::filesystem::path(source) : std::filesystem::current_path()) / "content";
}

// A file that cannot be opened gives an empty vector and no error; the load that uses it then has
// to notice.
Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ContentFiles {
    std::vector<std::pair<std::string, Bytes>> files;  // name, bytes
    std::size_t total = 0;
};

// Reads the 20 sample files on the first call and keeps them for the life of the process, so later
// loads work from memory and measure no disk access.
const ContentFiles& English() {
    static ContentFiles content = [] {
        ContentFiles c;
        auto add = [&](const std::string& name, const std::filesystem::path& path) {
            c.files.emplace_back(name, ReadFile(path));
            c.total += c.files.back().second.size();
        };
        const auto dir = ContentDir();
        // The name stored with the bytes is the key that File looks up, here the file name without
        // its extension.
        for (const char* name : {"UIMenu", "Cards", "Map", "Misc", "Missions"}) add(name, dir / "Game" / (std::string(name) + ".xml"));
        for (const char* name : {"Loc_UIMenu", "Loc_UIGame", "Loc_Cards", "Loc_Map", "Loc_Misc"}) {
            // The entry "Loc_Cards", for example, is read from Game/English/Loc_Cards_English.xml.
            add(name, dir / "Game" / "English" / (std::string(name) + "_English.xml"));
        }
        // Each mission adds two entries: for i = 3, "Mission3" from Missions and "Loc_Mission3"
        // from Missions/English.
        for (int i = 1; i <= 5; ++i) {
            std::string id = "Mission" + std::to_string(i);
            add(id, dir / "Missions" / (id + ".xml"));
            add("Loc_" + id, dir / "Missions" / "English" / ("Loc_" + id + "_English.xml"));
        }
        return c;
    }();
    return content;
}

// An unknown name gives an empty vector. That one is static because the function returns a
// reference, which must stay valid after the call.
const Bytes& File(const std::string& name) {
    for (const auto& [fileName, bytes] : English().files) {
        if (fileName == name) return bytes;
    }
    static const Bytes none;
    return none;
}

// Builds a catalogue whose cards differ in id, point of view, cost and score and are otherwise
// alike. The content depends only on `count`, so each run parses the same bytes.
Bytes GeneratedCatalogue(int count) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Cards xmlns=\"urn:marevo:game-data\"><itemCards>\n";
    for (int i = 0; i < count; ++i) {
        std::string id = "ItemCard_Generated_" + std::to_string(i);
        // The remainders keep the values in range: cost runs from 1 to 6 and score from 20 to 79.
        // Card 65 gets cost 1 + 5 = 6 and score 20 + 5 = 25.
        text += "<ItemCard id=\"" + id + "\" cost=\"" + std::to_string(1 + i % 6) + "\" colorId=\"Blue\" score=\"" +
                std::to_string(20 + i % 60) +
                "\" locationId=\"Area_Harbour\" categoriesSatisfaction=\"4\" profilesSatisfaction=\"3\" "
                "lengthOfStaySatisfaction=\"2\" locationSatisfaction=\"3\" pointOfViewId=\"Pov_" +
                std::to_string(i) + "\">\n  <MediaText id=\"" + id +
                "_Media_Text_1\" />\n  <ReleaseDate>2019-03-01T00:00:00</ReleaseDate>\n  <state>Active</state>\n"
                "  <categoriesIds><string>Category_Culture</string><string>Category_Nature</string></categoriesIds>\n"
                "  <lengthOfStaysIds><string>LengthOfStay_Week</string></lengthOfStaysIds>\n"
                "  <profilesIds><string>Profil_Family</string><string>Profil_Couple</string></profilesIds>\n"
                "</ItemCard>\n";
    }
    text += "</itemCards></Cards>\n";
    return {text.begin(), text.end()};
}

// Generated on the first call and kept, so callers fetch it before they start counting or timing.
const Bytes& TenThousandCards() {
    static const Bytes bytes = GeneratedCatalogue(10'000);
    return bytes;
}

// Runs one load with counting on and reports the heap high point above the start.
template <class F>
void MeasurePeak(benchmark::State& state, F&& load) {
    // Both totals restart at zero, so the peak is relative to the start of this load. What `load`
    // frees before it returns lowers the live total but leaves the peak.
    liveBytes = 0;
    peakBytes = 0;
    counting = true;
    load();
    // Switched off before the counter is written, so the reporting is not counted.
    counting = false;
    state.counters["peak_MiB"] = static_cast<double>(peakBytes.load()) / (1024.0 * 1024.0);
}

void BM_SampleContent_DataManager(benchmark::State& state) {
    // Fetched before `load` is first run, so reading the files falls into neither the peak nor the
    // timing.
    const ContentFiles& content = English();
    auto load = [&] {
        // The manager is local to the load, so each iteration starts empty and its time includes
        // freeing the data.
        jyr::managers::DataManager data;
        // The chain stops at the first file that fails, and `ok` then stays false through the
        // missions below.
        bool ok = data.SetData_UIMenu(File("UIMenu")) && data.SetData_LocUIMenu(File("Loc_UIMenu")) &&
                  data.SetData_Cards(File("Cards")) && data.SetData_LocCards(File("Loc_Cards")) &&
                  data.SetData_Map(File("Map")) && data.SetData_LocMap(File("Loc_Map")) &&
                  data.SetData_Misc(File("Misc")) && data.SetData_LocMisc(File("Loc_Misc")) &&
                  data.SetData_LocUIGame(File("Loc_UIGame")) && data.SetData_Missions(File("Missions"));
        for (int i = 1; i <= 5; ++i) {
            std::string id = "Mission" + std::to_string(i);
            // AddMission stands on the left of &&, so each mission is still added after an earlier
            // failure.
            ok = data.AddMission(id, File(id), File("Loc_" + id)) && ok;
        }
        if (!ok) state.SkipWithError("the sample content did not load");
        benchmark::DoNotOptimize(data);
    };
    MeasurePeak(state, load);
    for (auto _ : state) load();
    // Bytes per load times iterations lets the library report a throughput that can be compared
    // with the bare parse.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.total));
}
BENCHMARK(BM_SampleContent_DataManager)->Unit(benchmark::kMicrosecond);

void BM_SampleContent_BareParse(benchmark::State& state) {
    const ContentFiles& content = English();
    auto load = [&] {
        // The documents stay alive together until the load ends, so the peak covers the trees of
        // all the files at once, not just the largest.
        std::vector<pugi::xml_document> documents(content.files.size());
        for (std::size_t i = 0; i < content.files.size(); ++i) {
            const Bytes& bytes = content.files[i].second;
            // load_buffer parses a private copy, so the shared bytes stay unchanged for the next
            // iteration.
            if (!documents[i].load_buffer(bytes.data(), bytes.size())) state.SkipWithError("parse failed");
        }
        benchmark::DoNotOptimize(documents);
    };
    MeasurePeak(state, load);
    for (auto _ : state) load();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.total));
}
BENCHMARK(BM_SampleContent_BareParse)->Unit(benchmark::kMicrosecond);

void BM_TenThousandCards_LoadDatas(benchmark::State& state) {
    const Bytes& bytes = TenThousandCards();
    auto load = [&] {
        std::shared_ptr<jyr::model::Cards> cards = jyr::utils::XMLLoader::LoadDatas<jyr::model::Cards>(bytes);
        // Checking the number of cards also catches a load that returned an object but read only
        // part of the catalogue.
        if (!cards || cards->itemCards->size() != 10'000) state.SkipWithError("the catalogue did not load");
        benchmark::DoNotOptimize(cards);
    };
    MeasurePeak(state, load);
    for (auto _ : state) load();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_TenThousandCards_LoadDatas)->Unit(benchmark::kMillisecond);

void BM_TenThousandCards_BareParse(benchmark::State& state) {
    const Bytes& bytes = TenThousandCards();
    auto load = [&] {
        pugi::xml_document document;
        if (!document.load_buffer(bytes.data(), bytes.size())) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(document);
    };
    MeasurePeak(state, load);
    for (auto _ : state) load();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_TenThousandCards_BareParse)->Unit(benchmark::kMillisecond);

// The same two loads without the time of freeing their result, which the game
// pays only when a later download replaces a file.
void BM_TenThousandCards_LoadDatas_KeepResult(benchmark::State& state) {
    const Bytes& bytes = TenThousandCards();
    for (auto _ : state) {
        std::shared_ptr<jyr::model::Cards> cards = jyr::utils::XMLLoader::LoadDatas<jyr::model::Cards>(bytes);
        state.PauseTiming();
        // Freed while the clock is stopped; at the end of the iteration the pointer is already
        // empty, so its destruction costs nothing in the timed part.
        cards.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TenThousandCards_LoadDatas_KeepResult)->Unit(benchmark::kMillisecond);

void BM_TenThousandCards_BareParse_KeepResult(benchmark::State& state) {
    const Bytes& bytes = TenThousandCards();
    for (auto _ : state) {
        // Held by pointer so that the document can be destroyed inside the pause instead of at the
        // end of the scope, where the clock runs again.
        auto document = std::make_unique<pugi::xml_document>();
        if (!document->load_buffer(bytes.data(), bytes.size())) state.SkipWithError("parse failed");
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TenThousandCards_BareParse_KeepResult)->Unit(benchmark::kMillisecond);

// One load into the fresh heap of a process, as at login: run each alone,
// e.g. --benchmark_filter=FirstLoad_LoadDatas, since any earlier benchmark
// leaves the heap full of freed blocks that the allocator must sort out.
void BM_TenThousandCards_FirstLoad_LoadDatas(benchmark::State& state) {
    const Bytes& bytes = TenThousandCards();
    // Declared outside the loop, so the catalogue is freed only after the timing has ended.
    std::shared_ptr<jyr::model::Cards> cards;
    for (auto _ : state) cards = jyr::utils::XMLLoader::LoadDatas<jyr::model::Cards>(bytes);
    if (!cards) state.SkipWithError("the catalogue did not load");
}
// The fixed single iteration stops the library from repeating the load, which would no longer meet
// a fresh heap.
BENCHMARK(BM_TenThousandCards_FirstLoad_LoadDatas)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TenThousandCards_FirstLoad_BareParse(benchmark::State& state) {
    const Bytes& bytes = TenThousandCards();
    // Outside the loop for the same reason as the cards above: freeing the tree is not timed.
    pugi::xml_document document;
    for (auto _ : state) {
        if (!document.load_buffer(bytes.data(), bytes.size())) state.SkipWithError("parse failed");
    }
}
BENCHMARK(BM_TenThousandCards_FirstLoad_BareParse)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
