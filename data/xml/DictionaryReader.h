#pragma once

#include <string>

#include "data/model/LocalizableContentContainer.h"
#include "data/model/SerializableDictionary.h"
#include "data/xml/XmlElement.h"
#include "engine/runtime/Outcome.h"

namespace jyr::utils::xml {

// The dictionary form of the data files. The dictionary's element holds only
// "item" elements, each holding "key" then "value" (matched by the name as
// written); a key or a text value is a "string" element and a nested
// dictionary a "dictionary" element, both without namespace. Anything else
// there, or a key repeated at one level, fails the file.

eng::Status ReadTextDictionary(const XmlElement& element, model::SerializableDictionary<std::string>& dictionary);

eng::Status ReadLocalisationDictionary(const XmlElement& element,
                                       model::LocalizableContentContainer::KindTexts& texts);

}  // namespace jyr::utils::xml
