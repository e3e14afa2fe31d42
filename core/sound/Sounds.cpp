/*
 * Answers lookups about a sound from one constant table, indexed by the numeric value of its
 * Sounds enumerator. The name, clip and mixer group lookups go through RowOf, which turns an id
 * outside the table into null, and they then return an empty string. The volume group and its
 * exposed parameter come from switches instead, so a new sound needs a row at its own index, a
 * larger COUNT and, for a music, a case in VolumeGroup.
 */
#include "core/sound/Sounds.h"

#include <array>

namespace jyr::managers {

namespace {
struct Row {
    const char* name;
    const char* clip;
    const char* group;  // null: the effects group
};
// Row order is the enum's order: clic is 5, so its row must be the sixth. A misplaced row shifts
// the sounds after it onto the wrong clips, and a row too few leaves null names at the end, which
// cannot become strings.
constexpr std::array<Row, SoundTable::COUNT> ROWS = {{
    {"musicMenu", "Vandrel Home MV1 2 min", "Home"},
    {"musicGameplay", "Vandrel Gameplay MV1", "Gameplay"},
    {"musicCardSelect", "Vandrel Selection de cartes MV1", "Selection"},
    {"musicDiorama", "Vandrel Phase 3D MV1 2 min", "Phase3D"},
    {"FXLimit", "", ""},
    {"clic", "Vandrel Clic v2_2", nullptr},
    {"invalid", "Vandrel Action invalide 2", nullptr},
    {"cardDistribution", "Vandrel Distribution des cartes v2", nullptr},
    {"cardFlip", "Vandrel Retourner une carte v2", nullptr},
    {"cardPickFromProposal", "Vandrel Entree Sortie d'une carte", nullptr},
    {"cardFromToHand", "Vandrel Prendre une carte", nullptr},
    {"cardSelection", "Vandrel Validation de carte phase Selection", "Validation"},
    {"cardPlace", "Vandrel Ancrage de carte", nullptr},
    {"cardBonusDestruction", "Vandrel Destruction carte bonus", nullptr},
    {"cardCombo", "Vandrel Combo Cartes", nullptr},
    {"feedbackGood", "Vandrel Feedback positif", nullptr},
    {"feedbackBad", "Vandrel Feedback negatif v2", "Feedback negatif"},
    {"happinessGain", "Vandrel Gain satisfaction v2", nullptr},
    {"happinessLoss", "Vandrel Perte satisfaction v2", nullptr},
    {"missionEndWin", "Vandrel Score fin de Mission", nullptr},
    {"missionEndFail", "Vandrel Mission Failed", nullptr},
    {"scoreBip", "Vandrel incrementation compteur 3", nullptr},
    {"rewardGain", "Vandrel Deblocage de recompense", nullptr},
    {"rewardStars", "Vandrel Rewards etoiles", nullptr},
    {"buildingConstruction", "Vandrel Construction de batiment", nullptr},
    {"notification", "Vandrel notification de texte", nullptr},
}};

const Row* RowOf(Sounds id) {
    const int index = static_cast<int>(id);
    return index >= 0 && index < SoundTable::COUNT ? &ROWS[static_cast<std::size_t>(index)] : nullptr;
}
}  // namespace

std::string SoundTable::Name(Sounds id) {
    const Row* row = RowOf(id);
    return row ? row->name : "";
}

std::string SoundTable::ClipName(Sounds id) {
    const Row* row = RowOf(id);
    return row ? row->clip : "";
}

std::string SoundTable::ClipPath(Sounds id) {
    const std::string clip = ClipName(id);
    // Without this return, an id outside the table would give the bare folder prefix.
    if (clip.empty()) return {};
    return (IsMusic(id) ? MUSICS_PATH : FX_PATH) + clip;
}

std::string SoundTable::MixerGroupName(Sounds id) {
    const Row* row = RowOf(id);
    if (row == nullptr) return {};
    return row->group ? row->group : EFFECTS_GROUP;
}

// Independent of the mixer group: cardSelection plays through "Validation" but follows the FX
// volume here, by way of the default.
AudioGroup SoundTable::VolumeGroup(Sounds id) {
    switch (id) {
        case Sounds::musicMenu: return AudioGroup::MusicHome;
        case Sounds::musicGameplay: return AudioGroup::MusicGameplay;
        case Sounds::musicCardSelect: return AudioGroup::MusicSelection;
        case Sounds::musicDiorama: return AudioGroup::MusicPhase3D;
        default: return AudioGroup::FX;
    }
}

std::string SoundTable::ExposedParameter(AudioGroup group) {
    switch (group) {
        case AudioGroup::Master: return "MasterVolume";
        case AudioGroup::Music: return "MusicVolume";
        case AudioGroup::FX: return "FXVolume";
        case AudioGroup::MusicPhase3D: return "MusicPhase3DVolume";
        case AudioGroup::MusicHome: return "MusicHomeVolume";
        case AudioGroup::MusicSelection: return "MusicSelectionVolume";
        case AudioGroup::MusicGameplay: return "MusicGameplayVolume";
    }
    // Reached by a value cast from outside the enum; with no default above, compilers can warn
    // about an enumerator left out.
    return {};
}

}  // namespace jyr::managers
