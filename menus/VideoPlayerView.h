#pragma once

#include <functional>
#include <string>

#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

namespace eng {
class Animator;
class Image;
class Slider;
class Text;
class Toggle;
class VideoPlayer;
enum class VideoEventType;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
class LocalisationView;

// The popup that plays the game's videos, streamed from the content host:
// title, play/pause, timeline, close button and subtitles in the game's
// language. It drives the video playback component found under its popup.
class VideoPlayerView : public eng::Component {
public:
    using OnVideoPlayerEvent = eng::Event<>;
    // Gives a base address of the videos.
    using GetBackendURL = std::function<std::string()>;

    OnVideoPlayerEvent OnShow;
    OnVideoPlayerEvent OnHide;
    // The video reached its end; while nobody listens the popup closes instead.
    OnVideoPlayerEvent OnEnd;

    GetBackendURL GetSDURL;
    GetBackendURL GetHDURL;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    virtual void InitLocalisation(LocalisationView* localisationView);

    void SetTitle(const LocString& title);
    void SetSrc(const std::string& videoId, bool isHD);
    void Show();
    void Hide();
    void Play();
    void Pause();
    void QuitVideo();
    void OnGlobalPause(bool paused);
    void setResolution(bool isHD);

    bool IsVisible() const { return isVisible; }

    // Control handlers, public so that scene controls may call them too.
    void OnChangeValueOnPlayPauseToggle(bool on);
    void OnChangeValueOnHdSdToggle(bool on);
    void OnChangeValueOnFullScreenToggle(bool on);
    void OnChangeValueOnSoundToggle(bool on);
    void OnChangeValueOnTimelineSlider(float value);
    void OnChangeValueOnSoundSlider(float value);

    std::string _baseSDURL;
    std::string _baseHDURL;
    std::string _currentVideoID;
    bool isHD = false;
    bool isVisible = false;
    bool _ignoreValueChangeOnTimelinSlider = false;
    LocalisationView* localisationView = nullptr;

    eng::Ref<eng::Animator> popupAnimator;
    eng::Ref<eng::VideoPlayer> player;
    eng::Ref<eng::Image> clickArea;
    eng::Ref<eng::Toggle> playPauseToggle;
    eng::Ref<eng::Toggle> hdSdToggle;
    eng::Ref<eng::Toggle> fullScreenToggle;
    eng::Ref<eng::Toggle> soundToggle;
    eng::Ref<eng::Slider> timelineSlider;
    eng::Ref<eng::Slider> soundSlider;
    eng::Ref<eng::Image> subtitlesBackground;
    eng::Ref<eng::Text> subtitlesText;
    eng::Ref<eng::Text> titleText;

protected:
    void Update() override;

private:
    void OnMediaVideoEvent(eng::VideoPlayer& source, eng::VideoEventType type);
    void ApplyVolumeRule();
    void _UpdateSubtitlesBackground();
    void SetTrigger(const char* trigger);
    void ResetTimeline();
};

}  // namespace jyr::views
