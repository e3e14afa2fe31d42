/*
 * Reads font resources and finds the faces for a font name. Read turns the text file into a list
 * of face files and has FontFaces open them; FacesNamed goes through the runtime's resources and
 * remembers its answers, so repeated layouts do not reach the file system.
 */
#include "engine/ui/Font.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"

namespace eng {

Outcome<std::shared_ptr<Font>> Font::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    using Result = Outcome<std::shared_ptr<Font>>;
    if (!in) return Result::Failure("cannot open " + file.string());
    std::vector<std::filesystem::path> faceFiles;
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find gives npos and the whole line stays. A face path therefore cannot
        // contain '#'.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword)) continue;
        std::string rest;
        // Takes the rest of the line, so file names may hold spaces: "face My Font.ttf # main"
        // gives "My Font.ttf" once the end is trimmed.
        std::getline(words >> std::ws, rest);
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
        if (keyword != "face" || rest.empty()) {
            return Result::Failure(file.string() + ": expected 'face <file>', got '" + line + "'");
        }
        std::filesystem::path face(rest);
        faceFiles.push_back(face.is_absolute() ? face : file.parent_path() / face);
    }
    // Stays null when no face is listed, which is how callers tell that the fixed-advance model
    // applies.
    std::shared_ptr<const FontFaces> faces;
    if (!faceFiles.empty()) {
        auto opened = FontFaces::Open(faceFiles);
        if (!opened) return Result::Failure(std::move(opened.error));
        faces = std::move(*opened);
    }
    return Result::Success(std::make_shared<Font>(file.stem().string(), std::move(faces)));
}

std::shared_ptr<const Font> Font::Load(std::string_view resourcePath) {
    return Runtime::Get().GetResources().Load<Font>(resourcePath);
}

std::shared_ptr<const FontFaces> Font::FacesNamed(std::string_view fontName) {
    Runtime* runtime = Runtime::Current();
    if (!runtime || fontName.empty()) return nullptr;
    // Texts ask on every layout; the answer for a name is kept per runtime and
    // assets folder, so a frame does not look for files. A font found later
    // (written after its first use) is found on a fresh runtime.
    struct Cache {
        std::uint64_t runtime = 0;
        std::filesystem::path root;
        std::map<std::string, std::shared_ptr<const FontFaces>, std::less<>> faces;
    };
    static Cache cache;
    // A different runtime or assets folder drops every remembered name, since the same name may
    // mean another font there.
    if (cache.runtime != runtime->Id() || cache.root != runtime->GetResources().Root()) {
        cache = Cache{runtime->Id(), runtime->GetResources().Root(), {}};
    }
    if (auto found = cache.faces.find(fontName); found != cache.faces.end()) return found->second;
    const std::string path = "Fonts/" + std::string(fontName);
    std::shared_ptr<const FontFaces> faces;
    // Locate is asked first because Load logs an error for a missing resource, and a missing font
    // must stay quiet here.
    if (runtime->GetResources().Locate(path, Extensions()).Ok()) {
        const std::shared_ptr<const Font> font = runtime->GetResources().Load<Font>(path);
        if (font) faces = font->Faces();
    }
    // A null answer is stored too, so a name without faces is not searched for again.
    cache.faces.emplace(std::string(fontName), faces);
    return faces;
}

}  // namespace eng
