/*
 * Looks up and stores texts in three nested dictionaries, keyed by kind, object id and value name.
 * Both methods walk down one level at a time: the lookup stops at the first missing key and logs
 * it, while the add creates what is missing on its way. They share localisableContent, so a text
 * can be read as soon as it has been added.
 */
#include "data/model/LocalizableContentContainer.h"

#include "engine/runtime/Console.h"

namespace jyr::model {

std::string LocalizableContentContainer::GetLocationValue(std::string_view kind, const std::string& objectId,
                                                          std::string_view valueName) const {
    const std::string kindKey(kind);
    const ObjectTexts* objects = localisableContent.Find(kindKey);
    if (objects == nullptr) {
        eng::Console::Error("GetLocationValue - This container doesn't contain localization for Type : " + kindKey);
        return "";
    }
    const PropertyTexts* properties = objects->Find(objectId);
    if (properties == nullptr) {
        eng::Console::Error("GetLocationValue - Doesn't contain Object Id : " + objectId +
                            " for Global Type : " + kindKey);
        return "";
    }
    const std::string valueKey(valueName);
    const std::string* text = properties->Find(valueKey);
    if (text == nullptr) {
        eng::Console::Error("GetLocationValue - Doesn't contain Localizable Property " + valueKey +
                            ", for Object Id : " + objectId + ", for Global Type : " + kindKey);
        return "";
    }
    return *text;
}

void LocalizableContentContainer::AddLocalizableElement(std::string_view kind, const std::string& objectId,
                                                        std::string_view valueName, const std::string& text) {
    const std::string kindKey(kind);
    ObjectTexts* objects = localisableContent.Find(kindKey);
    if (objects == nullptr) {
        localisableContent.Add(kindKey, ObjectTexts{});
        // Add returns only a bool, so a second Find fetches the new entry. It must come after the
        // Add, which can move the entries in memory.
        objects = localisableContent.Find(kindKey);
    }
    PropertyTexts* properties = objects->Find(objectId);
    if (properties == nullptr) {
        objects->Add(objectId, PropertyTexts{});
        properties = objects->Find(objectId);
    }
    // Add refuses a duplicate key, so the first text stays and the repeat is only logged as
    // information.
    if (!properties->Add(std::string(valueName), text)) {
        eng::Console::Info("Already contains : " + std::string(valueName) + ", for object id : " + objectId);
    }
}

}  // namespace jyr::model
