/*
 * Checks that the storage permission is requested once, by calling the manager twice and reading
 * the engine's list of requests after each call.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/platform/Permission.h"
#include "menus/PermissionManager.h"
#include "tests/kit/MarevoFixture.h"

namespace {

class PermissionManagerTest : public testing_support::MarevoFixture {};

TEST_F(PermissionManagerTest, TheStoragePermissionIsAskedOnlyWhileNotGranted) {
    PermissionManager& manager = eng::CreateObject("Permissions").AddComponent<PermissionManager>();
    manager.RequestPermission();
    ASSERT_EQ(eng::Permission::Requests(), std::vector<std::string>{eng::Permission::EXTERNAL_STORAGE_WRITE});
    // The request is granted by now, so the second call finds the permission held and adds
    // nothing.
    EXPECT_TRUE(eng::Permission::HasUserAuthorizedPermission(eng::Permission::EXTERNAL_STORAGE_WRITE));
    manager.RequestPermission();
    EXPECT_EQ(eng::Permission::Requests().size(), 1u) << "already granted: no request";
}

}  // namespace
