#pragma once

// The material of UI graphics is the engine's one material type.
#include "engine/mesh/Material.h"
