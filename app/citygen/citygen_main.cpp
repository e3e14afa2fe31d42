// marevo-citygen: writes our own low-poly city (background building sets,
// ground tiles and landmarks) as glTF files under an assets folder.
//   marevo-citygen ASSETS_DIR
#include <cstdio>

#include "app/citygen/CityFiles.h"

int main(int argc, char** argv) {
    if (argc != 2 || std::string_view(argv[1]) == "--help") {
        std::puts(
            "usage: marevo-citygen ASSETS_DIR\nWrites the generated city's meshes and templates under ASSETS_DIR.");
        return argc == 2 ? 0 : 2;
    }
    const auto files = citygen::CityFiles();
    if (!files) {
        std::fprintf(stderr, "marevo-citygen: %s\n", files.error.c_str());
        return 1;
    }
    const eng::Status written = citygen::WriteCityFiles(argv[1], *files.value);
    if (!written) {
        std::fprintf(stderr, "marevo-citygen: %s\n", written.error.c_str());
        return 1;
    }
    std::printf("marevo-citygen: wrote %zu files under %s\n", files.value->size(), argv[1]);
    return 0;
}
