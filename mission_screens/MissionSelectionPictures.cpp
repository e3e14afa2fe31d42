/*
 * Looks a sprite path, given without extension, up in the runtime's assets; without a current
 * runtime, or when IsSafeRelativePath rejects it, the answer is no.
 */
#include "mission_screens/MissionSelectionPictures.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"

namespace jyr::views {

bool MissionPictureExists(const std::string& spritePath) {
    eng::Runtime* runtime = eng::Runtime::Current();
    if (runtime == nullptr || !eng::Resources::IsSafeRelativePath(spritePath)) return false;
    return static_cast<bool>(runtime->GetResources().Locate(spritePath, {".svg", ".png"}));
}

}  // namespace jyr::views
