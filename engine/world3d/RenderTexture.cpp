/*
 * Holds the active render target in a function-local static, empty until first set, whose shared
 * ownership keeps the target alive until it is replaced.
 */
#include "engine/world3d/RenderTexture.h"

namespace eng {

namespace {

std::shared_ptr<RenderTexture>& ActiveTarget() {
    static std::shared_ptr<RenderTexture> active;
    return active;
}

}  // namespace

const std::shared_ptr<RenderTexture>& RenderTexture::GetActive() { return ActiveTarget(); }

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) { ActiveTarget() = std::move(target); }

}  // namespace eng
