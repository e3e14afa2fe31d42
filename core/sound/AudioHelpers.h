#pragma once

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class AudioSource;
}

namespace jyr::managers {

// Plays a list of audio sources given in the scene; animation events and
// controls call its operations. Absent or disabled sources are skipped.
class AudioHelpers : public eng::Component {
public:
    std::vector<eng::Ref<eng::AudioSource>> audioSources;

    void PlayAllAudio();
    void PlayAudioNum(int n);
    void PlayAudioByName(const std::string& name);
    void PauseAllAudio();
    void StopAllAudio();

    static void Register();
};

}  // namespace jyr::managers
