#pragma once

namespace jyr::world {

// Registers the 3D world's components by name, so scene files can carry them.
void RegisterWorldComponents();

}  // namespace jyr::world
