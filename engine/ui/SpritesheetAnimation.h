#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {

class Image;
class Material;

// Plays a sprite sheet (a grid of frames in one texture) on the images under
// its object whose material name contains `MaterialPartialName`, by moving
// the main texture's offset and scale. Frames run left to right, then top to
// bottom. A cycle of all frames is followed by a pause of just over
// `LoopPauseTime` when looping; the very first frame waits for a pause too.
class SpritesheetAnimation : public Component {
public:
    std::string MaterialPartialName = "_SelectedBoxes";
    int ColumnCount = 8;
    int RowCount = 8;
    int FPS = 10;
    bool Loop = true;
    bool Autoplay = true;
    float LoopPauseTime = 0.0f;
    bool IsInPause = true;

    void Play();
    void Stop() { playing = false; }
    void Rewind();

    bool IsPlaying() const { return playing; }
    int CurrentIndex() const { return currentIndex; }
    // The texture offset of frame `index` (row 0 at the top of the texture).
    glm::vec2 FrameOffset(int index) const;

    static void Register();

protected:
    void Start() override;
    void Update() override;

private:
    void ApplyFrame(int index);

    std::vector<Ref<Image>> materialHolders;
    std::shared_ptr<Material> animatedMaterial;
    glm::vec2 cellSize{0.0f};
    bool playing = false;
    bool firstFramePlayed = false;
    int currentIndex = 0;
    float time = 0.0f;
    float pauseTime = 0.0f;
    Ref<Image> ownRenderer;
};

}  // namespace eng
