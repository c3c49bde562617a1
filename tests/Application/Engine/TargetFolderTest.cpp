#include "Application/Engine/TargetFolder.h"

#include "tests/support/MachineRootTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class TargetFolderTest : public MachineRootTest
{
};

} // namespace

TEST_F(TargetFolderTest, OnlyAnAbsolutePathOfSaneLengthOnTheMachine)
{
    const QString root = QDir::cleanPath(machineRoot());
    // The longest that passes, whatever the root's own length.
    const QString longest = root + QLatin1Char('/') + QString(TargetFolder::kMaxLength - root.size() - 1, QLatin1Char('x'));
    const struct {
        QString folder;
        bool usable;
    } cases[] = {
        {root + QStringLiteral("/Program Files/Brelt/Dorod"), true},
        {root + QStringLiteral("/Apps/./Dorod/"), true},
        {longest, true},
        {longest + QLatin1Char('x'), false},
        {root + QLatin1Char('/') + QString(120000, QLatin1Char('x')), false},
        {QStringLiteral("Brelt/Dorod"), false},
        {QStringLiteral("./Dorod"), false},
        {QString(), false},
        {root + QStringLiteral("/../Dorod"), false},
        {QStringLiteral("/tmp/Dorod"), false},
        // Windows would open devices or trim the name: not the folder named.
        {root + QStringLiteral("/CON/aux."), false},
        {root + QStringLiteral("/NUL/COM1."), false},
        {root + QStringLiteral("/Apps/aux.txt"), false},
        {root + QStringLiteral("/Apps/Dorod."), false},
        {root + QStringLiteral("/Apps/Dorod /x"), false},
        {root + QStringLiteral("/Apps/Dorod:stream"), false},
        {root + QStringLiteral("/Apps/Dorod 2.5/CONSOLE"), true},
        // Every COM and LPT port Windows keeps, from 0 and with the
        // superscript digits, with or without an extension.
        {root + QStringLiteral("/Apps/COM0"), false},
        {root + QStringLiteral("/Apps/lpt0/Dorod"), false},
        {root + QString::fromUtf8("/Apps/COM\u00b9"), false},
        {root + QString::fromUtf8("/Apps/LPT\u00b2"), false},
        {root + QString::fromUtf8("/Apps/com\u00b3.txt"), false},
        {root + QString::fromUtf8("/Apps/Lpt\u00b9 .log/x"), false},
        {root + QStringLiteral("/Apps/Console/con-tools/COM10/LPT"), true},
        {root + QString::fromUtf8("/Apps/COM\u2074/LPT\u00b3x"), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.usable, TargetFolder::isUsable(c.folder)) << c.folder.left(300).toStdString();
}

TEST_F(TargetFolderTest, TheConfiguredFolderStaysInProgramFiles)
{
    const QString programFiles = QDir::cleanPath(machineRoot()) + QStringLiteral("/Program Files");
    const struct {
        QString folder;
        QString path; // empty: refused
    } cases[] = {
        {QStringLiteral("Brelt/Dorod"), programFiles + QStringLiteral("/Brelt/Dorod")},
        {QStringLiteral("Brelt/../Dorod"), programFiles + QStringLiteral("/Dorod")},
        {QString(), programFiles},
        {QStringLiteral("../Dorod"), QString()},
        {QStringLiteral("../../../Dorod"), QString()},
        {QStringLiteral("Brelt/../../Dorod"), QString()},
        {QString(300, QLatin1Char('x')), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.path, TargetFolder::belowProgramFiles(programFiles, c.folder)) << c.folder.toStdString();
}

// What making the target creates, and what of it goes again: empty folders
// only, never a link put in a folder's place nor what lies above the root.
TEST_F(TargetFolderTest, OnlyTheEmptyFoldersMadeGoAgain)
{
    const QString programFiles = QDir::cleanPath(machineRoot()) + QStringLiteral("/Program Files");
    ASSERT_TRUE(QDir().mkpath(programFiles + QStringLiteral("/Brelt")));
    const QString dorod = programFiles + QStringLiteral("/Brelt/Dorod");
    const QString player = programFiles + QStringLiteral("/Brelt/Dorod/Player");
    EXPECT_EQ(TargetFolder::missingBelow(programFiles, player), QStringList({player, dorod}));
    EXPECT_EQ(TargetFolder::missingBelow(programFiles + QLatin1Char('/'), dorod + QLatin1Char('/')),
              QStringList({dorod}));
    EXPECT_EQ(TargetFolder::missingBelow(programFiles, programFiles + QStringLiteral("/Brelt")), QStringList());
    EXPECT_EQ(TargetFolder::missingBelow(programFiles, programFiles), QStringList());

    // Both made; the deeper holds a file: both stay.
    ASSERT_TRUE(QDir().mkpath(player));
    QFile file(player + QStringLiteral("/Player.exe"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(TargetFolder::removeEmpty({player, dorod}), QStringList());
    EXPECT_TRUE(QFileInfo::exists(player + QStringLiteral("/Player.exe")));
    // Emptied: both go, the deepest first; the parent the run found stays.
    ASSERT_TRUE(QFile::remove(player + QStringLiteral("/Player.exe")));
    EXPECT_EQ(TargetFolder::removeEmpty({player, dorod}), QStringList({player, dorod}));
    EXPECT_FALSE(QFileInfo::exists(dorod));
    EXPECT_TRUE(QFileInfo(programFiles + QStringLiteral("/Brelt")).isDir());

    // A link in the made folder's place, to an empty folder elsewhere.
    const QString elsewhere = QDir::cleanPath(machineRoot()) + QStringLiteral("/Elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, dorod));
    EXPECT_EQ(TargetFolder::removeEmpty({dorod}), QStringList());
    EXPECT_TRUE(QFileInfo(elsewhere).isDir());
    EXPECT_TRUE(QFileInfo(dorod).isSymLink());
}
