#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/runtime/Routine.h"

// Writes numbered transparent screenshots: "<filePath><filenamePrefix>_<n>.png".
class TakeScreenCapture : public eng::Component {
public:
    float xBegin = 30.0f;
    float yBegin = 2.0f;
    std::string filenamePrefix = "screenshot";
    std::string filePath;
    int currentCaptureNumber = 0;

    // At the end of the current frame, captures and writes the next number.
    eng::Routine capture();

    static void Register();
};
