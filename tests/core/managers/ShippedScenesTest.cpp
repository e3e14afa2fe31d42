/*
 * Boots the shipped game at two screen widths and checks that its real scenes, prefabs and
 * animators hold what the views bind and drive. Each test sets the resolution first, starts the
 * game, then takes views from GlobalViewsManager and calls them as the game would, stepping frames
 * so that animators can react. Much of the verdict comes from the logs: a lookup that fails is
 * expected to leave a line with "Missing", and leftover errors are turned into test failures. The
 * path lists are the contract between scenes and views, so a node renamed in a scene has to be
 * renamed here too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/managers/GameManager.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SceneManager.h"
#include "engine/platform/Screen.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/SoundManager.h"
#include "core/views/CommunElementsView.h"
#include "core/views/FadeController.h"
#include "core/views/PauseView.h"
#include "core/views/PopupView.h"
#include "mission_screens/MissionPopupView.h"
#include "mission_screens/MissionSelectionPopupView.h"
#include "mission_screens/MissionSelectionView.h"
#include "mission_screens/CardComboAnimations.h"
#include "mission_views/MissionGameBoardView.h"
#include "engine/scene/Instantiate.h"
#include "core/utils/UIConsts.h"
#include "mission_views/MissionCardSelectionView.h"
#include "mission_views/ZoomCardView.h"
#include "core/ui/AnimatorStateMachine.h"
#include "core/utils/UIConsts.h"
#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mission_views/MissionDeckView.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "menus/SettingsView.h"
#include "menus/VideoPlayerView.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneSystem.h"
#include "tests/kit/MarevoFixture.h"

namespace {

using jyr::managers::ESceneType;
using jyr::managers::GlobalManager;
using jyr::managers::GlobalViewsManager;

// What the views bind in the menu scene and in the user-interface scene. Each
// view adds its widgets' paths here when it is built.
const std::vector<std::string> MENU_PATHS = {
    "Canvas/Login", "Canvas/BackendFailure", "Canvas/GamePaused", "Canvas/GamePaused/Popup/Header/Title_Text",
    "Canvas/Loading", "Canvas/Loading/Tips", "Canvas/Loading/Tips/Title", "Canvas/Loading/Tips/Text",
    // The menu flow's download gauge and its count.
    "Canvas/Loading/LoadingBar/Gauge", "Canvas/Loading/LoadingBar/Gauge/Value",
    // The menu screens.
    "Canvas/Login/Login_Screen", "Canvas/Login/Login_Screen/Langage",
    "Canvas/Login/Login_Screen/UserName_InputField", "Canvas/Login/Login_Screen/Password_InputField",
    "Canvas/Login/Login_Screen/SignIn_Button", "Canvas/Login/Login_Screen/ForgotPassword_Button",
    "Canvas/Login/Login_Screen/CreateAccount_Button", "Canvas/Login/Login_Screen/Error_Popup",
    "Canvas/Login/Login_Screen/Info_Popup", "Canvas/Login/Login_Screen/ForgotPassword_Popup",
    "Canvas/Login/Login_Screen/ForgotPassword_Popup/Overlay",
    "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Close_Button",
    "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Title_Text",
    "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Content",
    "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Content/Main_Text",
    "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Content/Email_InputField",
    "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Content/ValidateButton",
    "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Confirmation_Text",
    "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Content/Error_Popup", "Canvas/Login/CreatAccount_Screens",
    "Canvas/Login/CreatAccount_Screens/Back_Button", "Canvas/Login/CreatAccount_Screens/Previous_Button",
    "Canvas/Login/CreatAccount_Screens/Next_Button", "Canvas/Login/CreatAccount_Screens/SignIn_Button",
    "Canvas/Login/CreatAccount_Screens/Error_Popup", "Canvas/Login/CreatAccount_Screens/Page_indicators",
    "Canvas/Login/CreatAccount_Screens/Screen1", "Canvas/Login/CreatAccount_Screens/Screen2",
    "Canvas/Login/CreatAccount_Screens/Screen3", "Canvas/Login/CreatAccount_Screens/Screen1/FirstName_InputField",
    "Canvas/Login/CreatAccount_Screens/Screen1/LastName_InputField",
    "Canvas/Login/CreatAccount_Screens/Screen1/UserName_InputField",
    "Canvas/Login/CreatAccount_Screens/Screen1/BirthDate_InputField",
    "Canvas/Login/CreatAccount_Screens/Screen1/MobileNumber_InputField",
    "Canvas/Login/CreatAccount_Screens/Screen2/City_InputField",
    "Canvas/Login/CreatAccount_Screens/Screen2/Country_InputField",
    "Canvas/Login/CreatAccount_Screens/Screen2/AgenceID_InputField",
    "Canvas/Login/CreatAccount_Screens/Screen2/AgenceName_InputField",
    "Canvas/Login/CreatAccount_Screens/Screen3/Email_InputField",
    "Canvas/Login/CreatAccount_Screens/Screen3/EmailConfirm_InputField",
    "Canvas/Login/CreatAccount_Screens/Screen3/Password_InputField",
    "Canvas/Login/CreatAccount_Screens/Screen3/PasswordConfirm_InputField", "Canvas/Login/ConfirmMail_Screen",
    "Canvas/Login/ConfirmMail_Screen/Confirmation_Title", "Canvas/Login/ConfirmMail_Screen/Resend_Button",
    "Canvas/Login/ConfirmMail_Screen/Done_Button", "Canvas/Login/ConfirmMail_Screen/Info_Popup",
    "Canvas/Login/ConfirmMail_Screen/Error_Popup", "Canvas/Login/Menu_Screen",
    "Canvas/Login/Menu_Screen/Play_Button", "Canvas/Login/Menu_Screen/DiscoveryMode_Button",
    "Canvas/Login/Menu_Screen/Error_Popup", "Canvas/ContinueAccount", "Canvas/ContinueAccount/Popup/Content/Text",
    "Canvas/ContinueAccount/Popup/Buttons/LogIn", "Canvas/ContinueAccount/Popup/Buttons/LogOut",
};
// Paths start below the scene's root and are compared as text, so unusual spellings such as
// "UpperRigth_Buttons" or "Profil_Selection" must stay exactly as the scenes have them. A parent
// is often listed beside its children because a view binds it in its own right. The daily rewards
// take seven paths for each day, which makes 35 for Day1 to Day5. One list serves both screen
// widths, so the scene chosen for either width has to satisfy it in full.
const std::vector<std::string> UI_PATHS = {
    "Canvas/UI", "Canvas/UI/Profil_Selection", "Canvas/UI/Missions", "Canvas/UI/Profil_Selection/Profil_Popup",
    "Canvas/UI/LeftPanel", "Canvas/UI/CardsOverlay", "Canvas/UI/OverlayForPopupLocation",
    "Canvas/UI/Popups/Hood_Popup", "Canvas/UI/Cards_Selection", "Canvas/UI/Deck", "Canvas/UI/DeckOver",
    "Canvas/UI/OverlayForTargetCard", "Canvas/UI/GameBoards", "Canvas/UI/Map_Selection", "Canvas/UI/EndTurn",
    "Canvas/UI/Victory", "Canvas/UI/Backgrounds", "Canvas/UI/Victory_Details", "Canvas/UI/Rewards",
    "Canvas/UI/Popups/FullCard_Popup", "Canvas/UI/Map/MapZoom", "Canvas/UI/Map", "Canvas/UI/Zoom",
    "Canvas/UI/QTE", "Canvas/UI/Popups/Info_Popup", "Canvas/UI/Popups/Info_Popup/Popup/Color",
    "Canvas/UI/Popups/Info_Popup/Popup/Color/Deck_Picto", "Canvas/UI/Popups/Info_Popup/Popup/Color/Appetance_Picto",
    "Canvas/UI/Popups/Info_Popup/Popup/Color/Turn_Picto", "Canvas/UI/Popups/Info_Popup/Popup/Title_Text",
    "Canvas/UI/Popups/Info_Popup/Popup/Color/Turn_Picto/Text", "Canvas/UI/Popups/Info_Popup/Popup/Diamond_Indicator",
    "Canvas/UI/Popups/Info_Popup/Popup/Diamond_Indicator/Value", "Canvas/UI/Popups/Info_Popup/Popup/Text",
    "Canvas/UI/Popups/Info_Popup2", "Canvas/UI/Popups/Info_Popup2/Popup/Title_Text",
    "Canvas/UI/Popups/Info_Popup2/Popup/Main_Text", "Canvas/UI/Popups/Info_Popup2/Popup/Consigne_Text",
    "Canvas/UI/Consigne", "Canvas/UI/Consigne/Background/Text", "Canvas/UI/Video", "Canvas/UI/Map_Toggle",
    "Canvas/UI/UpperRigth_Buttons/News_Button", "Canvas/UI/UpperRigth_Buttons/News_Button/Pastille",
    "Canvas/UI/UpperRigth_Buttons/News_Button/Pastille/Value", "Canvas/UI/Collection", "Canvas/UI/Achievements",
    "Canvas/UI/DailyRewards", "Canvas/UI/Settings", "Canvas/UI/Settings_Button", "Canvas/UI/Popups/News_Popup",
    "Canvas/UI/Tournaments/Tournaments_List", "Canvas/UI/Tournaments/Tournament_Popup",
    "Canvas/UI/Fading/Game_Fading",
    // The zoom map and its controls.
    "Canvas/UI/Map/MapZoom/Picture", "Canvas/UI/Map/MapZoom/Pins_Diorama", "Canvas/UI/Map/Areas",
    "Canvas/UI/Map/MapImage", "Canvas/UI/Map_Selection/Pins_Container", "Canvas/UI/Zoom/Slider",
    "Canvas/UI/Zoom/Button-", "Canvas/UI/Zoom/Button+",
    // The mission list screen, the paged mission list and the mission popup.
    "Canvas/UI/Profil_Selection/Turn_Indicator", "Canvas/UI/Profil_Selection/Turn_Indicator/Value",
    "Canvas/UI/Profil_Selection/Timer", "Canvas/UI/Profil_Selection/Timer/Text",
    "Canvas/UI/Profil_Selection/Buttons_Container/Missions_Button",
    "Canvas/UI/Profil_Selection/Buttons_Container/Missions_Button/Pastille/Value",
    "Canvas/UI/Profil_Selection/Buttons_Container/Challenge_Button",
    "Canvas/UI/Profil_Selection/Buttons_Container/Challenge_Button/Pastille/Value", "Canvas/UI/Missions/Overlay",
    "Canvas/UI/Missions/Popup/Header/Title_Text", "Canvas/UI/Missions/Popup/Mask/Content",
    "Canvas/UI/Missions/Popup/Page_indicators", "Canvas/UI/Missions/Popup/Previous_Button",
    "Canvas/UI/Missions/Popup/Next_Button", "Canvas/UI/Missions/Popup/Close_Button",
    "Canvas/UI/Profil_Selection/Profil_Popup/Overlay",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Bandeau_MOBILE/Bandeau/Profil_image",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Bandeau_MOBILE/Background/Text",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Next_Button/Value",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Next_Button/Text",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Perfect_Text",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Info_Text",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Indicator_Turn/Value",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Info_Stopover/Text",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Title_Text",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Info_Profil/Text",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Info_Purpose/Text",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Diamond_Indicator/Value",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/BestScore/Score/Value",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/BestScore/Reward1",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/BestScore/Reward2",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/BestScore/Reward3",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Videos/VideoBtn_Mask/VideoBtnContainer",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Videos/Video_indicator",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Videos/Next_Button",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Videos/Previous_Button",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/Close_Button",
    "Canvas/UI/Profil_Selection/Profil_Popup/Popup/OverlayForNextButton",
    // The map screen's layers, areas and pins.
    "Canvas/UI/Diorama", "Canvas/UI/Diorama/Close_Button", "Canvas/UI/Diorama/Infos", "Canvas/UI/UpperRigth_Buttons",
    // The daily rewards popup and its five days.
    "Canvas/UI/DailyRewards/Popup/Title_Text", "Canvas/UI/DailyRewards/Popup/Text",
    "Canvas/UI/DailyRewards/Popup/Close_Button", "Canvas/UI/DailyRewards/Popup/Claim_Button/Text",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day1",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day1/Title",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day1/Text",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day1/Claimed_text",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day1/Picto/Picto1",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day1/Picto/Picto2",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day1/Picto/Picto3",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day2",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day2/Title",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day2/Text",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day2/Claimed_text",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day2/Picto/Picto1",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day2/Picto/Picto2",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day2/Picto/Picto3",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day3",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day3/Title",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day3/Text",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day3/Claimed_text",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day3/Picto/Picto1",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day3/Picto/Picto2",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day3/Picto/Picto3",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day4",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day4/Title",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day4/Text",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day4/Claimed_text",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day4/Picto/Picto1",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day4/Picto/Picto2",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day4/Picto/Picto3",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day5",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day5/Title",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day5/Text",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day5/Claimed_text",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day5/Picto/Picto1",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day5/Picto/Picto2",
    "Canvas/UI/DailyRewards/Popup/Container/Content/Day5/Picto/Picto3",
};
// --- card visuals: the zoomed card's full-size card holders and the colour table
const std::vector<std::string> CARD_PATHS = {
    "Canvas/UI/Popups/FullCard_Popup/Card", "Canvas/UI/Popups/FullCard_Popup/Card/Front",
    "Canvas/UI/Popups/FullCard_Popup/Card/Back", "Canvas/UI/Popups/FullCard_Popup/Card/Back/Scroll View/Viewport/Content",
    "Canvas/UI/Popups/FullCard_Popup/BonusCard", "Canvas/UI/Popups/FullCard_Popup/BonusCard/Front",
    "Canvas/UI/Popups/FullCard_Popup/BonusCard/Back",
    "Canvas/UI/Popups/FullCard_Popup/BonusCard/Back/Scroll View/Viewport/Content", "Colors",
};

// --- game boards: what the boards view binds, one board per slot count a turn offers
const std::vector<std::string> GAME_BOARD_PATHS = {
    "Canvas/UI/GameBoards/CardDrag_Settings", "Canvas/UI/GameBoards/Validate_Button",
    "Canvas/UI/GameBoards/Combo", "Canvas/UI/GameBoards/ComboContainer1/CardPosition",
    "Canvas/UI/GameBoards/ComboContainer2/CardPosition",
    "Canvas/UI/GameBoards/GameBoardx1/Content/CardsContainer/CardContainer1",
    "Canvas/UI/GameBoards/GameBoardx2/Content/CardsContainer/CardContainer2",
    "Canvas/UI/GameBoards/GameBoardx3/Content/CardsContainer/CardContainer3",
    "Canvas/UI/GameBoards/GameBoardx4/Content/CardsContainer/CardContainer4",
    "Canvas/UI/GameBoards/GameBoardx4/Content/CardsContainer/CardContainer4/DroppedAnime",
    "Canvas/UI/GameBoards/GameBoardx4/Content/Background",
};

// --- the zoomed card popup and the card selection screen, as their views bind them
const std::vector<std::string> CARD_VIEWS_PATHS = {
    "Canvas/UI/Popups/FullCard_Popup/Overlay", "Canvas/UI/Popups/FullCard_Popup/Card/Feedback",
    "Canvas/UI/Popups/FullCard_Popup/Card/Feedback/Profil", "Canvas/UI/Popups/FullCard_Popup/Card/Feedback/Flag",
    "Canvas/UI/Popups/FullCard_Popup/Card/Feedback/Stopover",
    "Canvas/UI/Popups/FullCard_Popup/Card/Feedback/Localisation", "Canvas/UI/Popups/FullCard_Popup/Close_Button",
    "Canvas/UI/Popups/FullCard_Popup/Next_Button", "Canvas/UI/Popups/FullCard_Popup/Previous_Button",
    "Canvas/UI/Popups/FullCard_Popup/Selection_Toggle", "Canvas/UI/Popups/FullCard_Popup/Profil_Popup_Container",
    "Canvas/UI/Cards_Selection", "Canvas/UI/CardsOverlay", "Canvas/UI/Cards_Selection/Cards_Container",
    "Canvas/UI/Cards_Selection/BonusCards_Container", "Canvas/UI/Cards_Selection/SelectedCards_Indicator",
    "Canvas/UI/Cards_Selection/SelectedCards_Indicator/Value", "Canvas/UI/Cards_Selection/SelectedCards_Indicator/Max",
    "Canvas/UI/Cards_Selection/Validate_Button", "Canvas/UI/Deck", "Canvas/UI/GameBoards", "Canvas/UI/EndTurn",
    "Canvas/UI/LeftPanel",
};

// --- location choice: what the location view binds, with its pins' popup anchors
const std::vector<std::string> LOCATION_PATHS = {
    "Canvas/UI/OverlayForPopupLocation", "Canvas/UI/Popups/Hood_Popup/Back_Button",
    "Canvas/UI/Popups/Hood_Popup/Detail_Button", "Canvas/UI/Popups/Hood_Popup/Explore_Button",
    "Canvas/UI/Popups/Hood_Popup/Next_Button", "Canvas/UI/Popups/Hood_Popup/Close_Button",
    "Canvas/UI/Popups/Hood_Popup/Title/Text", "Canvas/UI/Popups/Hood_Popup/Content/Text",
    "Canvas/UI/Popups/Hood_Popup/Content/Videos/VideoBtn_Mask/VideoBtnContainer",
    "Canvas/UI/Popups/Hood_Popup/Content/Videos/Video_indicator",
    "Canvas/UI/Popups/Hood_Popup/Content/Videos/Next_Button",
    "Canvas/UI/Popups/Hood_Popup/Content/Videos/Previous_Button", "Canvas/UI/Popups/Accomodation_Popup/Next_Button",
    "Canvas/UI/Popups/Accomodation_Popup/Close_Button", "Canvas/UI/Popups/Accomodation_Popup/Back_Button",
    "Canvas/UI/Popups/Accomodation_Popup/Back_Button2", "Canvas/UI/Popups/Accomodation_Popup/Title/Text",
    "Canvas/UI/Popups/Accomodation_Popup/Content", "Canvas/UI/Popups/Accomodation_Popup/Profil_Popup_Container",
    "Canvas/UI/Popups/ExploreBuildings_Popup/Close_Button", "Canvas/UI/Popups/ExploreBuildings_Popup/Back_Button",
    "Canvas/UI/Popups/ExploreBuildings_Popup/Title/Text",
    "Canvas/UI/Popups/ExploreBuildings_Popup/Scroll View/Viewport/Content",
    "Canvas/UI/Map_Selection/Pins_Container/Location_OldTown/DummyForPopup",
    "Canvas/UI/Map_Selection/Pins_Container/Location_Harbour/DummyForPopup",
    "Canvas/UI/Map_Selection/Pins_Container/Location_Hills/DummyForPopup",
};

// What the settings panel and the video player bind in the user-interface scene.
const std::vector<std::string> SETTINGS_AND_VIDEO_PATHS = {
    "Canvas/UI/Settings", "Canvas/UI/Settings/Overlay", "Canvas/UI/Settings/Popup/Header/Text",
    "Canvas/UI/Settings/Popup/Close_Button", "Canvas/UI/Settings/Popup/Content/Profile/Title",
    "Canvas/UI/Settings/Popup/Content/Profile/Content/BirthDate/Text",
    "Canvas/UI/Settings/Popup/Content/Sound/Content/MusicSlider/Slider",
    "Canvas/UI/Settings/Popup/Content/Sound/Content/FXSlider/Slider",
    "Canvas/UI/Settings/Popup/Content/HomePage/Content/Yes_Button/Text",
    "Canvas/UI/Settings/Popup/Content/Deconnexion/Content/No_Button/Text", "Canvas/UI/Settings_Button",
    "Canvas/UI/Video/Popup/Display", "Canvas/UI/Video/Popup/VideoClickArea",
    "Canvas/UI/Video/Popup/Footer_mask/Content/PlayPause_Toggle",
    "Canvas/UI/Video/Popup/Footer_mask/Content/Timeline_Slider",
    "Canvas/UI/Video/Popup/SubtitlesContainer/Background/Text",
    "Canvas/UI/Video/Popup/Header_mask/Content/Close_Button", "Canvas/UI/Video/Popup/Header_mask/Content/Text",
};

// What the turn rules find in the user-interface scene.
const std::vector<std::string> TURN_PATHS = {"Canvas/UI/OnDrag_Container"};

// --- the quiz screen and the mission panel
const std::vector<std::string> QUIZ_AND_PANEL_PATHS = {
    "Canvas/UI/QTE/Popup", "Canvas/UI/QTE/Popup/Header/Text", "Canvas/UI/QTE/Popup/Header/Profil_image",
    "Canvas/UI/QTE/Popup/ScoreFeedback", "Canvas/UI/QTE/Popup/ScoreFeedback/Value",
    "Canvas/UI/QTE/Popup/Timer_Indicator/Value", "Canvas/UI/QTE/Popup/Timer_Indicator/Contour",
    "Canvas/UI/QTE/Popup/Content", "Canvas/UI/QTE/Popup/Validate_Button", "Canvas/UI/QTE/Popup/Next_Button",
    "Canvas/UI/LeftPanel/Overlay", "Canvas/UI/LeftPanel/Profil_Button", "Canvas/UI/LeftPanel/Profil_Button/Picto",
    "Canvas/UI/LeftPanel/FeedbackClient_Popup", "Canvas/UI/LeftPanel/FeedbackClient_Popup/Overlay",
    "Canvas/UI/LeftPanel/FeedbackClient_Popup/Popup/Text",
    "Canvas/UI/LeftPanel/FeedbackClient_Popup/Popup/Profil_Background",
    "Canvas/UI/LeftPanel/FeedbackClient_Popup/Popup/Profil_Background/Picto", "Canvas/UI/LeftPanel/Profil_Popup",
    "Canvas/UI/Turn_Indicator", "Canvas/UI/Turn_Indicator/Turn_Picto", "Canvas/UI/Turn_Indicator/Turn_Picto/Text",
    "Canvas/UI/LeftPanel/Indicators/Turn_Indicator/Value", "Canvas/UI/LeftPanel/Indicators/Diamond_Indicator",
    "Canvas/UI/LeftPanel/Indicators/Diamond_Indicator/Value", "Canvas/UI/LeftPanel/Indicators/Happy_Indicator",
    "Canvas/UI/LeftPanel/Indicators/Happy_Indicator/Gauge",
    "Canvas/UI/LeftPanel/Indicators/Happy_Indicator/Gauge/Mask/Fill Area/Fill",
    "Canvas/UI/LeftPanel/Indicators/Happy_Indicator/Gauge/Mask/Fill Area/Fill/Value/Text",
    "Canvas/UI/LeftPanel/Indicators/Happy_Indicator/Gauge/Max",
    "Canvas/UI/LeftPanel/Indicators/Happy_Indicator/Smiley/Sad",
    "Canvas/UI/LeftPanel/Indicators/Happy_Indicator/Smiley/Neutral",
    "Canvas/UI/LeftPanel/Indicators/Happy_Indicator/Smiley/Happy",
    "Canvas/UI/LeftPanel/Indicators/Happy_Indicator/Gauge/Mask/Fill Area/Fill/Block_minus",
    "Canvas/UI/LeftPanel/Indicators/Happy_Indicator/Gauge/Mask/Fill Area/Fill/Block_plus",
    "Canvas/UI/LeftPanel/Indicators/Target_Indicator", "Canvas/UI/LeftPanel/Indicators/Target_Indicator/Value",
    "Canvas/UI/LeftPanel/Indicators/Score_Turn", "Canvas/UI/LeftPanel/Indicators/Score_Turn/Content/Value",
    "Canvas/UI/LeftPanel/Profil_Popup/Bandeau/Background",
    "Canvas/UI/LeftPanel/Profil_Popup/Bandeau/Background/Profil_image",
    "Canvas/UI/LeftPanel/Profil_Popup/Close_Button", "Canvas/UI/LeftPanel/Profil_Popup/Title_Text",
    "Canvas/UI/LeftPanel/Profil_Popup/Info_Profil/Text", "Canvas/UI/LeftPanel/Profil_Popup/Info_Purpose/Text",
    "Canvas/UI/LeftPanel/Profil_Popup/Info_Budget/Text", "Canvas/UI/LeftPanel/Profil_Popup/Info_Travel/Text",
    "Canvas/UI/LeftPanel/Profil_Popup/Info_Stopover/Text", "Canvas/UI/LeftPanel/Profil_Popup/Info_Hotel/Text",
    "Canvas/UI/LeftPanel/Profil_Popup/Info_Hotel", "Canvas/UI/LeftPanel/Profil_Popup/Consigne/Consigne_Text",
    "Canvas/UI/LeftPanel/Profil_Popup/Info_Text", "Canvas/UI/LeftPanel/Feedbacks/Happiness_FeedbackGood",
    "Canvas/UI/LeftPanel/Feedbacks/Happiness_FeedbackBad", "Canvas/UI/LeftPanel/Feedbacks/Diamond_FeedbackGood",
};

// --- the rewards screen
const std::vector<std::string> REWARDS_PATHS = {
    "Canvas/UI/Rewards",
    "Canvas/UI/Rewards/Overlay",
    "Canvas/UI/Rewards/Rewards_Container",
    "Canvas/UI/Rewards/Previous_Button",
    "Canvas/UI/Rewards/Next_Button",
    "Canvas/UI/Rewards/ValidateButton",
};

// --- the achievements popup, its banner, the certificate popup and the top bar's button
const std::vector<std::string> ACHIEVEMENTS_PATHS = {
    "Canvas/UI/Achievements", "Canvas/UI/Achievements/Overlay",
    "Canvas/UI/Achievements/Popup/Achievements_Container/Content", "Canvas/UI/Achievements/Popup/Page_indicators",
    "Canvas/UI/Achievements/Popup/Header/Title_Text", "Canvas/UI/Achievements/Popup/Close_Button",
    "Canvas/UI/Achievements/Popup/Previous_Button", "Canvas/UI/Achievements/Popup/Next_Button",
    "Canvas/UI/UpperRigth_Buttons/Achievement_Button", "Canvas/UI/UpperRigth_Buttons/Achievement_Button/Pastille",
    "Canvas/UI/UpperRigth_Buttons/Achievement_Button/Pastille/Value", "Canvas/UI/Achievement_Event",
    "Canvas/UI/Achievement_Event/Content/Badge", "Canvas/UI/Achievement_Event/Content/Title",
    "Canvas/UI/Achievement_Event/Content/Congrats", "Canvas/UI/Popups/Certificate_Popup",
    "Canvas/UI/Popups/Certificate_Popup/Popup/Title_Text", "Canvas/UI/Popups/Certificate_Popup/Popup/Main_Text",
};

// --- the collection popup, its quiz viewer and the top bar's button
const std::vector<std::string> COLLECTION_PATHS = {
    "Canvas/UI/Collection", "Canvas/UI/Collection/Overlay", "Canvas/UI/Collection/Popup/Header/Title_Text",
    "Canvas/UI/Collection/Popup/Close_Button", "Canvas/UI/Collection/Popup/Next_Button",
    "Canvas/UI/Collection/Popup/Previous_Button", "Canvas/UI/UpperRigth_Buttons/Collection_Button",
    "Canvas/UI/UpperRigth_Buttons/Collection_Button/Pastille", "Canvas/UI/Collection/Popup/Filters",
    "Canvas/UI/Collection/Popup/Filters/ResetFilters_Button", "Canvas/UI/Collection/Popup/No_Result",
    "Canvas/UI/Collection/Popup/No_Result/Title", "Canvas/UI/Collection/Popup/No_Result/Text",
    "Canvas/UI/Collection/Popup/Cards_Container/Content", "Canvas/UI/Collection/Popup/BonusCards_Container/Content",
    "Canvas/UI/Collection/Popup/QTE_Container/Content", "Canvas/UI/Collection/Popup/Combos_Container/Content",
    "Canvas/UI/Collection/Popup/Videos_Container/Content", "Canvas/UI/Collection/QTE_Viewer",
    "Canvas/UI/Collection/QTE_Viewer/Question/Text", "Canvas/UI/Collection/QTE_Viewer/Choices_Container",
    "Canvas/UI/Collection/QTE_Viewer/Overlay", "Canvas/UI/Collection/QTE_Viewer/Close_Button",
    "Canvas/UI/Collection/Popup/Page_indicators", "Canvas/UI/Collection/Popup/Toggles/Cards_Toggle",
    "Canvas/UI/Collection/Popup/Toggles/Bonus_Toggle", "Canvas/UI/Collection/Popup/Toggles/QTE_Toggle",
    "Canvas/UI/Collection/Popup/Toggles/Videos_Toggle", "Canvas/UI/Collection/Popup/Toggles/Combo_Toggle",
};

// --- the tournament list and the popup of one tournament
const std::vector<std::string> TOURNAMENTS_PATHS = {
    "Canvas/UI/Tournaments/Overlay",
    "Canvas/UI/Tournaments/Tournaments_List/Header/Title_Text",
    "Canvas/UI/Tournaments/Tournaments_List/Tournaments_Container/Content",
    "Canvas/UI/Tournaments/Tournaments_List/Page_indicators",
    "Canvas/UI/Tournaments/Tournaments_List/Previous_Button",
    "Canvas/UI/Tournaments/Tournaments_List/Next_Button",
    "Canvas/UI/Tournaments/Tournaments_List/Close_Button",
    "Canvas/UI/Tournaments/Tournament_Popup/Header/Title_Text",
    "Canvas/UI/Tournaments/Tournament_Popup/Header/Tournament_End",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Description/Text",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Rewards/Images",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Rewards/Images/Specific",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Rewards/Images/InGame",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Rewards/Images/Real",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Rewards/Images/Tournament",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Rewards/Title",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Rewards/Previous_Button",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Rewards/Next_Button",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Rewards/Page_indicators",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Infos/PlayerRank/Cups",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Infos/PlayerRank/Cups/Background",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Infos/PlayerRank/Title/Text",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Infos/PlayerRank/Rank/Place",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Infos/PlayerRank/Rank/Pseudo",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Infos/PlayerRank/Rank/Score",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Infos/Cups",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Infos/Cups/Platinum",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Infos/Cups/Div1",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Infos/Container/Message",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Infos/Container/TopRanks",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Infos/Container/TopRanks/Title_Background/Text",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Infos/Container/TopRanks/Content/Viewport/Grid",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Infos/Container/Leaderboard",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Infos/Container/Leaderboard/Title/Text",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Infos/Container/Leaderboard/Content/Viewport/Grid",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Start",
    "Canvas/UI/Tournaments/Tournament_Popup/Content/Start/Text",
    "Canvas/UI/Tournaments/Tournament_Popup/Close_Button",
};

// --- the news popup
const std::vector<std::string> NEWS_PATHS = {
    "Canvas/UI/Popups/News_Popup",
    "Canvas/UI/Popups/News_Popup/Popup",
    "Canvas/UI/Popups/News_Popup/Popup/Header/Text",
    "Canvas/UI/Popups/News_Popup/Popup/Content/Pictos",
    "Canvas/UI/Popups/News_Popup/Popup/Content/Pictos/Cup",
    "Canvas/UI/Popups/News_Popup/Popup/Content/Pictos/Info",
    "Canvas/UI/Popups/News_Popup/Popup/Content/Pictos/Bulb",
    "Canvas/UI/Popups/News_Popup/Popup/Content/Title",
    "Canvas/UI/Popups/News_Popup/Popup/Content/Text",
    "Canvas/UI/Popups/News_Popup/Popup/Content/Date",
    "Canvas/UI/Popups/News_Popup/Popup/Page_indicators",
    "Canvas/UI/Popups/News_Popup/Previous_Button",
    "Canvas/UI/Popups/News_Popup/Next_Button",
    "Canvas/UI/Popups/News_Popup/Popup/Close_Button",
    "Canvas/UI/Popups/News_Popup/Overlay",
};

// --- the satisfaction gauge's hatch over a pending gain
const std::vector<std::string> GAUGE_PATHS = {
    "Canvas/UI/LeftPanel/Indicators/Happy_Indicator/Gauge/Mask/Fill Area/Fill/Block_plus/Image",
};

// --- the results screen and the location pictures behind it
const std::vector<std::string> RESULTS_SCREEN_PATHS = {
    "Canvas/UI/Victory", "Canvas/UI/Victory/Overlay", "Canvas/UI/Victory/Popup/Header/Text",
    "Canvas/UI/Victory/Popup/Content", "Canvas/UI/Victory/Popup/Footer/GaugeIndicator",
    "Canvas/UI/Victory/Popup/Footer/GaugeIndicator/Gauge", "Canvas/UI/Victory/Popup/Footer/GaugeIndicator/Reward1",
    "Canvas/UI/Victory/Popup/Footer/GaugeIndicator/Reward2", "Canvas/UI/Victory/Popup/Footer/GaugeIndicator/Reward3",
    "Canvas/UI/Victory/Popup/Footer/Target_Indicator/Value", "Canvas/UI/Victory/Next_Button",
    "Canvas/UI/Victory/Particles_Stars", "Canvas/UI/Backgrounds", "Canvas/UI/Backgrounds/Location_OldTown",
    "Canvas/UI/Backgrounds/Location_Harbour", "Canvas/UI/Backgrounds/Location_Hills", "Canvas/UI/Backgrounds/Temp",
};

// --- the played cards on the review map: the panel, its pages, the overlay and the pins' counters
const std::vector<std::string> REVIEW_PATHS = {
    "Canvas/UI/EndTurn/PlayedCards", "Canvas/UI/EndTurn/PlayedCards/Mask/Content",
    "Canvas/UI/EndTurn/PlayedCards/Header/Text", "Canvas/UI/EndTurn/PlayedCards/Page_indicators",
    "Canvas/UI/EndTurn/PlayedCards/Page_indicators/Page_Indicator3", "Canvas/UI/EndTurn/PlayedCards/Previous_Button",
    "Canvas/UI/EndTurn/PlayedCards/Next_Button", "Canvas/UI/EndTurn/PlayedCards/Close_Button",
    "Canvas/UI/OverlayForEndTurn", "Canvas/UI/EndTurn/Next_Button",
    "Canvas/UI/Map_Selection/Pins_Container/Location_OldTown/Counter/Text",
    "Canvas/UI/Map_Selection/Pins_Container/Location_Harbour/Counter/Text",
    "Canvas/UI/Map_Selection/Pins_Container/Location_Hills/Counter/Text",
};

// --- the detailed results pages of a turn
const std::vector<std::string> DETAIL_PAGES_PATHS = {
    "Canvas/UI/Victory_Details/Overlay", "Canvas/UI/Victory_Details/Popup/Header/Turn_Picto",
    "Canvas/UI/Victory_Details/Popup/Header/Turn_Picto/Picto_x4", "Canvas/UI/Victory_Details/Popup/Header/Text",
    "Canvas/UI/Victory_Details/Popup/Profil/Profil_Picto/Picto", "Canvas/UI/Victory_Details/Popup/Profil/Text",
    "Canvas/UI/Victory_Details/Popup/Profil/Title", "Canvas/UI/Victory_Details/Popup/Mask/QTE_Container",
    "Canvas/UI/Victory_Details/Popup/Mask/QTE_Container/Question/Text",
    "Canvas/UI/Victory_Details/Popup/Mask/QTE_Container/Choices_Container",
    "Canvas/UI/Victory_Details/Popup/Mask/PlayedCards_Container",
    "Canvas/UI/Victory_Details/Popup/Mask/Combos_Container",
    "Canvas/UI/Victory_Details/Popup/Mask/Combos_Container/Background",
    "Canvas/UI/Victory_Details/Popup/Page_indicators", "Canvas/UI/Victory_Details/Popup/Print_Button",
    "Canvas/UI/Victory_Details/Popup/Next_Button", "Canvas/UI/Victory_Details/Popup/Previous_Button",
    "Canvas/UI/Victory_Details/Popup/Close_Button",
};

// --- the tutorial: its overlay, one panel per step of the sample content, the combo explanation
const std::vector<std::string> TUTORIAL_PATHS = {
    "Canvas/UI/OverlayForTutorial", "Canvas/UI/Tutorial_Container",
    "Canvas/UI/Tutorial_Container/Tutorial_Combo/Text", "Canvas/UI/Tutorial_Container/Tutorial_Combo/NextButton",
    "Canvas/UI/Tutorial_Container/Map_Tuto_1_Step_01/Text", "Canvas/UI/Tutorial_Container/Map_Tuto_1_Step_01/NextButton",
    "Canvas/UI/Tutorial_Container/Map_Tuto_1_Step_02/Text", "Canvas/UI/Tutorial_Container/Map_Tuto_1_Step_02/NextButton",
    "Canvas/UI/Tutorial_Container/Map_Tuto_2_Step_01/Text", "Canvas/UI/Tutorial_Container/Map_Tuto_2_Step_01/NextButton",
    "Canvas/UI/Tutorial_Container/Map_Tuto_3_Step_01/Text", "Canvas/UI/Tutorial_Container/Map_Tuto_3_Step_01/NextButton",
    "Canvas/UI/Tutorial_Container/Map_Tuto_3_Step_02/Text", "Canvas/UI/Tutorial_Container/Map_Tuto_3_Step_02/NextButton",
    "Canvas/UI/Tutorial_Container/Mission1_Step_01/Text", "Canvas/UI/Tutorial_Container/Mission1_Step_01/NextButton",
    "Canvas/UI/Tutorial_Container/Mission1_Step_02/Text", "Canvas/UI/Tutorial_Container/Mission1_Step_02/NextButton",
    "Canvas/UI/Tutorial_Container/Mission1_Step_03/Text", "Canvas/UI/Tutorial_Container/Mission1_Step_03/NextButton",
    "Canvas/UI/Tutorial_Container/Mission1_Step_04/Text", "Canvas/UI/Tutorial_Container/Mission1_Step_04/NextButton",
    "Canvas/UI/Tutorial_Container/Mission2_Step_01/Text", "Canvas/UI/Tutorial_Container/Mission2_Step_01/NextButton",
    "Canvas/UI/Tutorial_Container/Mission2_Step_02/Text", "Canvas/UI/Tutorial_Container/Mission2_Step_02/NextButton",
    "Canvas/UI/Tutorial_Container/Mission3_Step_01/Text", "Canvas/UI/Tutorial_Container/Mission3_Step_01/NextButton",
    "Canvas/UI/Tutorial_Container/Mission3_Step_02/Text", "Canvas/UI/Tutorial_Container/Mission3_Step_02/NextButton",
    "Canvas/UI/Tutorial_Container/Mission4_Step_01/Text", "Canvas/UI/Tutorial_Container/Mission4_Step_01/NextButton",
    "Canvas/UI/Tutorial_Container/Mission4_Step_02/Text", "Canvas/UI/Tutorial_Container/Mission4_Step_02/NextButton",
    "Canvas/UI/Tutorial_Container/Mission4_Step_03/Text", "Canvas/UI/Tutorial_Container/Mission4_Step_03/NextButton",
};

// The parameter is the screen width in pixels; the height is 1080 throughout. Each test runs once
// per width with a new fixture object, so no view, handler count or log carries over from one
// width to the other through the fixture's members. A new test in this class has to set the
// resolution from GetParam(), otherwise both of its runs would check the same layout.
class ShippedScenesTest : public testing_support::MarevoFixture, public ::testing::WithParamInterface<int> {
protected:
    // Tells whether a failed lookup has been reported since the logs were last cleared. It matches
    // the word "Missing" with that capital, at any log level, and says only that a line exists,
    // not which one. The tests therefore print their error lines separately, so that a failure can
    // be traced to a path.
    bool AnyMissing() {
        for (const kit::LoggedLine& line : kit.Log().Lines()) {
            if (line.text.find("Missing") != std::string::npos) return true;
        }
        // The game's log and the engine's console are separate records, and a failed lookup may be
        // written to either one, so both have to be searched.
        return kit.Console().Contains("Missing");
    }
};

// From the boot scene down the start-up road: both scenes are bound, and no
// lookup of the binding or of the scene loading misses anything.
TEST_P(ShippedScenesTest, TheStartUpRoadBindsEveryViewWithoutAMiss) {
    // Set before the boot, so that the start-up already sees the width it has to choose a layout
    // for. The two widths give aspect ratios of 2.0 and about 2.17. Changing the resolution after
    // the boot would leave the views bound to the scene that was picked for the earlier size.
    eng::Screen::SetResolution(GetParam(), 1080);
    ASSERT_NE(BootShippedGame(), nullptr);
    // Guards the checks that follow. A start-up that stopped before loading a scene would log no
    // failed lookup either, and the test would pass without having bound anything.
    EXPECT_TRUE(kit.Log().Contains("SceneLoaded"));
    // This first look covers the lookups made by the views and by the scene loading themselves.
    // The same question is asked again at the end for the lists above. Keeping the two apart shows
    // whether the start-up or an explicit lookup was at fault.
    EXPECT_FALSE(AnyMissing());
    EXPECT_TRUE(kit.Log().Texts(jyr::utils::LogCategory::ERROR).empty());

    GlobalViewsManager* views = GlobalViewsManager::Instance();
    ASSERT_NE(views, nullptr);
    auto menu = views->GetSceneObjectHierarchyFromUIMenu();
    auto ui = views->GetSceneObjectHierarchyFromUIScene();
    // The menu and the user interface live in separate scenes, each with its own hierarchy. A path
    // is therefore only meaningful against the right one, and both hierarchies have to exist
    // before the lists are walked.
    ASSERT_TRUE(menu && ui);
    // The returned object is dropped on purpose: the lookup is made for the log line it leaves
    // when the path cannot be found. No path stops the walk, so a single run reports the failures
    // of all the lists together instead of just the first.
    for (const std::string& path : MENU_PATHS) menu->GetSceneObject(path, true);
    // From here on the lists belong to the user-interface scene. They are kept apart by screen, so
    // some paths occur in more than one of them, such as "Canvas/UI/Cards_Selection" in UI_PATHS
    // and in CARD_VIEWS_PATHS; looking such a path up twice changes nothing in the result. A new
    // list has to get a loop of its own here, because declaring it checks nothing.
    for (const std::string& path : UI_PATHS) ui->GetSceneObject(path, true);
    for (const std::string& path : CARD_PATHS) ui->GetSceneObject(path, true);
    for (const std::string& path : CARD_VIEWS_PATHS) ui->GetSceneObject(path, true);
    for (const std::string& path : SETTINGS_AND_VIDEO_PATHS) ui->GetSceneObject(path, true);
    for (const std::string& path : TURN_PATHS) ui->GetSceneObject(path, true);
    for (const std::string& path : GAME_BOARD_PATHS) ui->GetSceneObject(path, true);
    for (const std::string& path : LOCATION_PATHS) ui->GetSceneObject(path, true);
    for (const std::string& path : QUIZ_AND_PANEL_PATHS) ui->GetSceneObject(path, true);
    for (const std::string& path : GAUGE_PATHS) ui->GetSceneObject(path, true);
    for (const std::string& path : TUTORIAL_PATHS) ui->GetSceneObject(path, true);
    for (const std::string& path : RESULTS_SCREEN_PATHS) ui->GetSceneObject(path, true);
    for (const std::string& path : REVIEW_PATHS) ui->GetSceneObject(path, true);
    for (const std::string& path : DETAIL_PAGES_PATHS) ui->GetSceneObject(path, true);
    for (const std::string& path : REWARDS_PATHS) ui->GetSceneObject(path, true);
    for (const std::string& path : ACHIEVEMENTS_PATHS) ui->GetSceneObject(path, true);
    for (const std::string& path : COLLECTION_PATHS) ui->GetSceneObject(path, true);
    for (const std::string& path : TOURNAMENTS_PATHS) ui->GetSceneObject(path, true);
    for (const std::string& path : NEWS_PATHS) ui->GetSceneObject(path, true);
    EXPECT_FALSE(AnyMissing());
    // AnyMissing gives only a yes or no. Printing each error line as a failure puts the text of
    // the message, and with it the cause, into the test output.
    for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::ERROR)) ADD_FAILURE() << line;
}

// What the shell plays and shows: the sound roots with their mixer, every
// clip of the sound table, the popups' animators with the triggers they are
// sent, and the fade panel.
TEST_P(ShippedScenesTest, TheShellFindsItsSoundsAnimatorsAndPanels) {
    eng::Screen::SetResolution(GetParam(), 1080);
    GlobalManager* registry = BootShippedGame();
    ASSERT_NE(registry, nullptr);

    jyr::managers::SoundManager& sound = *registry->soundManager;
    // The mixer and the sources are used below, so the test stops here if the sound manager did
    // not finish its initialisation during the boot.
    ASSERT_TRUE(sound.isInit);
    ASSERT_NE(sound.audioMixer, nullptr);
    EXPECT_TRUE(sound.audioInUIScene);
    // Walks the sound ids by number from 0 to COUNT - 1, so a sound added to the table is covered
    // without a change here. The cast relies on the enum values being contiguous over that range.
    for (int id = 0; id < jyr::managers::SoundTable::COUNT; ++id) {
        const auto sound_id = static_cast<jyr::managers::Sounds>(id);
        // FXLimit has a number within the range but is not treated as a sound of its own, so no
        // source or clip is asked of it.
        if (sound_id == jyr::managers::Sounds::FXLimit) continue;
        // Played before it is inspected: the checks look at the source in the state PlayFX leaves
        // it in. A null source ends the test, because the next lines dereference it. A source
        // without a clip or without a mixer group is only recorded, with the clip's path or the
        // id, so one run lists each sound that lacks its asset.
        sound.PlayFX(sound_id, false);
        eng::AudioSource* source = sound.SourceOf(sound_id);
        ASSERT_NE(source, nullptr) << id;
        EXPECT_NE(source->Clip(), nullptr) << jyr::managers::SoundTable::ClipPath(sound_id);
        EXPECT_NE(source->OutputAudioMixerGroup(), nullptr) << id;
    }
    sound.SetMixerVolume(jyr::managers::AudioGroup::Music, 0.0f);
    // The upper bound is inclusive and taken from MusicGameplay, so the loop relies on that being
    // the highest group. A group placed after it in the enum would not be visited. Each group's
    // volume is driven through a named parameter of the mixer, and a name that the mixer asset
    // does not expose would leave that volume without effect.
    for (int group = 0; group <= static_cast<int>(jyr::managers::AudioGroup::MusicGameplay); ++group) {
        EXPECT_TRUE(sound.audioMixer->HasParameter(
            jyr::managers::SoundTable::ExposedParameter(static_cast<jyr::managers::AudioGroup>(group))));
    }

    GlobalViewsManager* views = GlobalViewsManager::Instance();
    jyr::views::PopupView& popup = *views->popupView;
    // The calls from here to HideLoading make the views send their triggers and fill their
    // widgets; most of them have no direct check. What they do wrong shows up as log or console
    // lines, which are read once at the end. Both kinds of popup are opened, because they use
    // different nodes of the scene, Info_Popup and Info_Popup2.
    popup.ShowPopup({"Turn", ""}, {"Go", ""}, 0.0f, true, jyr::views::TypePicto::Turn, 3, 10);
    popup.ShowBigPopup({"Welcome", ""}, {"Main", ""}, {"Tap", ""}, -1.0f);
    // Shown and hidden without a frame in between, so the animator gets both requests before its
    // next update.
    popup.ShowConsigne({"Warning", ""}, 2.0f);
    popup.HideConsigne();
    views->communElementsView->SetNotificationsOnNews(3);
    views->fadeController->StartFadeIn(true);
    // The loading screen belongs to the menu scene, so this pair reaches the other hierarchy as
    // well as the one used by the popups.
    registry->loadingManager->ShowLoading();
    registry->loadingManager->HideLoading();
    // Animators act on their triggers when frames run. Without these frames the log checks below
    // would be read before the controllers and curves had been used.
    kit.Frames(5);
    EXPECT_TRUE(views->fadeController->fadePanel);
    EXPECT_TRUE(views->pauseView->overlayGO);
    // Counts the turn objects the popup holds once it has been shown for turn 3 of 10.
    EXPECT_EQ(popup.turnGOBynumberMaxTurn.size(), 10u);

    EXPECT_FALSE(AnyMissing());
    for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::ERROR)) ADD_FAILURE() << line;
    // The game's log and the console are checked separately for errors, because engine components
    // such as the animators report to the console and not to the game's log.
    for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Error)) ADD_FAILURE() << line;
}

// The mission list screens, bound by the start-up: their templates build,
// every animator finds its controller, curves and triggers, and the end of
// the list's appearance comes from its animation.
TEST_P(ShippedScenesTest, TheMissionListScreensBuildTheirTemplatesAndPlayTheirAnimators) {
    eng::Screen::SetResolution(GetParam(), 1080);
    ASSERT_NE(BootShippedGame(), nullptr);
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    jyr::views::MissionSelectionView& selection = *views->missionSelectionView;
    jyr::views::MissionSelectionPopupView& list = *views->missionSelectionPopupView;
    jyr::views::MissionPopupView& popup = *views->missionPopupView;
    using jyr::managers::RewardType;
    // Three different kinds of reward, one for each of the Reward1 to Reward3 nodes that UI_PATHS
    // lists. The same vector is passed to the list entries and to the popup.
    const std::vector<RewardType> kinds = {RewardType::Gift, RewardType::BusinessHour, RewardType::BonusCard};

    // The mission screen is put into a plausible state before the list opens: hours remaining, a
    // running timer and a number on each of the two buttons. None of these values is read back;
    // the calls are made so that a widget or trigger that cannot be found leaves a line in the
    // logs.
    selection.SetVisibilitySelectionMission(true);
    selection.SetEmptyBusinessHourRemaining(false);
    selection.SetBusinessHourRemaining(4);
    selection.StartBusinessHourTimer(600.0f);
    selection.SetValuePastilleMission(2);
    selection.SetValuePastilleTournament(1);
    int appeared = 0;
    // Added before the list is made visible, so that the event cannot be raised before there is a
    // handler to count it.
    list.OnAnimationEnded.Add(eng::HandlerKey::Explicit(this), [&] { ++appeared; }).Release();
    // The list is initialised first and filled afterwards, and made visible last. The two missions
    // added are the two children expected in the container at the end. One is given a score and
    // stars and the other zeros, so both forms of an entry are built from the template.
    list.InitPopup(0, 2);
    list.AddMission("Mission4", 120, 3, kinds, true);
    list.AddMission("Mission5", 0, 0, kinds, false);
    list.SetVisibilityPopup(true);
    kit.RunFor(1.0);
    // The count must be exactly 1. With 0, the animation never reached the point that reports its
    // end; with 2, a listener would act twice for one appearance. Giving the list a full second of
    // running time leaves room for the animation to play out.
    EXPECT_EQ(appeared, 1);
    list.SetVisibilityPopup(false);
    // The list is closed before this popup opens, so the two run one after the other. Four videos
    // are passed so that they do not fit on one page, which gives OnNextVideoClicked somewhere to
    // go.
    popup.ShowPopup("Mission4", {"Pitch", ""}, "2", 3, {"Stay", ""}, {"Name", ""}, {"Profile", ""}, {{"A", ""}},
                    "900", true, 2, kinds, 80, {"Video1", "Video2", "Video3", "Video4"}, true);
    // The opening is given time to finish before the click, and the click's own movement gets
    // another second below. Clicking at once would test a popup that is still opening.
    kit.RunFor(1.0);
    popup.OnNextVideoClicked();
    kit.RunFor(1.0);

    // The entries are still in the container although the list was hidden above, so hiding does
    // not remove them.
    EXPECT_EQ(list.missionsContainerGO->ChildCount(), 2u);
    // Four videos lead to two indicators, one for each page and not one for each video.
    EXPECT_EQ(popup.videoIndicators.size(), 2u);
    EXPECT_FALSE(AnyMissing());
    // No video miniature ships with the sample content.
    const auto unexpected = [](const std::string& line) {
        return line.find("There is no miniature for id ") == std::string::npos;
    };
    for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::ERROR)) {
        if (unexpected(line)) ADD_FAILURE() << line;
    }
    for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Error)) {
        if (unexpected(line)) ADD_FAILURE() << line;
    }
    for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Warning)) {
        // Leaving out the first letter matches both "Animator" and "animator". Other warnings are
        // let through: only those about animators matter here, since a trigger or state that
        // cannot be found may be reported as a warning and not as an error.
        if (line.find("nimator") != std::string::npos) ADD_FAILURE() << line;
    }
}

// The game boards, bound by the start-up: a board per slot count, and every
// animator they drive (boards, slots, the combo glow, a card's matching
// marks) finds its controller, curves and triggers.
TEST_P(ShippedScenesTest, TheGameBoardsBindTheirBoardsAndPlayTheirAnimators) {
    eng::Screen::SetResolution(GetParam(), 1080);
    ASSERT_NE(BootShippedGame(), nullptr);
    jyr::views::MissionGameBoardView& boards = *GlobalViewsManager::Instance()->missionGameBoardView;
    // One entry for each of the boards GameBoardx1 to GameBoardx4 named in GAME_BOARD_PATHS.
    EXPECT_EQ(boards.gameboardGOByNumber.size(), 4u);
    // The combo animator is triggered directly further down, so both the helper and its animator
    // have to be there before the test goes on.
    ASSERT_TRUE(boards.cardComboAnimations && boards.cardComboAnimations->ComboAnimator);

    // The board with four slots is used throughout, as it gives the most slots to drive. It is
    // initialised before it is shown, and the frames after the calls let its animators start
    // before slots and cards are changed.
    boards.InitGameBoard(4);
    boards.SetVisibilityGameBoardsButKeepCardsVisible(true);
    boards.SetVisibilityGameBoard(true, 4);
    boards.SetVisibilityValidateGameboardButton(true);
    kit.Frames(2);
    // A real card template is used, because its own animators and matching marks are part of what
    // is checked. It is placed into a slot below, where it becomes part of the board.
    eng::SceneObject* card = eng::Instantiate(jyr::utils::UIConsts::GAME_CARD_TEMPLATE_PATH);
    ASSERT_NE(card, nullptr);
    // The order goes from broad to narrow: all slots of board 4 are set to DragOut, then slot 2
    // alone to DragOver. The other way round, the call for the whole board would overwrite slot 2
    // and the hover state would never be played.
    boards.SetAllContainerSlotInState(4, jyr::views::SlotState::DragOut, jyr::views::SlotTaken::Both);
    boards.SetContainerSlotState(4, 2, jyr::views::SlotState::DragOver);
    // The outer key is the number of slots of the board and the inner key is the slot, so this
    // picks slot 2 of the four-slot board. Neither lookup is checked before it is dereferenced;
    // the test relies on the boards having been bound at start-up.
    boards.SetCardInGameBoardContainer(card, boards.cardContainerGOByNumberByGameBoardNumber.Find(4)->Find(2)->Get());
    kit.Frames(2);
    // The flags are mixed on purpose, so the marks are driven with both values in a single call.
    // The card has had two frames in its slot by now, so its animators are running when they are
    // addressed.
    boards.SetCardMatchingFeedbacks(card, true, true, false, true, false);
    // Sent straight to the animator instead of through a method of the view. If the controller had
    // no trigger of this name, the complaint would have to come from the engine, which is why the
    // animator warnings are read at the end.
    boards.cardComboAnimations->ComboAnimator->SetTrigger("Play");
    boards.SetVisibilityGameBoardsButKeepCardsVisible(false);
    boards.SetVisibilityCardsOverlay(true);
    // Long enough for the combo glow, the hiding of the boards and the overlay to play on
    // together. A curve that points at a node that is not there can only be noticed while its clip
    // is being played.
    kit.RunFor(2.5);
    boards.SetVisibilityGameBoard(false, 0);
    kit.Frames(2);

    EXPECT_FALSE(AnyMissing());
    for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::ERROR)) ADD_FAILURE() << line;
    for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Error)) ADD_FAILURE() << line;
    for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Warning)) {
        if (line.find("nimator") != std::string::npos) ADD_FAILURE() << line;
    }
}

// The settings panel and the video popup open and close through their
// animators in both layouts, their controls found.
TEST_P(ShippedScenesTest, TheSettingsPanelAndTheVideoPopupOpenAndClose) {
    eng::Screen::SetResolution(GetParam(), 1080);
    GlobalManager* registry = BootShippedGame();
    ASSERT_NE(registry, nullptr);
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    jyr::views::SettingsView& settings = *views->settingsView;
    // Samples each part of the panel, the sound sliders, the home page choice and the log-out
    // choice, before the panel is opened. The test goes no further if one of them was not bound,
    // as a panel without its controls is not worth opening.
    ASSERT_TRUE(settings.musicSlider && settings.fxSlider && settings.homePage.yes && settings.logOut.no);
    settings.setVisibilitySettingsPopup(true);
    kit.Frames(2);
    // The animator sits on the outer Settings object, while the visible part is its child "Popup",
    // which is the one that gets switched on and off. The reference is taken once and used again
    // after closing, so closing has to deactivate the panel and not destroy it.
    eng::SceneObject& panel = *settings.settingsPopupAnimator->Object().FindChild("Popup");
    EXPECT_TRUE(panel.IsActiveSelf());
    settings.setVisibilitySettingsPopup(false);
    // Activation is changed by the animator and not by the call itself, so the flag is read only
    // after frames have run. Reading it straight after the call would still give the old state.
    kit.Frames(2);
    EXPECT_FALSE(panel.IsActiveSelf());

    jyr::views::VideoPlayerView& video = *views->videoPlayerView;
    ASSERT_TRUE(video.player && video.timelineSlider && video.playPauseToggle);
    // The source is set before the popup is shown, so the popup opens with a video to play.
    video.SetSrc("V_Intro", false);
    video.Show();
    kit.Frames(2);
    eng::SceneObject& popup = *video.popupAnimator->Object().FindChild("Popup");
    EXPECT_TRUE(popup.IsActiveSelf());
    // The footer holds the play button and the timeline, as SETTINGS_AND_VIDEO_PATHS shows. It has
    // to be visible as soon as the popup opens, without a touch on the video first.
    EXPECT_TRUE(popup.FindChild("Footer_mask")->IsActiveSelf());
    video.QuitVideo();
    kit.Frames(2);
    // Quitting has to hide the popup again through the same animator. A panel left active would
    // stay over the screens beneath it.
    EXPECT_FALSE(popup.IsActiveSelf());

    EXPECT_FALSE(AnyMissing());
    for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::ERROR)) ADD_FAILURE() << line;
}

// The zoomed card popup and the card selection screen, bound at start-up:
// the popup opens into its "ON" state and closes; closed, and with the
// selection screen hidden, neither leaves anything that takes a touch.
TEST_P(ShippedScenesTest, TheZoomedCardAndTheCardSelectionOpenAndClose) {
    eng::Screen::SetResolution(GetParam(), 1080);
    ASSERT_NE(BootShippedGame(), nullptr);
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    jyr::views::ZoomCardView& zoom = *views->zoomCardView;
    jyr::views::MissionCardSelectionView& selection = *views->missionCardSelectionView;
    // Beyond the animator, these are the parts the popup works with while a card is zoomed. The
    // test stops if one is unbound, since the lines below dereference the animator and the
    // overlay.
    ASSERT_TRUE(zoom.animator && zoom.overlayImage && zoom.selectToggle && zoom.feedback && zoom.profilPopupContainerGO);
    ASSERT_TRUE(selection.cardsSelectionAnimator && selection.cardsContainerCardAnimations &&
                selection.bonusCardsContainerCardAnimations && selection.validateSelectedCardsButton);

    int opened = 0;
    // Counts the end of the opening. The handler is in place before Show, so an early event would
    // be counted too.
    zoom.OnEndAnimation.Add(eng::HandlerKey::Explicit(this), *views, [&] { ++opened; });
    zoom.Show();
    kit.Frames(20);
    // After 20 frames the transition has to be over and the animator at rest in "ON"; a name of an
    // intermediate state would mean that it got stuck on the way. The count of exactly one shows
    // that the end was reported, and reported once.
    EXPECT_EQ(zoom.animator->GetCurrentAnimatorStateInfo(0).ShortName(), "ON");
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(zoom.overlayImage->Object().IsActiveSelf());
    zoom.Hide();
    kit.Frames(5);
    EXPECT_EQ(zoom.animator->GetCurrentAnimatorStateInfo(0).ShortName(), "OFF");
    // The overlay's own active flag is checked, not how transparent it is. A transparent image
    // that is still active can go on taking touches and block the screen below, although nothing
    // is to be seen.
    EXPECT_FALSE(zoom.overlayImage->Object().IsActiveSelf());

    selection.SetVisibilitySelectionCards(true);
    kit.Frames(10);
    // The selection screen has a controller of its own with states called "Shown" and "Hidden",
    // where the zoom popup uses "ON" and "OFF". These names are read from the controllers, so
    // renaming a state there makes this test fail.
    EXPECT_EQ(selection.cardsSelectionAnimator->GetCurrentAnimatorStateInfo(0).ShortName(), "Shown");
    selection.SetVisibilitySelectionCards(false);
    kit.Frames(2);
    // Hiding gets 2 frames where showing got 10, so it has to reach "Hidden" almost at once. A
    // slow fade-out added to the controller would need more frames here.
    EXPECT_EQ(selection.cardsSelectionAnimator->GetCurrentAnimatorStateInfo(0).ShortName(), "Hidden");

    EXPECT_FALSE(AnyMissing());
    for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::ERROR)) ADD_FAILURE() << line;
    for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Error)) ADD_FAILURE() << line;
}

// The instruction bar of the mission phases sits at the top of the screen,
// over the business-hour counter and the mission list: until a phase shows
// it, and again once it is hidden, its panel is gone.
TEST_P(ShippedScenesTest, TheInstructionBarCoversNothingUntilAPhaseShowsIt) {
    // The boot is done step by step here instead of through BootShippedGame. The shipped scenes
    // have to be selected first, because the Boot scene is loaded from them below.
    UseShippedScenes();
    eng::Screen::SetResolution(GetParam(), 1080);
    // Answers the connectivity question with yes straight away, so the start-up does not depend on
    // a network. It has to be set before the Boot scene loads. The co_return makes the lambda a
    // coroutine, as the return type asks; it captures nothing and takes the callback by value, so
    // nothing it uses can disappear while the routine is alive.
    GameManager::SetConnectivityProbe([](std::function<void(bool)> answer) -> eng::Routine {
        answer(true);
        co_return;
    });
    auto boot = kit.Engine().Scenes().LoadSceneAsync("Boot");
    ASSERT_TRUE(kit.UpdateUntil(120, [&] {
        // In the first frames the registry's object does not exist yet, so its presence is tested
        // before Instance() is asked for. Until then the condition is simply false and the wait
        // continues.
        GlobalManager* registry = GlobalManager::backendGO() ? GlobalManager::Instance() : nullptr;
        // A counter of 0 is not enough on its own, because it is also 0 before the first load has
        // begun. The wait therefore also asks for a recorded scene of type Building, which shows
        // that the loads have really taken place.
        return registry && registry->sceneManager->scenesInLoading == 0 &&
               registry->sceneManager->sceneNameBySceneType.count(ESceneType::Building) == 1;
    }));
    jyr::views::PopupView& popup = *GlobalViewsManager::Instance()->popupView;
    ASSERT_TRUE(popup.consigneAnimator);
    // The bar's visible part is the "Background" child of the animated object, so the child is
    // what gets checked.
    eng::SceneObject& panel = *popup.consigneAnimator->Object().FindChild("Background");
    kit.Frames(2);
    // IsActiveInHierarchy also takes the parents into account, so the panel counts as hidden if it
    // or an object above it is inactive. What matters is whether it covers the screen, not which
    // object is switched off.
    EXPECT_FALSE(panel.IsActiveInHierarchy()) << "hidden from the start";

    // A duration of 0 makes this a standing instruction: it stays until it is hidden. The next
    // call passes 1 second and is a passing warning shown over it.
    popup.ShowConsigne({"Play a card", ""}, 0.0f);
    kit.Frames(2);
    EXPECT_TRUE(panel.IsActiveInHierarchy());
    popup.ShowConsigne({"Not there", ""}, 1.0f);
    // Half a second in, the warning is still showing. After the further second below, 1.5 seconds
    // have passed and its time is over, yet the panel must stay, because the standing instruction
    // has not been withdrawn. If the end of a warning simply hid the bar, the second check would
    // fail.
    kit.RunFor(0.5);
    EXPECT_TRUE(panel.IsActiveInHierarchy()) << "a warning flashes in the bar";
    kit.RunFor(1.0);
    EXPECT_TRUE(panel.IsActiveInHierarchy()) << "back to the standing instruction";
    // One call has to be enough to clear the bar, even though both a standing instruction and a
    // warning were shown before it.
    popup.HideConsigne();
    kit.Frames(2);
    EXPECT_FALSE(panel.IsActiveInHierarchy());
}

// The hand, bound by the start-up: its container, hover layer and overlay
// with their components; and the hand's card templates with the hit area,
// animators and end behaviours the hand drives, and the bonus link indicator.
TEST_P(ShippedScenesTest, TheHandFindsItsLayersAndItsCardsWhatTheyPlay) {
    eng::Screen::SetResolution(GetParam(), 1080);
    ASSERT_NE(BootShippedGame(), nullptr);
    jyr::views::MissionDeckView& deck = *GlobalViewsManager::Instance()->missionDeckView;
    // Records at once whether the hand's layers are bound, without stopping. The two that are
    // dereferenced below, the overlay and the hover layer, get an ASSERT of their own just before
    // they are used.
    EXPECT_TRUE(deck.deckAnimator && deck.deckToggleGroup && deck.deckGO && deck.deckOverGO && deck.overlayImage);
    ASSERT_TRUE(deck.overlayImage);
    // The overlay has to be inactive after the start-up, before a card has been touched, so that
    // it does not cover the board.
    EXPECT_FALSE(deck.overlayImage->Object().IsActiveSelf());
    ASSERT_TRUE(deck.deckOverGO);
    const auto* hoverGroup = deck.deckOverGO->GetComponent<eng::CanvasGroup>();
    ASSERT_NE(hoverGroup, nullptr);
    // The hover layer lies over the hand. If its group blocked raycasts, the enlarged copy would
    // take the pointer away from the card that caused it, and the hover would end as soon as it
    // began.
    EXPECT_FALSE(hoverGroup->blocksRaycasts) << "the hover copy must leave the pointer to the card beneath";

    using jyr::utils::UIConsts;
    // The hand holds item cards and bonus cards and drives both in the same way, so both templates
    // have to offer the same parts. The path is added to the messages to tell which of them
    // failed.
    for (const std::string& path : {UIConsts::GAME_CARD_TEMPLATE_PATH, UIConsts::BONUS_GAME_CARD}) {
        eng::SceneObject* card = eng::Instantiate(path);
        ASSERT_NE(card, nullptr) << path;
        auto* animator = card->GetComponent<eng::Animator>();
        ASSERT_NE(animator, nullptr) << path;
        // Behaviours belong to the animator's controller, not to the card object, so they are
        // asked of the animator. They are how the code learns that a feedback state has ended; a
        // controller without them would play the same animation and report nothing.
        EXPECT_NE(animator->GetBehaviour<jyr::utils::FeedbackEndStateMachine>(), nullptr) << path;
        EXPECT_NE(animator->GetBehaviour<jyr::utils::FeedbackStateMachine>(), nullptr) << path;
        // The toggle is the card's hit area and has its own animator, apart from the one on the
        // card. Its canvas group lets the hit area be switched without touching the rest of the
        // card.
        eng::SceneObject* toggle = card->FindChild("Card_Toggle");
        ASSERT_NE(toggle, nullptr) << path;
        EXPECT_NE(toggle->GetComponent<eng::Toggle>(), nullptr) << path;
        EXPECT_NE(toggle->GetComponent<eng::CanvasGroup>(), nullptr) << path;
        EXPECT_NE(toggle->GetComponent<eng::Animator>(), nullptr) << path;
        // Destroyed at once and not at the end of a frame, so the next template is built without
        // this card still in the scene.
        eng::DestroyImmediate(*card);
    }
    // Instantiated again for a part that only the item card is asked for: BonusLinks is the node
    // that holds the indicators of linked bonus cards, and it is not listed for the bonus card's
    // template.
    eng::SceneObject* item = eng::Instantiate(UIConsts::GAME_CARD_TEMPLATE_PATH);
    EXPECT_NE(item->FindChild("BonusLinks"), nullptr);
    eng::DestroyImmediate(*item);
    eng::SceneObject* indicator = eng::Instantiate("Gui_Assets/Prefabs/BonusLink_Indicator");
    ASSERT_NE(indicator, nullptr);
    EXPECT_NE(indicator->FindChild<eng::Text>("Value"), nullptr);
    // Three of the five pictos that the bonus cards carry; the two multiplier pictos are not asked
    // for here. The paths begin at the indicator's root.
    for (const char* picto : {"Pictos/Score_Picto", "Pictos/Budget_Picto", "Pictos/Satisfaction_Picto"}) {
        EXPECT_NE(indicator->FindChild(picto), nullptr) << picto;
    }
    auto* pulse = indicator->GetComponent<eng::Animator>();
    ASSERT_NE(pulse, nullptr);
    // The indicator's pulse has to report its end as the cards' feedback does, so its controller
    // needs the same end behaviour. The other one, FeedbackStateMachine, is not required of it.
    EXPECT_NE(pulse->GetBehaviour<jyr::utils::FeedbackEndStateMachine>(), nullptr);
    eng::DestroyImmediate(*indicator);
    EXPECT_FALSE(AnyMissing());
    for (const std::string& line : kit.Console().Texts(eng::ConsoleStream::Error)) ADD_FAILURE() << line;
}

// Runs each test of the class at both widths. The suffix becomes part of the test name, for
// example "Layouts/ShippedScenesTest.TheHandFindsItsLayersAndItsCardsWhatTheyPlay/Wide", which
// shows at once which layout failed.
INSTANTIATE_TEST_SUITE_P(Layouts, ShippedScenesTest, ::testing::Values(2160, 2340),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // 2160 itself is not above the limit and is called "Standard"; 2340
                             // is called "Wide". GoogleTest needs the names to be unique within
                             // the suite, so a third width above 2160 would need a name of its own
                             // here.
                             return info.param > 2160 ? std::string("Wide") : std::string("Standard");
                         });

}  // namespace
