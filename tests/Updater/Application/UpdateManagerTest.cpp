#include "Updater/Application/UpdateManager.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(UpdateManagerTest, CheckArgumentsAreKeptOnce)
{
    CUpdateManager manager;
    EXPECT_EQ(manager.checkUpdates("{ID}", 1033, QString(), "1.0", {}), IU_EMPTY_ARGUMENT);
    EXPECT_EQ(manager.checkUpdates("{ID}", 1033, "http://server/updates/", QString(), {}), IU_EMPTY_ARGUMENT);
    EXPECT_EQ(manager.checkUpdates("{ID}", 1033, "http://server/updates/", "1.0", {}), IU_SUCCESS);
    EXPECT_EQ(manager.checkUpdates("{ID}", 1031, "http://server/updates/", "2.0", {}), IU_ALREADY_INITIALIZED);
}

TEST(UpdateManagerTest, WithoutDownloaderEveryStartEndsAsNotStarted)
{
    CUpdateManager manager;
    QSignalSpy checked(&manager, &CUpdateManager::checkUpdatesResult);
    QSignalSpy downloaded(&manager, &CUpdateManager::downloadUpdatesResult);

    EXPECT_EQ(manager.init(), IU_NOT_INITIALIZED);
    ASSERT_EQ(checked.count(), 1);
    EXPECT_EQ(checked.at(0).at(0).value<iuReturnValue_t>(), IU_DOWNLOAD_NOT_STARTED);

    ASSERT_EQ(manager.checkUpdates("{ID}", 1033, "http://server/updates/", "1.0", {}), IU_SUCCESS);
    EXPECT_EQ(manager.init(), IU_SUCCESS);
    EXPECT_EQ(checked.count(), 2);

    EXPECT_EQ(manager.downloadUpdates(), IU_NOTHING_NEWER);
    ASSERT_EQ(downloaded.count(), 1);
    EXPECT_EQ(downloaded.at(0).at(0).value<iuReturnValue_t>(), IU_DOWNLOAD_NOT_STARTED);
    EXPECT_TRUE(manager.cancel());
}
