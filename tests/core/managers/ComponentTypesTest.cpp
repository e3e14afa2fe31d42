#include <gtest/gtest.h>

#include "core/managers/ComponentTypes.h"
#include "engine/object/ComponentRegistry.h"
#include "tests/kit/EngineFixture.h"

namespace {

class ComponentTypesTest : public kit::EngineFixture {};

// Every component that the shipped scenes (or copies of their objects) may
// hold is known by its class name, and registering twice changes nothing.
TEST_F(ComponentTypesTest, TheSystemsComponentsAreKnownByTheirClassNames) {
    jyr::managers::RegisterMarevoComponents();
    jyr::managers::RegisterMarevoComponents();
    for (const char* name :
         {"LoadInitScreen", "Main", "PlayerPreferencesManager", "InteractionTouch", "InteractionSingleClick",
          "ParticlePathAnimation", "CardAnimations", "CardComboAnimations", "Particle2DEmitter", "LocalisationView", "KeepOriginalFont",
          "CorrectionForLanguage", "ShowTextID", "InteractionCardViewTouch", "InteractionCardViewMouse",
          "InteractionHover", "InteractionSlotView", "ToggleEventBypass"}) {
        EXPECT_NE(eng::ComponentRegistry::Find(name), nullptr) << name;
    }
    EXPECT_TRUE(kit.Console().Lines().empty());
}

}  // namespace
