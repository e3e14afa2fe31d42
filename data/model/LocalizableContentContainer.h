#pragma once

#include <string>
#include <string_view>

#include "data/model/LocMarevoConsts.h"
#include "data/model/SerializableDictionary.h"

namespace jyr::model {

// One localisation table: kind of text ("LocMarevoConsts+Loc_Bilan"), then
// object id (a record id, or the enumeration's name for screen texts), then
// value name ("VICTORY"), then the text.
class LocalizableContentContainer {
public:
    using PropertyTexts = SerializableDictionary<std::string>;
    using ObjectTexts = SerializableDictionary<PropertyTexts>;
    using KindTexts = SerializableDictionary<ObjectTexts>;

    KindTexts localisableContent;

    // The stored text, as stored. A missing level gives "" and an error on the engine console.
    template <LocEnum E>
    std::string GetLocationValue(const std::string& objectId, E value) const {
        return GetLocationValue(LocFullName<E>(), objectId, LocValueName(value));
    }
    std::string GetLocationValue(std::string_view kind, const std::string& objectId,
                                 std::string_view valueName) const;

    // Creates the missing levels and adds the text; an existing text is kept.
    template <LocEnum E>
    void AddLocalizableElement(const std::string& objectId, E value, const std::string& text) {
        AddLocalizableElement(LocFullName<E>(), objectId, LocValueName(value), text);
    }
    void AddLocalizableElement(std::string_view kind, const std::string& objectId, std::string_view valueName,
                               const std::string& text);
};

}  // namespace jyr::model
