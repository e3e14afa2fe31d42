#pragma once

#include <string>

#include "core/log/JLog.h"
#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The 3D dioramas of city places and their reward buildings.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class DioramaManager : public BaseManager {
public:
    virtual void InitData() {}
    virtual void OnGUI() {}
    void Update() override {}

    // filled in by the dioramas
    // Opens the diorama of a building, centred on it. The 3D dioramas are not
    // built yet: the request is logged and nothing else happens.
    virtual void ChangeCenterOnload(const std::string& idBuilding, const std::string& dioramaID) {
        utils::JLog::Info("Dioramas are not built yet: diorama " + dioramaID + " of building " + idBuilding +
                          " is not opened");
    }
    virtual void ExitDiorama() {}
    virtual void UnloadCurrentDiorama(bool /*backToMap*/) {}
};

}  // namespace jyr::managers
