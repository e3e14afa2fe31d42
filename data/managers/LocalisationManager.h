#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/managers/BaseManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/ITournamentMissionTexts.h"
#include "data/model/LocMarevoConsts.h"
#include "data/model/LocalizableContentContainer.h"
#include "data/views/LocString.h"

namespace jyr::managers {

// Turns a localisation key into the text to show and its translator id. No
// lookup fails: a missing table gives {"ERROR", "ERROR"}, a missing or empty
// text the content "ERROR" with the real translator id.
class LocalisationManager : public BaseManager {
public:
    using Container = std::shared_ptr<model::LocalizableContentContainer>;

    // Selects the translator-id form that the translators' tools expect.
    bool FOR_TRAD = true;

    // --- Seams ----------------------------------------------------------------

    // The tables; without one set here, the registry's DataManager.
    void SetDataManager(const DataManager* manager) { catalogue = manager; }
    // The running tournament's mission texts; none means never in tournament mode.
    void SetTournamentMissionTexts(const ITournamentMissionTexts* texts) { tournamentTexts = texts; }

    // --- Lookups ------------------------------------------------------------------

    // Screen texts use the enumeration's name as object id.
    template <model::LocEnum E>
    views::LocString GetUIMenuLoc_Value(E value) const {
        return GetLoc_Value(UIMenuLoc(), std::string(model::LocName<E>()), value);
    }
    template <model::LocEnum E>
    views::LocString GetUIMenuLoc_Value(const std::string& id, E value) const {
        return GetLoc_Value(UIMenuLoc(), id, value);
    }
    template <model::LocEnum E>
    views::LocString GetUIGameLoc_Value(E value) const {
        return GetLoc_Value(UIGameLoc(), std::string(model::LocName<E>()), value);
    }
    template <model::LocEnum E>
    views::LocString GetUIGameLoc_Value(const std::string& id, E value) const {
        return GetLoc_Value(UIGameLoc(), id, value);
    }
    template <model::LocEnum E>
    views::LocString GetCardsLoc_Value(const std::string& id, E value) const {
        return GetLoc_Value(Catalogue() ? Catalogue()->GetCardsLoc() : Missing(), id, value);
    }
    template <model::LocEnum E>
    views::LocString GetMapLoc_Value(const std::string& id, E value) const {
        return GetLoc_Value(Catalogue() ? Catalogue()->GetMapLoc() : Missing(), id, value);
    }
    template <model::LocEnum E>
    views::LocString GetMiscLoc_Value(const std::string& id, E value) const {
        return GetLoc_Value(Catalogue() ? Catalogue()->GetMiscLoc() : Missing(), id, value);
    }
    // The mission id stands for the object id when that is "".
    template <model::LocEnum E>
    views::LocString GetMissionLoc_Value(const std::string& missionId, E value, const std::string& id = "") const {
        return GetLoc_Value(Catalogue() ? Catalogue()->GetMissionLoc(missionId) : Missing(), id.empty() ? missionId : id,
                            value);
    }

    views::LocString GetLoc_MissionName(const std::string& missionId) const;
    views::LocString GetLoc_MissionDescription(const std::string& missionId) const;

    template <model::LocEnum E>
    views::LocString GetLoc_Value(const Container& container, const std::string& objectId, E value) const {
        if (!container) return GetDefaultLocString();
        std::string content = container->GetLocationValue(objectId, value);
        std::string translatorId = FOR_TRAD ? GetID_correction(objectId, value) : GetID(objectId, value);
        return GetLocString(content, translatorId);
    }

    static views::LocString GetDefaultLocString() { return views::LocString("ERROR", "ERROR"); }
    static views::LocString GetLocString(const std::string& content, const std::string& translatorId);

    // --- Translator ids -------------------------------------------------------------

    template <model::LocEnum E>
    static std::string GetID(const std::string& objectId, E value) {
        return objectId + "_" + std::string(model::LocValueName(value));
    }
    template <model::LocEnum E>
    static std::string GetID_correction(const std::string& objectId, E value) {
        return TranslatorId(model::LocFullName<E>(), objectId, model::LocValueName(value));
    }
    // The translator id of an object's property under the kind of text.
    static std::string TranslatorId(std::string_view kind, const std::string& objectId, std::string_view valueName);

private:
    Container UIMenuLoc() const;
    Container UIGameLoc() const;
    // No table, reported once by the caller's missing data manager.
    Container Missing() const;

    const DataManager* Catalogue() const { return catalogue ? catalogue : dataManager(); }

    const DataManager* catalogue = nullptr;
    const ITournamentMissionTexts* tournamentTexts = nullptr;
};

}  // namespace jyr::managers
