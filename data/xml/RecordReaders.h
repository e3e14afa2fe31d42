#pragma once

#include "data/model/Cards.h"
#include "data/model/LocalizableContentContainer.h"
#include "data/model/Map.h"
#include "data/model/Miscellaneous.h"
#include "data/model/Mission.h"
#include "data/model/Missions.h"
#include "data/model/UIMenu.h"
#include "data/xml/XmlElement.h"
#include "engine/runtime/Outcome.h"

namespace jyr::utils::xml {

// Fill a document's root record from its (already checked) document element.
// Fields the file does not name keep their defaults; the first value that does
// not convert fails the read with its message.
eng::Status ReadRecord(const XmlElement& element, model::Cards& cards);
eng::Status ReadRecord(const XmlElement& element, model::Map& map);
eng::Status ReadRecord(const XmlElement& element, model::Miscellaneous& misc);
eng::Status ReadRecord(const XmlElement& element, model::UIMenu& uiMenu);
eng::Status ReadRecord(const XmlElement& element, model::Missions& missions);
eng::Status ReadRecord(const XmlElement& element, model::Mission& mission);
eng::Status ReadRecord(const XmlElement& element, model::LocalizableContentContainer& container);

}  // namespace jyr::utils::xml
