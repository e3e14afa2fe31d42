/*
 * Checks the conversions between Euler angles in degrees and quaternions, and the rotations built
 * from an axis or a direction. One rotation can be written as several triples of angles, so the
 * general cases compare rotations, and angles are compared number by number where one reading is
 * expected. The remaining inputs have no plain answer: a quarter turn of pitch, a zero axis or
 * quaternion, a direction along the up axis.
 */
#include "engine/world3d/EulerAngles.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/world3d/Transform.h"
#include "tests/engine/world3d/VectorMatchers.h"
#include "tests/kit/EngineFixture.h"

namespace {

using world3dtest::Near;
using world3dtest::SameRotation;

// Right is +x, up +y and forward +z, the left-handed frame in which the signs below hold.
const glm::vec3 RIGHT{1, 0, 0};
const glm::vec3 UP{0, 1, 0};
const glm::vec3 FORWARD{0, 0, 1};

TEST(EulerAnglesTest, EachAngleTurnsTheWayOfTheLeftHandedConvention) {
    struct Case {
        glm::vec3 angles;
        glm::vec3 turned;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, FORWARD, RIGHT},    // a yaw to the right
        {{90, 0, 0}, FORWARD, -UP},      // a pitch down
        {{0, 0, 90}, RIGHT, UP},         // a roll
        {{0, -90, 0}, FORWARD, -RIGHT},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(eng::QuaternionFromEuler(c.angles) * c.turned, c.expected)) << world3dtest::Text(c.angles);
    }
}

// In a quaternion product the rightmost factor acts first: the roll of 50, then the pitch of 30,
// then the yaw of 40. The angles are nonzero and different, so a swapped order gives another
// rotation.
TEST(EulerAnglesTest, TheObjectTurnsAboutZThenXThenY) {
    const glm::vec3 angles{30, 40, 50};
    const glm::quat expected =
        eng::AngleAxis(40, UP) * eng::AngleAxis(30, RIGHT) * eng::AngleAxis(50, FORWARD);
    EXPECT_TRUE(SameRotation(eng::QuaternionFromEuler(angles), expected));
}

TEST(EulerAnglesTest, AnglesAreBroughtIntoTheTurnFromZeroTo360) {
    struct Case {
        float in;
        float out;
    };
    // The hard case is -1e-7: adding 360 to it in float rounds to exactly 360, which is outside
    // the range, so it has to come out as 0.
    for (const Case c : {Case{0, 0}, {45, 45}, {360, 0}, {405, 45}, {-90, 270}, {-360, 0}, {720, 0}, {-1e-7f, 0},
                         {359.5f, 359.5f}}) {
        EXPECT_FLOAT_EQ(eng::NormalizeAngle360(c.in), c.out) << c.in;
    }
}

// A yaw written as local Euler angles reads back as the same yaw, always in [0, 360).
TEST(EulerAnglesTest, AYawWrittenAndReadBackGivesItsAngleInTheTurn) {
    struct Case {
        float written;
        float read;
    };
    // Whole turns are lost in the quaternion: -725 + 3 * 360 = 355. A yaw of 135 is also the
    // rotation (180, 315, 180); the checks that x and z are 0 rule out that second reading.
    const Case cases[] = {{0, 0},     {1, 1},     {45, 45},   {89.5f, 89.5f}, {90, 90},   {135, 135},
                          {180, 180}, {200, 200}, {270, 270}, {359, 359},     {360, 0},   {-30, 330},
                          {-180, 180}, {450, 90}, {-725, 355}};
    kit::Runtime kit;
    eng::Transform& transform = eng::Transform::Of(eng::CreateObject("Spinner"));
    for (const Case& c : cases) {
        transform.SetLocalEulerAngles({0, c.written, 0});
        const glm::vec3 read = transform.GetLocalEulerAngles();
        EXPECT_NEAR(read.x, 0.0f, 1e-3f) << c.written;
        EXPECT_NEAR(read.z, 0.0f, 1e-3f) << c.written;
        EXPECT_NEAR(read.y, c.read, 2e-3f) << c.written;
        EXPECT_GE(read.y, 0.0f);
        EXPECT_LT(read.y, 360.0f);
    }
}

TEST(EulerAnglesTest, AnglesReadBackDescribeTheSameRotation) {
    const glm::vec3 cases[] = {{10, 20, 30},   {80, 190, 300}, {-45, 0, 170}, {100, 10, 0},
                               {270, 30, 60}, {0, 0, 181},    {89.9f, 5, 7}, {-10, -20, -30}};
    // The angles themselves may change on the way: (100, 10, 0) pitches past straight down and has
    // to read as (80, 190, 180), the same rotation with its pitch in range.
    for (const glm::vec3 angles : cases) {
        const glm::quat rotation = eng::QuaternionFromEuler(angles);
        const glm::vec3 read = eng::EulerFromQuaternion(rotation);
        EXPECT_TRUE(SameRotation(eng::QuaternionFromEuler(read), rotation)) << world3dtest::Text(angles);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(read[i], 0.0f);
            EXPECT_LT(read[i], 360.0f);
        }
        // The pitch always reads within a quarter turn either side of level.
        EXPECT_TRUE(read.x <= 90.0f + 1e-3f || read.x >= 270.0f - 1e-3f) << world3dtest::Text(read);
    }
}

// Here yaw and roll turn about the same vertical line, so only their combination can be recovered.
// (90, 30, 20) reads as (90, 10, 0), the roll taken off the yaw; (-90, 0, 45) reads as (270, 45,
// 0), the roll added to it.
TEST(EulerAnglesTest, AtAQuarterTurnOfPitchTheRollReadsZeroAndTheYawCarriesTheTurn) {
    for (const glm::vec3 angles : {glm::vec3(90, 30, 0), glm::vec3(90, 30, 20), glm::vec3(-90, 0, 45)}) {
        const glm::quat rotation = eng::QuaternionFromEuler(angles);
        const glm::vec3 read = eng::EulerFromQuaternion(rotation);
        EXPECT_NEAR(read.z, 0.0f, 1e-3f) << world3dtest::Text(angles);
        EXPECT_TRUE(SameRotation(eng::QuaternionFromEuler(read), rotation, 2e-3f)) << world3dtest::Text(angles);
        EXPECT_FALSE(std::isnan(read.y));
    }
}

TEST(EulerAnglesTest, AZeroAxisOrAZeroQuaternionTurnsNothing) {
    // The glm constructor takes w first, so (1, 0, 0, 0) is the rotation that turns nothing.
    EXPECT_TRUE(SameRotation(eng::AngleAxis(45, glm::vec3(0)), glm::quat(1, 0, 0, 0)));
    EXPECT_TRUE(Near(eng::EulerFromQuaternion(glm::quat(0, 0, 0, 0)), glm::vec3(0)));
    // An unnormalised quaternion reads as its normalised rotation.
    const glm::quat yaw = eng::QuaternionFromEuler({0, 60, 0});
    EXPECT_TRUE(Near(eng::EulerFromQuaternion(yaw * 3.0f), glm::vec3(0, 60, 0), 1e-3f));
}

TEST(EulerAnglesTest, ALookRotationFacesItsDirectionUprightAndNeverNaN) {
    struct Case {
        glm::vec3 forward;
        glm::vec3 up;
    };
    // In the last four cases forward runs along up or one of the two is zero, so their cross
    // product is zero and gives no right axis. A forward that has a length must still be met
    // exactly.
    const Case cases[] = {{{0, 0, 1}, UP}, {{1, 0, 0}, UP}, {{0, -1, 1}, UP}, {{3, 4, -5}, UP},
                          {{0, 1, 0}, UP}, {{0, -2, 0}, UP}, {{0, 0, 0}, UP}, {{1, 0, 0}, {0, 0, 0}}};
    for (const Case& c : cases) {
        const glm::quat rotation = eng::LookRotation(c.forward, c.up);
        const glm::vec3 forward = rotation * FORWARD;
        const glm::vec3 right = rotation * RIGHT;
        EXPECT_FALSE(std::isnan(forward.x) || std::isnan(right.x)) << world3dtest::Text(c.forward);
        if (glm::length(c.forward) > 0.0f) {
            EXPECT_TRUE(Near(forward, glm::normalize(c.forward))) << world3dtest::Text(c.forward);
        }
        // Upright whenever the direction allows: the right axis stays level.
        if (glm::length(glm::cross(c.up, c.forward)) > 0.0f) EXPECT_NEAR(right.y, 0.0f, 1e-5f);
    }
}

}  // namespace
