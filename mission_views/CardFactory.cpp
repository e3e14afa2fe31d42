/*
 * Supplies what the card factories share: access to the managers, a table of named colours,
 * lookups of named children and the filling of a card's tips list. The constructor takes the
 * managers from the global registry and reads the colours from images in the scene, so both have
 * to exist before a factory is built. GetColor later answers from that table or falls back to a
 * default colour. The lookup helpers return pointers that may be null, and ShowText accepts such a
 * null.
 */
#include "mission_views/CardFactory.h"

#include <functional>
#include <memory>

#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/utils/UIConsts.h"
#include "core/views/LocalisedText.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/model/Card.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace jyr::views {

using utils::JLog;
using utils::SceneObjectUtils;
using utils::UIConsts;

// Scales bytes to the 0 to 1 range: 255 gives 1.0 and 51 gives 0.2. The float divisor avoids
// integer division, which would turn everything below 255 into 0.
eng::Color ToColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

namespace {

// The views:: qualifier is needed: inside this unnamed namespace the plain name finds this
// overload first and hides the one with four components.
eng::Color ToColor(const utils::Color32& color) { return views::ToColor(color.r, color.g, color.b, color.a); }

// Depth first, the object itself first; an inactive object hides its subtree.
void ForEachActiveImage(eng::SceneObject& object, const std::function<void(eng::Image&)>& visit) {
    if (!object.IsActiveSelf()) return;
    for (eng::Image* image : object.GetComponents<eng::Image>()) {
        if (image->IsEnabled()) visit(*image);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) ForEachActiveImage(*object.GetChild(i), visit);
}

}  // namespace

CardFactory::CardFactory(eng::SceneObject* root) {
    // Read once, at construction. The factory keeps plain pointers, so the managers have to
    // outlive it.
    if (managers::GlobalManager* registry = managers::GlobalManager::Instance()) {
        localisationManager = registry->localisationManager.get();
        dataManager = registry->dataManager.get();
    }
    AddColors(root);
}

void CardFactory::AddColors(eng::SceneObject* root) {
    eng::SceneObject* colors = Child(root, UIConsts::COLORS_CONTAINER, true);
    if (colors == nullptr) return;
    // The lambda captures nothing, so the table is static and shared by all factories. The key is
    // the name of the image's object, and try_emplace keeps the first colour stored under a name,
    // even when a later factory reads another root.
    ForEachActiveImage(*colors,
                       [](eng::Image& image) { colorByColorID.try_emplace(image.Object().Name(), image.color); });
}

eng::Color CardFactory::GetColor(const std::string& colorID, bool isText, bool isItemCard) const {
    if (colorID.empty()) {
        JLog::Warning("GetColor - colorID is emtpy");
    } else {
        // Text colours have their own entries: "Blue" is looked up as "Blue_Text". A missing text
        // entry does not fall back to "Blue" but goes to the default below.
        const std::string key = isText ? colorID + "_Text" : colorID;
        if (auto found = colorByColorID.find(key); found != colorByColorID.end()) return found->second;
        JLog::Warning("GetColor - colorID " + key + " doesn't exists in dico");
    }
    // Reached for an empty id as well as for an unknown one, so the caller always gets a usable
    // colour.
    return ToColor(isItemCard ? UIConsts::ICONIC_CARD_COLOR : UIConsts::BONUS_CARD_COLOR);
}

eng::SceneObject* CardFactory::Child(eng::SceneObject* parent, const std::string& name, bool required) {
    return SceneObjectUtils::GetSceneObjectInChildrenRecursivly(parent, name, required);
}

// Uses the same search settings as ImageIn, so that texts and images are found under the same
// conditions.
eng::Text* CardFactory::TextIn(eng::SceneObject* parent, const std::string& name, bool required) {
    return SceneObjectUtils::GetComponentInChildren<eng::Text>(parent, name, true, required, false, 0, 0);
}

eng::Image* CardFactory::ImageIn(eng::SceneObject* parent, const std::string& name, bool required) {
    return SceneObjectUtils::GetComponentInChildren<eng::Image>(parent, name, true, required, false, 0, 0);
}

// Ignoring null lets callers pass the result of TextIn straight in.
void CardFactory::ShowText(eng::Text* text, const LocString& loc) const {
    if (text != nullptr) SetLocalisedText(localisationView, text, loc);
}

// Expects a path without extension and accepts either of the two formats. Without a running
// Runtime the answer is false.
bool CardFactory::PictureExists(const std::string& path) {
    eng::Runtime* runtime = eng::Runtime::Current();
    return runtime != nullptr && runtime->GetResources().Locate(path, {".png", ".svg"}).Ok();
}

void CardFactory::SetMedias(eng::SceneObject* back, const model::Card& card, eng::Color tipColor) const {
    eng::SceneObject* scroll = back ? back->FindChild("Scroll View") : nullptr;
    eng::SceneObject* viewport = scroll ? scroll->FindChild("Viewport") : nullptr;
    eng::SceneObject* list = viewport ? viewport->FindChild("Content") : nullptr;
    // Gives up before anything is removed if one level of the scroll view is missing.
    if (list == nullptr) return;
    // At once, so that a card filled again at once shows only its own tips.
    while (list->ChildCount() > 0) eng::DestroyImmediate(*list->GetChild(list->ChildCount() - 1));
    // Comes after the clearing, so a card without medias shows an empty list instead of the
    // previous card's tips.
    if (!card.medias) return;
    for (const std::shared_ptr<model::Media>& media : *card.medias) {
        if (!media) continue;
        eng::SceneObject* tip = eng::Instantiate(UIConsts::CARD_TIP_TEMPLATE, list);
        if (tip == nullptr) continue;
        // The bullet is optional; a tip without one still gets its text.
        if (auto* bullet =
                SceneObjectUtils::GetComponentInChildren<eng::Image>(tip, "Puce", false, false, false, 0, 0)) {
            bullet->color = tipColor;
        }
        auto* text = SceneObjectUtils::GetComponentInChildren<eng::Text>(tip, "", true, false, false, 1, 0);
        // Without a localisation manager the tip is still added, with the text its template came
        // with.
        if (localisationManager != nullptr) {
            ShowText(text,
                     localisationManager->GetCardsLoc_Value(media->id, model::LocMarevoConsts::Loc_Media_Text::Tips));
        }
    }
}

}  // namespace jyr::views
