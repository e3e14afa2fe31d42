#pragma once

#include <utility>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/views/LocString.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

namespace jyr::views {
class TipsView;
}

namespace jyr::managers {

// The loading tips: drawn at random without repetition until every tip of the
// game data has been shown, then a new cycle; a translator can step through
// them in order instead.
class TipsManager : public BaseManager {
public:
    using Tip = std::pair<views::LocString, views::LocString>;

    virtual void InitData();
    void Localize();
    std::vector<Tip> GetLoc_LoadingTips();
    void LaunchTips();
    void StopTips();
    void PassTips();
    void CloseTips();
    bool IsPassTips() const { return passTips; }

    eng::Event<> OnCloseTipsPass;
    eng::Ref<views::TipsView> tipsView;
    std::vector<Tip> loc_Tips_originals;
    std::vector<Tip> loc_Tips;
    bool passTips = false;

private:
    void Show(std::size_t index);
};

}  // namespace jyr::managers
