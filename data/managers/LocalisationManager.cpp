/*
 * Supplies texts for display and derives the ids under which translators know them. Tables come
 * from the catalogue, or null with an error when there is none. While a tournament runs, its own
 * texts take the place of the mission's name and description. Translator ids are built purely from
 * strings, by rules chosen from the kind of text.
 */
#include "data/managers/LocalisationManager.h"

#include "core/log/JLog.h"

namespace jyr::managers {

using utils::JLog;
using views::LocString;

namespace {

// The search resumes after the inserted text, so a replacement that contains the searched part
// cannot loop forever. An empty search part would match everywhere and is returned early.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// "M_01" with "Name" gives "M_01_Name", while "Loc_A" gives "Loc_A_FieldName_Name".
std::string GenericId(const std::string& id, std::string_view valueName) {
    return id + (Contains(id, "Loc") ? "_FieldName_" : "_") + std::string(valueName);
}

}  // namespace

LocalisationManager::Container LocalisationManager::UIMenuLoc() const {
    return Catalogue() ? Catalogue()->GetUIMenuLoc() : Missing();
}

LocalisationManager::Container LocalisationManager::UIGameLoc() const {
    return Catalogue() ? Catalogue()->GetUIGameLoc() : Missing();
}

LocalisationManager::Container LocalisationManager::Missing() const {
    JLog::Error(*this, "There is no DataManager to look the text up in");
    return nullptr;
}

// Empty content is shown as "ERROR", and the translator id is kept.
LocString LocalisationManager::GetLocString(const std::string& content, const std::string& translatorId) {
    return LocString(content.empty() ? "ERROR" : content, translatorId);
}

LocString LocalisationManager::GetLoc_MissionName(const std::string& missionId) const {
    // In tournament mode the mission id passed in is ignored.
    if (tournamentTexts && tournamentTexts->IsInTournamentMode()) return tournamentTexts->GetCurrentMission_Name();
    return GetMissionLoc_Value(missionId, model::LocMarevoConsts::Loc_Mission::Name, "");
}

LocString LocalisationManager::GetLoc_MissionDescription(const std::string& missionId) const {
    if (tournamentTexts && tournamentTexts->IsInTournamentMode()) {
        return tournamentTexts->GetCurrentMission_Description();
    }
    return GetMissionLoc_Value(missionId, model::LocMarevoConsts::Loc_Mission::Description, "");
}

std::string LocalisationManager::TranslatorId(std::string_view kind, const std::string& objectId,
                                              std::string_view valueName) {
    // The translators' sheets shorten "Mission" everywhere.
    const std::string id = ReplaceAll(objectId, "Mission", "M");
    if (Contains(kind, "Loc_Qte_Text_Answer")) return id;
    if (Contains(kind, "Loc_Media_Text")) {
        // "ItemCard_Sea_View_Media_Text_2" is known to translators as "Sea View_2".
        const std::string stripped = ReplaceAll(id, "ItemCard_", "");
        std::size_t cut = stripped.find("_Media_Text_");
        if (cut == std::string::npos) return GenericId(id, valueName);
        const std::string name = stripped.substr(0, cut);
        // The full prefix is removed from the unstripped id, leaving "_2" in the example, while
        // the name "Sea_View" gets its spaces separately. Underscores in the remainder therefore
        // survive.
        const std::string rest = ReplaceAll(id, "ItemCard_" + name + "_Media_Text", "");
        return ReplaceAll(name, "_", " ") + rest;
    }
    if (Contains(kind, "Loc_Media_Video")) return id + "_Name";
    if (Contains(kind, "Loc_Item_Card") || Contains(kind, "Loc_Location")) {
        return ReplaceAll(id, "_", " ") + "_" + std::string(valueName);
    }
    if (Contains(kind, "Loc_Tuto_Step")) return id + "_Popup";
    return GenericId(id, valueName);
}

}  // namespace jyr::managers
