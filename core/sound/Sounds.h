#pragma once

#include <cstdint>
#include <string>

namespace jyr::managers {

// The game's sounds: 0 to 3 are musics, FXLimit marks the limit and has no
// clip, the rest are effects.
enum class Sounds : std::int32_t {
    musicMenu = 0,
    musicGameplay = 1,
    musicCardSelect = 2,
    musicDiorama = 3,
    FXLimit = 4,
    clic = 5,
    invalid = 6,
    cardDistribution = 7,
    cardFlip = 8,
    cardPickFromProposal = 9,
    cardFromToHand = 10,
    cardSelection = 11,
    cardPlace = 12,
    cardBonusDestruction = 13,
    cardCombo = 14,
    feedbackGood = 15,
    feedbackBad = 16,
    happinessGain = 17,
    happinessLoss = 18,
    missionEndWin = 19,
    missionEndFail = 20,
    scoreBip = 21,
    rewardGain = 22,
    rewardStars = 23,
    buildingConstruction = 24,
    notification = 25,
};

// The mixer groups whose volumes the game exposes.
enum class AudioGroup : std::int32_t {
    Master = 0,
    Music = 1,
    FX = 2,
    MusicPhase3D = 3,
    MusicHome = 4,
    MusicSelection = 5,
    MusicGameplay = 6,
};

struct SoundTable {
    static constexpr int COUNT = 26;

    static bool IsMusic(Sounds id) { return static_cast<int>(id) < static_cast<int>(Sounds::FXLimit); }
    // The enumerator's name ("clic"), which is also the name of its object under "AudioFX".
    static std::string Name(Sounds id);
    // The clip's name under "Sounds/Musics/" or "Sounds/FX/"; empty for FXLimit.
    static std::string ClipName(Sounds id);
    // The resource path of the clip; empty for FXLimit.
    static std::string ClipPath(Sounds id);
    // The mixer group the sound plays through; "effects" names the group of the effects root.
    static std::string MixerGroupName(Sounds id);
    // The group whose exposed volume the sound follows.
    static AudioGroup VolumeGroup(Sounds id);
    // The exposed mixer parameter of a group ("MusicVolume").
    static std::string ExposedParameter(AudioGroup group);

    static inline const std::string EFFECTS_GROUP = "effects";
    static inline const std::string MUSICS_PATH = "Sounds/Musics/";
    static inline const std::string FX_PATH = "Sounds/FX/";
};

}  // namespace jyr::managers
