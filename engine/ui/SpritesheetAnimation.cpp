/*
 * Animates by moving a texture window over the sheet's grid. Start collects the matching images,
 * sets the cell size and may call Play; Update then turns elapsed time into a frame index, and
 * ApplyFrame writes it to each holder's material. Play gives the holders one common material, so
 * they show the same frame. Pausing is a separate state that holds playback back while `playing`
 * stays true.
 */
#include "engine/ui/SpritesheetAnimation.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

namespace eng {

void SpritesheetAnimation::Start() {
    materialHolders.clear();
    for (Image* image : Object().GetComponentsInChildren<Image>(true)) {
        if (image->material && image->material->Name().find(MaterialPartialName) != std::string::npos) {
            materialHolders.emplace_back(image);
        }
    }
    ownRenderer = Ref<Image>(Object().GetComponent<Image>());
    for (const Ref<Image>& holder : materialHolders) {
        if (!holder->material) {
            Console::Error("Missing SpriteAnimation Material in GameObject (" + Object().Name() + ")");
            continue;
        }
        animatedMaterial = holder->material;
        if (ColumnCount > 0 && RowCount > 0) {
            // An 8 by 8 sheet gives cells of 0.125 by 0.125. For a grid without columns or rows
            // the size stays zero, and Rewind then does nothing.
            cellSize = {1.0f / static_cast<float>(ColumnCount), 1.0f / static_cast<float>(RowCount)};
        }
        Rewind();
        // The object's own image stays hidden until Update reaches its first frame after the
        // pause.
        if (ownRenderer) ownRenderer->SetEnabled(false);
        if (Autoplay) Play();
    }
}

// Shows frame 0 but leaves `time` alone, so a running animation returns to its timed frame at the
// next unpaused Update.
void SpritesheetAnimation::Rewind() {
    if (materialHolders.empty() || cellSize == glm::vec2(0.0f) || !animatedMaterial) return;
    currentIndex = 0;
    ApplyFrame(currentIndex);
}

void SpritesheetAnimation::Play() {
    // Update takes a remainder by this product, so it must not be zero.
    if (materialHolders.empty() || ColumnCount * RowCount <= 0) return;
    for (const Ref<Image>& holder : materialHolders) {
        if (holder) holder->material = animatedMaterial;
    }
    time = 0.0f;
    playing = true;
    firstFramePlayed = false;
}

void SpritesheetAnimation::Update() {
    if (!playing) return;
    const float dt = Runtime::Current()->time.deltaTime;
    if (IsInPause) {
        // The comparison is strict: with a pause of 0, one Update adds its delta and the next ends
        // the pause, and neither draws a frame.
        if (pauseTime > LoopPauseTime) {
            IsInPause = false;
            pauseTime = 0.0f;
        } else {
            pauseTime += dt;
        }
        return;
    }
    const int frames = ColumnCount * RowCount;
    // At 10 FPS, a time of 0.35 gives frame 3; with 64 frames, 6.4 seconds wraps back to 0.
    currentIndex = static_cast<int>(time * static_cast<float>(FPS)) % frames;
    if (ownRenderer) ownRenderer->SetEnabled(true);
    // Index 0 means either the start or the end of a cycle. The flag, set once frame 1 is drawn,
    // tells them apart.
    if (currentIndex != 0 || !firstFramePlayed) {
        ApplyFrame(currentIndex);
        if (currentIndex == 1) firstFramePlayed = true;
    } else if (Loop) {
        firstFramePlayed = false;
        // Frame 0 is not applied here, so the last drawn frame stays visible during the pause.
        time = 0.0f;
        IsInPause = true;
    } else {
        playing = false;
    }
    time += dt;
}

glm::vec2 SpritesheetAnimation::FrameOffset(int index) const {
    const int columns = ColumnCount > 0 ? ColumnCount : 1;
    // On an 8 by 8 sheet, frame 9 is column 1, row 1: x is 0.125 and y is 1 - 0.125 - 0.125 =
    // 0.75. Rows count down from the top while the offset counts up.
    return {cellSize.x * static_cast<float>(index % columns),
            1.0f - cellSize.y - cellSize.y * static_cast<float>(index / columns)};
}

void SpritesheetAnimation::ApplyFrame(int index) {
    for (const Ref<Image>& holder : materialHolders) {
        if (!holder) continue;
        if (!animatedMaterial) {
            Console::Error("Missing Renderer component in GameObject (" + holder->Object().Name() + ")");
            continue;
        }
        holder->material->SetTextureOffset(Material::MAIN_TEXTURE, FrameOffset(index));
        holder->material->SetTextureScale(Material::MAIN_TEXTURE, cellSize);
    }
}

void SpritesheetAnimation::Register() {
    ComponentRegistry::Register<SpritesheetAnimation>("SpritesheetAnimation")
        .Field("MaterialPartialName", &SpritesheetAnimation::MaterialPartialName)
        .Field("ColumnCount", &SpritesheetAnimation::ColumnCount)
        .Field("RowCount", &SpritesheetAnimation::RowCount)
        .Field("FPS", &SpritesheetAnimation::FPS)
        .Field("Loop", &SpritesheetAnimation::Loop)
        .Field("Autoplay", &SpritesheetAnimation::Autoplay)
        .Field("LoopPauseTime", &SpritesheetAnimation::LoopPauseTime)
        .Field("IsInPause", &SpritesheetAnimation::IsInPause);
}

}  // namespace eng
