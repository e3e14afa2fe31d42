#include "engine/ui/Font.h"

#include <fstream>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"

namespace eng {

Outcome<std::shared_ptr<Font>> Font::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return Outcome<std::shared_ptr<Font>>::Failure("cannot open " + file.string());
    return Outcome<std::shared_ptr<Font>>::Success(std::make_shared<Font>(file.stem().string()));
}

std::shared_ptr<const Font> Font::Load(std::string_view resourcePath) {
    return Runtime::Get().GetResources().Load<Font>(resourcePath);
}

}  // namespace eng
