/*
 * Tests AudioSource as a component on scene objects, where AudioPlaybackTest uses bare sources.
 * Templates name a clip, a mixer and a group as text, and the component has to turn these into
 * live objects before it plays on awake. Frames run by the kit move the sound forward, and
 * switching an object off or on stops or starts it. The backend's log and its list of active
 * voices serve as evidence.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Instantiate.h"
#include "tests/kit/EngineFixture.h"
#include "tests/kit/EngineServices.h"

namespace {

using eng::AudioSource;

class AudioSourceTest : public testing::Test {
protected:
    // Services are attached before a test creates objects, and both assets are on disk before a
    // template or Load asks for them.
    void SetUp() override {
        kit::AttachEngineServices(kit.Engine());
        kit.WriteAsset("Sounds/FX/Vandrel Clic v2_2.clip", "length=0.5\n");
        kit.WriteAsset("Audio/Main.mixer",
                       R"(<AudioMixer name="Main"><Group name="Master"><Group name="effects"/></Group></AudioMixer>)");
    }
    void TearDown() override { kit.Shutdown(); }

    eng::HeadlessAudioBackend& Backend() { return *eng::Audio::Headless(); }

    kit::Runtime kit;
};

TEST_F(AudioSourceTest, TemplateSourceResolvesClipAndGroupAndPlaysOnAwake) {
    kit.WriteAsset("Prefabs/Click.template", R"(<template>
  <object name="clic">
    <component type="AudioSource">
      <field name="clip">Sounds/FX/Vandrel Clic v2_2</field>
      <field name="mixer">Audio/Main</field>
      <field name="outputAudioMixerGroup">effects</field>
      <field name="volume">0.5</field>
    </component>
  </object>
</template>)");
    eng::SceneObject* object = eng::Instantiate("Prefabs/Click");
    ASSERT_NE(object, nullptr);
    AudioSource* source = object->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);

    EXPECT_TRUE(source->IsPlaying());
    ASSERT_EQ(Backend().Played().size(), 1u);
    const eng::VoiceSettings& played = Backend().Played()[0];
    EXPECT_EQ(played.clip->Name(), "Vandrel Clic v2_2");
    // Compares pointers, which works because looking up the same mixer path again gives the same
    // live mixer.
    EXPECT_EQ(played.group, eng::Audio::Mixer("Audio/Main")->FindGroup("effects"));
    // The logged start already carries 0.5, so the template's fields were applied before the sound
    // began.
    EXPECT_EQ(played.volume, 0.5f);
    EXPECT_EQ(played.sourceName, "clic");
}

TEST_F(AudioSourceTest, SoundRunsOnUnscaledTimeAndStopsWithItsObject) {
    eng::SceneObject& object = eng::CreateObject("music");
    AudioSource& source = object.AddComponent<AudioSource>();
    source.SetClip(eng::AudioClip::Load("Sounds/FX/Vandrel Clic v2_2"));
    source.Play();
    // Game time stands still from here, yet ten frames of 0.02 s still move the sound by 0.2 s.
    kit.Time().timeScale = 0.0f;
    kit.Frames(10, 0.02f);
    EXPECT_NEAR(source.Time(), 0.2, 1e-6);
    // 26 frames make 0.52 s, just past the clip's 0.5 s.
    kit.Frames(16, 0.02f);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    object.SetActive(false);
    EXPECT_TRUE(Backend().ActiveVoices().empty());
    object.SetActive(true);  // plays on enable only with playOnAwake and a clip
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(source.Loop()) << "settings made in code survive re-enabling";
}

}  // namespace
