#include "engine/ui/Font.h"

#include <fstream>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"

namespace eng {

std::shared_ptr<Font> Font::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot open " + file.string();
        return nullptr;
    }
    return std::make_shared<Font>(file.stem().string());
}

std::shared_ptr<const Font> Font::Load(std::string_view resourcePath) {
    return Runtime::Get().GetResources().Load<Font>(resourcePath);
}

}  // namespace eng
