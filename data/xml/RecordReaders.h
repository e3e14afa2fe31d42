#pragma once

#include "data/model/Cards.h"
#include "data/model/LocalizableContentContainer.h"
#include "data/model/Map.h"
#include "data/model/Miscellaneous.h"
#include "data/model/Mission.h"
#include "data/model/Missions.h"
#include "data/model/UIMenu.h"
#include "data/xml/XmlElement.h"

namespace jyr::utils::xml {

// Fill a document's root record from its (already checked) document element.
// Fields the file does not name keep their defaults; a value that does not
// convert throws DataFormatError.
void ReadRecord(const XmlElement& element, model::Cards& cards);
void ReadRecord(const XmlElement& element, model::Map& map);
void ReadRecord(const XmlElement& element, model::Miscellaneous& misc);
void ReadRecord(const XmlElement& element, model::UIMenu& uiMenu);
void ReadRecord(const XmlElement& element, model::Missions& missions);
void ReadRecord(const XmlElement& element, model::Mission& mission);
void ReadRecord(const XmlElement& element, model::LocalizableContentContainer& container);

}  // namespace jyr::utils::xml
