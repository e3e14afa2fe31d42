/*
 * Holds the storage of the device-dependent UI texts and fills it from one flag, phone or not. At
 * start-up the last initialiser in the file calls Reset, which asks MobilePlatform and passes the
 * answer to ApplyDeviceClass; later calls overwrite the same shared members in place. There is no
 * locking, so a switch of device class must not run while another thread reads them.
 */
#include "core/utils/UIConsts.h"

#include "core/utils/MobilePlatform.h"

namespace jyr::utils {

// These definitions must stay above deviceValuesReady. Statics in one file are initialised from
// top to bottom, so a string defined after it would be constructed empty once the computed value
// had already been written.
std::string UIConsts::MOBILE_VAR;
std::string UIConsts::VIDEO_BUTTON_TEMPLATE;
std::string UIConsts::POINT_OF_VIEW_TEMPLATE;
std::string UIConsts::NAVPOINT_TEMPLATE;
std::string UIConsts::DIORAMA_BUILDING_BUTTON_TEMPLATE;
std::string UIConsts::MISSION_SELECTION_MISSION_BUTTON_TEMPLATE;
std::string UIConsts::MISSION_POPUP_HEADER_CONTAINER;
std::string UIConsts::MISSION_POPUP_HEADER_PROFILE_IMAGE;
std::string UIConsts::MISSION_POPUP_HEADER_PITCH_TEXT;
std::string UIConsts::MISSION_ACCOMODATION_TEMPLATE_PATH;
std::string UIConsts::CARD_TIP_TEMPLATE;
std::string UIConsts::MISSION_CARD_TEMPLATE_PATH;
std::string UIConsts::MISSION_BONUS_CARD_TEMPLATE_PATH;
std::string UIConsts::GAME_CARD_TEMPLATE_PATH;
std::string UIConsts::ITEM_CARD_COLLECTION_TEMPLATE_PATH;
std::string UIConsts::BONUS_CARD_COLLECTION_TEMPLATE_PATH;
std::string UIConsts::BONUS_GAME_CARD;
std::string UIConsts::BILAN_TURN_TEMPLATE;
std::string UIConsts::DETAIL_BILAN_QTE_CHOICE_TEMPLATE;
std::string UIConsts::QTE_CHOICE_TEMPLATE;
std::string UIConsts::COLLECTION_TOGGLE_CARD_TEMPLATE;
std::string UIConsts::COLLECTION_TOGGLE_BONUS_TEMPLATE;
std::string UIConsts::COLLECTION_TOGGLE_COMBOS_TEMPLATE;
std::string UIConsts::COLLECTION_TOGGLE_QTE_TEMPLATE;
std::string UIConsts::COLLECTION_TOGGLE_VIDEOS_TEMPLATE;
std::string UIConsts::COLLECTION_FILTER_TEMPLATE;
std::string UIConsts::COLLECTION_QTE_CHOICE_TEMPLATE;
std::string UIConsts::ACHIEVEMENTS_TEMPLATE;
float UIConsts::MISSION_TURN_LEFT_HAPPY_BONUS_POSITION_MAX = 0.0f;

void UIConsts::ApplyDeviceClass(bool isSmartphone) {
    // The suffix first: every template path below is built from it, and the
    // two header paths extend the header container.
    MOBILE_VAR = isSmartphone ? "_MOBILE" : "";
    const std::string& suffix = MOBILE_VAR;

    // Every template that takes the suffix needs a "_MOBILE" twin among the resources: on a phone
    // this becomes "Gui_Assets/Prefabs/Video_Button_MOBILE".
    VIDEO_BUTTON_TEMPLATE = "Gui_Assets/Prefabs/Video_Button" + suffix;
    // The two PoV names carry no folder, unlike the prefab paths around them.
    POINT_OF_VIEW_TEMPLATE = "PoV_Camera" + suffix;
    NAVPOINT_TEMPLATE = "PoV_Navigation" + suffix;
    DIORAMA_BUILDING_BUTTON_TEMPLATE = "Gui_Assets/Prefabs/Building_Button" + suffix;
    MISSION_SELECTION_MISSION_BUTTON_TEMPLATE = "Gui_Assets/Prefabs/Mission_Button" + suffix;
    MISSION_POPUP_HEADER_CONTAINER = "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Bandeau" + suffix;
    // The phone popup nests its picture one level deeper, so the suffix alone is not enough: a
    // phone gets ".../Popup/Bandeau_MOBILE/Bandeau/Profil_image", a tablet
    // ".../Popup/Bandeau/Profil_image".
    MISSION_POPUP_HEADER_PROFILE_IMAGE =
        MISSION_POPUP_HEADER_CONTAINER + (isSmartphone ? "/Bandeau/Profil_image" : "/Profil_image");
    // The text has a different parent from the picture on a phone, "Background" instead of
    // "Bandeau"; on a tablet both sit directly under the container.
    MISSION_POPUP_HEADER_PITCH_TEXT = MISSION_POPUP_HEADER_CONTAINER + (isSmartphone ? "/Background/Text" : "/Text");
    MISSION_ACCOMODATION_TEMPLATE_PATH = "Gui_Assets/Prefabs/Accomodation_Toggle" + suffix;
    CARD_TIP_TEMPLATE = "Gui_Assets/Prefabs/Card_Tip" + suffix;
    MISSION_CARD_TEMPLATE_PATH = "Gui_Assets/Prefabs/Card_Toggle" + suffix;
    MISSION_BONUS_CARD_TEMPLATE_PATH = "Gui_Assets/Prefabs/BonusCard_Toggle" + suffix;
    GAME_CARD_TEMPLATE_PATH = "Gui_Assets/Prefabs/Card_Drag" + suffix;
    ITEM_CARD_COLLECTION_TEMPLATE_PATH = "Gui_Assets/Prefabs/Collection_Button_Card" + suffix;
    BONUS_CARD_COLLECTION_TEMPLATE_PATH = "Gui_Assets/Prefabs/Collection_Button_BonusCard" + suffix;
    BONUS_GAME_CARD = "Gui_Assets/Prefabs/BonusCard_Drag" + suffix;
    BILAN_TURN_TEMPLATE = "Gui_Assets/Prefabs/ScoreTurn" + suffix;
    DETAIL_BILAN_QTE_CHOICE_TEMPLATE = "Gui_Assets/Prefabs/QTE_Choice_Victory" + suffix;
    QTE_CHOICE_TEMPLATE = "Gui_Assets/Prefabs/QTE_Choice" + suffix;
    // Same text as ITEM_CARD_COLLECTION_TEMPLATE_PATH, and the bonus line below equals
    // BONUS_CARD_COLLECTION_TEMPLATE_PATH; renaming either prefab means changing both places.
    COLLECTION_TOGGLE_CARD_TEMPLATE = "Gui_Assets/Prefabs/Collection_Button_Card" + suffix;
    COLLECTION_TOGGLE_BONUS_TEMPLATE = "Gui_Assets/Prefabs/Collection_Button_BonusCard" + suffix;
    COLLECTION_TOGGLE_COMBOS_TEMPLATE = "Gui_Assets/Prefabs/Collection_Button_Combo" + suffix;
    COLLECTION_TOGGLE_QTE_TEMPLATE = "Gui_Assets/Prefabs/Collection_Button_QTE" + suffix;
    COLLECTION_TOGGLE_VIDEOS_TEMPLATE = "Gui_Assets/Prefabs/Collection_Button_Video" + suffix;
    COLLECTION_FILTER_TEMPLATE = "Gui_Assets/Prefabs/Collection_Filter" + suffix;
    // Shares its prefab with DETAIL_BILAN_QTE_CHOICE_TEMPLATE, so a change to that prefab shows in
    // both uses.
    COLLECTION_QTE_CHOICE_TEMPLATE = "Gui_Assets/Prefabs/QTE_Choice_Victory" + suffix;
    ACHIEVEMENTS_TEMPLATE = "Gui_Assets/Prefabs/Achievement_Item" + suffix;
    // The lower bound in the header is 48.5 for both classes, so the span is 184.5 on a phone and
    // 99.5 on a tablet.
    MISSION_TURN_LEFT_HAPPY_BONUS_POSITION_MAX = isSmartphone ? 233.0f : 148.0f;
}

// Asks the platform again on each call. Because it also runs during static initialisation,
// isSmartphone must be able to answer before main starts.
void UIConsts::Reset() { ApplyDeviceClass(MobilePlatform::isSmartphone()); }

namespace {
// Computes the device-dependent values before anything can read them.
const bool deviceValuesReady = (UIConsts::Reset(), true);
}  // namespace

}  // namespace jyr::utils
