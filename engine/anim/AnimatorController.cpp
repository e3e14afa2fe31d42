/*
 * Finds states and parameters by scanning in file order, so the first match wins, and loads a
 * controller by parsing its XML and passing the document to ReadController.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/ControllerReader.h"
#include "engine/scene/TemplateAsset.h"

namespace eng {

int AnimatorLayerDef::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName || states[i].fullPath == stateName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    }
    return -1;
}

Outcome<std::shared_ptr<AnimatorController>> AnimatorController::Read(const std::filesystem::path& file) {
    pugi::xml_document document;
    // A file that cannot be read or parsed ends here with its error passed on; ReadController then
    // only sees well-formed XML.
    if (Status read = ReadXmlFile(file, document); !read) {
        return Outcome<std::shared_ptr<AnimatorController>>::Failure(std::move(read.error));
    }
    return ReadController(document, file.string());
}

}  // namespace eng
