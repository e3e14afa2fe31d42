#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "core/sound/Sounds.h"
#include "data/model/Card.h"
#include "data/model/Combo.h"
#include "data/model/Qte.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "mission/records/DetailledTurn.h"
#include "mission/records/QTELocalization.h"
#include "mission/records/comboInfo.h"
#include "mission_screens/MissionBilanExpandedView.h"
#include "tests/kit/ShellFixture.h"
#include "tests/kit/UiDriver.h"

namespace detail_pages_test {

// The shipped phone user-interface scene at 1920 x 1080 with the sample
// content's cards in the registry, the detailed results view bound to it as
// the view registry binds it, and a driver that taps through the event system.
class DetailPagesFixture : public testing_support::ShellFixture {
protected:
    static inline const std::string POPUP = "Canvas/UI/Victory_Details";
    static inline const std::string QTE = "Canvas/UI/Victory_Details/Popup/Mask/QTE_Container";
    static inline const std::string CARDS = "Canvas/UI/Victory_Details/Popup/Mask/PlayedCards_Container";
    static inline const std::string COMBOS = "Canvas/UI/Victory_Details/Popup/Mask/Combos_Container";
    static inline const std::string INDICATORS = "Canvas/UI/Victory_Details/Popup/Page_indicators";

    void SetUp() override;
    void TearDown() override;

    // The i-th item card of the sample content.
    std::shared_ptr<jyr::model::Card> ItemCard(std::size_t i) const;
    // A played card with its four criteria: location, categories, profile, length of stay.
    static std::shared_ptr<jyr::managers::DetailledCard> Played(std::shared_ptr<jyr::model::Card> card, bool selected,
                                                                std::vector<bool> criteria = {});
    static std::shared_ptr<jyr::model::Qte> Quiz(std::vector<std::string> answers, std::vector<std::string> good,
                                                 const std::string& playerAnswer);
    static jyr::managers::QTELocalization QuizTexts(const jyr::model::Qte& quiz);
    static std::shared_ptr<jyr::model::Combo> ComboOf(const std::string& id);

    // The rules' call for one turn, with the quiz texts of its first quiz and
    // one combo page per given pair of cards.
    void Open(
        const jyr::managers::DetailledTurn& turn,
        const std::vector<std::pair<std::shared_ptr<jyr::model::Card>, std::shared_ptr<jyr::model::Card>>>& combos = {},
        int turnID = 1, int totalTurn = 3);

    // Frames until the paging buttons are usable again (at most two seconds).
    bool UntilPagingReturns();
    // The container shown now: the one in its "Shown" state.
    std::string ShownPage();

    eng::SceneObject& Object(const std::string& path) { return At(*root, path); }
    eng::Animator& AnimatorAt(const std::string& path) { return *Object(path).GetComponent<eng::Animator>(); }
    // Names of the live children of an object.
    std::vector<std::string> LiveChildren(const std::string& path);
    std::vector<std::string> Errors();
    int ErrorsContaining(const std::string& text);

    eng::SceneObject* root = nullptr;
    jyr::managers::GlobalManager* registry = nullptr;
    jyr::views::MissionBilanExpandedView* view = nullptr;
    std::vector<jyr::managers::Sounds> sounds;
    int closes = 0;
    int prints = 0;
    kit::UiDriver ui{kit};
};

}  // namespace detail_pages_test
