/*
 * Drives a popup that plays a video, by tying the controls found in the scene to an engine video
 * player. Bind must run first: it looks up each control, sets its starting state and connects its
 * events to the handlers here, and the other methods skip whatever it did not find. SetSrc opens a
 * file, the player's Prepared event then switches the controls on, and Update copies the playing
 * time to the timeline once per call. User input travels the other way, from slider or toggle to
 * player, and one shared flag keeps the view's own timeline writes from coming back as seeks.
 */
#include "menus/VideoPlayerView.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/managers/GlobalViewsManager.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/views/LocalisedText.h"
#include "core/views/PauseView.h"
#include "data/views/ILocalisableText.h"
#include "data/views/LocalisationView.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/runtime/Console.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace jyr::views {

namespace {
const std::string ROOT = "Canvas/UI/Video";
const std::string DISPLAY = "Canvas/UI/Video/Popup/Display";
const std::string CLICK_AREA = "Canvas/UI/Video/Popup/VideoClickArea";
const std::string FOOTER = "Canvas/UI/Video/Popup/Footer_mask/Content/";
const std::string HEADER = "Canvas/UI/Video/Popup/Header_mask/Content/";
const std::string SUBTITLES_BACKGROUND = "Canvas/UI/Video/Popup/SubtitlesContainer/Background";
const std::string SUBTITLES_TEXT = "Canvas/UI/Video/Popup/SubtitlesContainer/Background/Text";

// Equal as single-precision numbers compare as equal within their precision.
bool Approximately(double a, double b) {
    // The tolerance grows with the larger value: 60000 and 60000.05 count as equal, since 0.05 is
    // below 0.06. The tiny second bound lets 0 equal 0, because a strict comparison against a
    // scale of 0 would fail.
    const double scale = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(1e-6 * scale, 1e-37 * 8);
}

// The cast to unsigned char matters because tolower is undefined for negative char values, which
// bytes outside ASCII can produce.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Removes the handler before adding it, so a second Bind does not leave it registered twice.
// Callers test the control before the call, because the event they pass is already a member of it.
template <class Control, class Handler>
void Wire(Control* control, eng::Event<Handler>& event, VideoPlayerView* view,
          void (VideoPlayerView::*method)(Handler)) {
    if (control == nullptr) return;
    event.Remove(view, method);
    event.Add(view, method);
}
}  // namespace

void VideoPlayerView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    popupAnimator = hierarchy.GetComponent<eng::Animator>(ROOT, true);
    player = hierarchy.GetComponent<eng::VideoPlayer>(DISPLAY, true);
    if (eng::VideoPlayer* video = player.Get()) {
        video->events.Remove(this, &VideoPlayerView::OnMediaVideoEvent);
        video->events.Add(this, &VideoPlayerView::OnMediaVideoEvent);
    }

    clickArea = hierarchy.GetComponent<eng::Image>(CLICK_AREA, true);
    if (eng::Image* area = clickArea.Get()) {
        // Only the alpha changes, to 0, so the area keeps its tint and stays enabled but is not
        // seen.
        area->color = eng::Color{area->color.r, area->color.g, area->color.b, 0.0f};
        // The header and footer controls are shown once and stay shown.
        SetTrigger("Rollover");
    }

    playPauseToggle = hierarchy.GetComponent<eng::Toggle>(FOOTER + "PlayPause_Toggle", true);
    if (eng::Toggle* toggle = playPauseToggle.Get()) {
        Wire(toggle, toggle->onValueChanged, this, &VideoPlayerView::OnChangeValueOnPlayPauseToggle);
    }
    hdSdToggle = hierarchy.GetComponent<eng::Toggle>(FOOTER + "HdSd_Toggle", true);
    if (eng::Toggle* toggle = hdSdToggle.Get()) {
        // Set without notification, as a control left from an earlier Bind may already be wired to
        // the handler.
        toggle->SetIsOnWithoutNotify(false);
        toggle->Object().SetActive(false);
        Wire(toggle, toggle->onValueChanged, this, &VideoPlayerView::OnChangeValueOnHdSdToggle);
    }
    fullScreenToggle = hierarchy.GetComponent<eng::Toggle>(FOOTER + "FullScreen_Toggle", true);
    if (eng::Toggle* toggle = fullScreenToggle.Get()) {
        toggle->Object().SetActive(false);
        Wire(toggle, toggle->onValueChanged, this, &VideoPlayerView::OnChangeValueOnFullScreenToggle);
    }
    soundToggle = hierarchy.GetComponent<eng::Toggle>(FOOTER + "Sound_Toggle", true);
    if (eng::Toggle* toggle = soundToggle.Get()) {
        toggle->Object().SetActive(false);
        Wire(toggle, toggle->onValueChanged, this, &VideoPlayerView::OnChangeValueOnSoundToggle);
    }
    timelineSlider = hierarchy.GetComponent<eng::Slider>(FOOTER + "Timeline_Slider", true);
    if (eng::Slider* slider = timelineSlider.Get()) {
        // Changing the range can move the value and raise a change. The flag makes the timeline
        // handler ignore it if the slider was wired by an earlier Bind.
        _ignoreValueChangeOnTimelinSlider = true;
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(1.0f);
        _ignoreValueChangeOnTimelinSlider = false;
        Wire(slider, slider->onValueChanged, this, &VideoPlayerView::OnChangeValueOnTimelineSlider);
    }
    soundSlider = hierarchy.GetComponent<eng::Slider>(FOOTER + "Sound_Slider", true);
    if (eng::Slider* slider = soundSlider.Get()) {
        slider->Object().SetActive(false);
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(1.0f);
        // Half volume is only the slider's start position here. It reaches the player when
        // Prepared runs ApplyVolumeRule.
        slider->SetValueWithoutNotify(0.5f);
        Wire(slider, slider->onValueChanged, this, &VideoPlayerView::OnChangeValueOnSoundSlider);
    }

    subtitlesBackground = hierarchy.GetComponent<eng::Image>(SUBTITLES_BACKGROUND, true);
    if (eng::Image* background = subtitlesBackground.Get()) background->SetEnabled(false);
    subtitlesText = hierarchy.GetComponent<eng::Text>(SUBTITLES_TEXT, true);
    if (eng::Text* text = subtitlesText.Get()) text->text.clear();

    if (auto* close = hierarchy.GetComponent<eng::Button>(HEADER + "Close_Button", true)) {
        close->onClick.Remove(this, &VideoPlayerView::QuitVideo);
        close->onClick.Add(this, &VideoPlayerView::QuitVideo);
    }
    titleText = hierarchy.GetComponent<eng::Text>(HEADER + "Text", true);

    // The pause subscription is made only if the pause view exists at this moment; nothing later
    // in this class tries again.
    if (managers::GlobalViewsManager* views = managers::GlobalViewsManager::Instance()) {
        if (PauseView* pause = views->pauseView.Get()) {
            pause->OnPause.Remove(this, &VideoPlayerView::OnGlobalPause);
            pause->OnPause.Add(this, &VideoPlayerView::OnGlobalPause);
        }
    }
}

// Call after Bind, since the subtitle text comes from there. The view is stored even when that
// text is missing, because SetTitle and SetSrc use it too.
void VideoPlayerView::InitLocalisation(LocalisationView* view) {
    localisationView = view;
    if (localisationView == nullptr || !subtitlesText) return;
    if (ILocalisableText* face = subtitlesText->Object().GetComponent<ILocalisableText>()) {
        localisationView->SaveOriginalFont(*face);
    }
}

void VideoPlayerView::SetTitle(const LocString& title) { SetLocalisedText(localisationView, titleText.Get(), title); }

// Stores the id first, so setResolution can reopen it, then builds the addresses. For the id
// "Intro" in HD the video is the HD base plus "Intro.mp4", while the subtitles are the SD base
// plus "sub/", the language code and "/intro.srt". Subtitles are requested only when a
// localisation view is set and its language is not English. Without a player, only the id and the
// bases are kept.
void VideoPlayerView::SetSrc(const std::string& videoId, bool hd) {
    _currentVideoID = videoId;
    // The bases are read once: a later change of the links file does not reach the view.
    if ((_baseSDURL.empty() || _baseHDURL.empty()) && GetSDURL && GetHDURL) {
        _baseSDURL = GetSDURL();
        _baseHDURL = GetHDURL();
    }
    eng::VideoPlayer* video = player.Get();
    if (video == nullptr) return;
    video->Open((hd ? _baseHDURL : _baseSDURL) + videoId + ".mp4", true);
    if (localisationView != nullptr && localisationView->currentLang != Loc_Language::English) {
        // The SD base serves the subtitles of both qualities.
        video->EnableSubtitles(_baseSDURL + "sub/" + localisationView->GetLangInISOFormat() + "/" + Lower(videoId) +
                               ".srt");
    }
    ResetTimeline();
}

// Puts the slider back to 0 on a provisional range of 0 to 1, which Update replaces with the real
// length once the video is prepared. Without the flag, the write of 0 could reach the handler as a
// seek.
void VideoPlayerView::ResetTimeline() {
    eng::Slider* slider = timelineSlider.Get();
    if (slider == nullptr) return;
    _ignoreValueChangeOnTimelinSlider = true;
    slider->SetValue(0.0f);
    slider->SetMaxValue(1.0f);
    _ignoreValueChangeOnTimelinSlider = false;
}

void VideoPlayerView::Show() {
    isVisible = true;
    SetTrigger("Show");
    OnShow.Invoke();
}

// Clears isVisible, which stops Update from moving the timeline, and closes the player before
// OnHide is raised, so listeners run after the video has been let go.
void VideoPlayerView::Hide() {
    isVisible = false;
    SetTrigger("Hide");
    eng::Input::State().cursor.visible = true;
    if (eng::VideoPlayer* video = player.Get()) video->Close();
    OnHide.Invoke();
}

void VideoPlayerView::Play() {
    if (eng::VideoPlayer* video = player.Get()) video->Play();
}

void VideoPlayerView::Pause() {
    if (eng::VideoPlayer* video = player.Get()) video->Pause();
}

void VideoPlayerView::QuitVideo() {
    Pause();
    Hide();
}

// Pausing here leaves the play toggle untouched, so on resume it still tells whether the video was
// meant to be running. A video the user had paused stays paused.
void VideoPlayerView::OnGlobalPause(bool paused) {
    if (paused) {
        Pause();
    } else if (playPauseToggle && playPauseToggle->IsOn()) {
        Play();
    }
}

// Goes through SetSrc, so the file is opened again from the other base and the timeline returns to
// 0.
void VideoPlayerView::setResolution(bool hd) {
    isHD = hd;
    SetSrc(_currentVideoID, isHD);
}

void VideoPlayerView::OnChangeValueOnPlayPauseToggle(bool on) {
    if (on) {
        Play();
    } else {
        Pause();
    }
}

void VideoPlayerView::OnChangeValueOnHdSdToggle(bool /*on*/) {
    eng::Console::Info("HD / SD Toggle not supported anymore");
}

void VideoPlayerView::OnChangeValueOnFullScreenToggle(bool on) { SetTrigger(on ? "Window" : "FullScreen"); }

// The toggle means "sound on", hence the inverted mute flag.
void VideoPlayerView::OnChangeValueOnSoundToggle(bool on) {
    if (eng::VideoPlayer* video = player.Get()) video->SetMute(!on);
}

// The slider counts in milliseconds and the player in seconds: a value of 45000 seeks to 45.0.
// Values that match the current time are dropped, so no needless seek is made.
void VideoPlayerView::OnChangeValueOnTimelineSlider(float value) {
    if (_ignoreValueChangeOnTimelinSlider) return;
    eng::VideoPlayer* video = player.Get();
    if (video == nullptr) return;
    const double currentMs = video->Time() * 1000.0;
    if (Approximately(value, currentMs)) return;
    video->Seek(value / 1000.0);
}

void VideoPlayerView::OnChangeValueOnSoundSlider(float /*value*/) { ApplyVolumeRule(); }

// Brings the player's volume to the slider and keeps the sound toggle in step when the volume
// leaves or reaches zero. With the player at 0 and the slider at 0.5, the toggle goes on and the
// volume then becomes 0.5. The toggle tests need the old volume, so they read it before SetVolume.
void VideoPlayerView::ApplyVolumeRule() {
    eng::VideoPlayer* video = player.Get();
    if (video == nullptr || !soundSlider) return;
    const float slider = soundSlider->GetValue();
    const float current = video->Volume();
    if (Approximately(slider, current)) return;
    if (soundToggle) {
        if (slider != 0.0f && current == 0.0f) soundToggle->SetIsOn(true);
        if (current != 0.0f && slider == 0.0f) soundToggle->SetIsOn(false);
    }
    video->SetVolume(slider);
}

void VideoPlayerView::OnMediaVideoEvent(eng::VideoPlayer& /*source*/, eng::VideoEventType type) {
    if (type == eng::VideoEventType::Finished) {
        // Listeners of OnEnd take over what follows the end of the video; the popup closes by
        // itself only when there are none.
        if (!OnEnd.IsEmpty()) {
            OnEnd.Invoke();
            return;
        }
        Pause();
        Hide();
        return;
    }
    if (type != eng::VideoEventType::Prepared) return;
    // The first frame is ready.
    if (playPauseToggle) playPauseToggle->SetIsOn(true);
    if (fullScreenToggle) fullScreenToggle->SetIsOn(true);
    ApplyVolumeRule();
    // Called directly so the player receives the mute state even if the toggle did not change.
    if (soundToggle) OnChangeValueOnSoundToggle(soundToggle->IsOn());
}

void VideoPlayerView::_UpdateSubtitlesBackground() {
    if (!subtitlesBackground || !subtitlesText) return;
    subtitlesBackground->SetEnabled(!subtitlesText->text.empty());
}

void VideoPlayerView::Update() {
    eng::VideoPlayer* video = player.Get();
    if (video == nullptr) return;
    // Runs before the visibility test, so the background follows the subtitle text even while the
    // timeline is not being updated.
    _UpdateSubtitlesBackground();
    eng::Slider* slider = timelineSlider.Get();
    if (slider == nullptr || !video->IsPrepared() || !isVisible) return;
    _ignoreValueChangeOnTimelinSlider = true;
    // The maximum goes first: after a reset it is still 1, and a time of 12.5 seconds, written as
    // 12500, would lie outside the range.
    slider->SetMaxValue(static_cast<float>(video->Length() * 1000.0));
    slider->SetValue(static_cast<float>(video->Time() * 1000.0));
    _ignoreValueChangeOnTimelinSlider = false;
}

void VideoPlayerView::SetTrigger(const char* trigger) {
    if (eng::Animator* animator = popupAnimator.Get()) animator->SetTrigger(trigger);
}

}  // namespace jyr::views
