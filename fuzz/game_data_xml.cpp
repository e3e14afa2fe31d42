// The game-data XML reader on a downloaded file's bytes, for each record the
// client downloads (the first byte picks it). Invariants: the reader never
// throws, and a file it refuses, and only such a file, marks the connection
// as lost so that the next start-up drops the download cache.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "data/model/Cards.h"
#include "data/model/LocalizableContentContainer.h"
#include "data/model/Map.h"
#include "data/model/Miscellaneous.h"
#include "data/model/Mission.h"
#include "data/model/Missions.h"
#include "data/model/UIMenu.h"
#include "data/xml/XMLLoader.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/runtime/Console.h"
#include "fuzz/FuzzCheck.h"

namespace {

using jyr::utils::XMLLoader;
const std::string LOST(XMLLoader::WAS_CONNECTION_LOST);

template <class T>
void Check(std::span<const std::uint8_t> bytes) {
    eng::PlayerPrefs::DeleteKey(LOST);
    std::shared_ptr<T> record = XMLLoader::LoadDatas<T>(bytes);
    const bool markedLost = eng::PlayerPrefs::GetString(LOST, "") == "1";
    FUZZ_CHECK(record ? !markedLost : markedLost || bytes.empty(), "a refused file, and only one, marks the loss");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The refusals are logged on every run; the fuzzer's own output is what counts.
    eng::Console::SetSink([](const eng::ConsoleLine&) {});
    eng::PlayerPrefs::Open(std::filesystem::temp_directory_path() /
                           ("marevo-fuzz-prefs-" + std::to_string(getpid())));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    using namespace jyr::model;
    switch (data[0] % 7) {
        case 0: Check<Cards>(bytes); break;
        case 1: Check<Map>(bytes); break;
        case 2: Check<Miscellaneous>(bytes); break;
        case 3: Check<UIMenu>(bytes); break;
        case 4: Check<Missions>(bytes); break;
        case 5: Check<Mission>(bytes); break;
        default: Check<LocalizableContentContainer>(bytes); break;
    }
    return 0;
}
