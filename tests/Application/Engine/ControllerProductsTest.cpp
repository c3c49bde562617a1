// The products of the selection page: their texts and icons, the user's
// choice marking the packages, the configuration behind a product name and
// the rows the page shows.

#include "Application/Engine/CInstallationController.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/Application/Engine/InstalledStateTestSupport.h"
#include "tests/support/QtPrinters.h"

#include <QIcon>

using Access = CInstallationControllerTestAccess;
using Controller = CInstallationController;

namespace {

const QString kMainId = QStringLiteral("{44B351A1-2043-4F57-A017-AF32D4856A85}");
const QString kPlayerId = QStringLiteral("{B4F3FA12-2FCE-4018-AF59-02DB1AB6DB68}");

// Builds the text of one [PKGn] section: the name gives the package file (name.msi) and its
// directory, and guid() of the name and of the name plus "U" gives the product and upgrade codes.
// Equal names therefore give equal codes, so install(guid("Player"), guid("PlayerU"), ...) in the
// add-on test matches the sample's Player package. `more` is appended after VERSION, so its keys
// land in the same section; package(3, "Player") opens with "[PKG3]" and "PACKAGENAME=Player.msi".
QString package(int number, const QString& name, const QString& more = QString())
{
    // The first arg() fills %1 with the number; the three-argument arg() then fills %2, %3 and %4
    // in that order.
    return QStringLiteral("[PKG%1]\nPACKAGENAME=%2.msi\nPACKAGEDIRECTORY=%2\nPRODUCTCODE=%3\nUPGRADECODE=%4\n"
                          "VERSION=1.0\n")
               .arg(number)
               .arg(name, guid(name.toLatin1().constData()), guid((name + QLatin1Char('U')).toLatin1().constData())) +
           more;
}

} // namespace

class ControllerProductsTest : public InstalledStateTest
{
protected:
    // Members are destroyed in reverse order, so m_settings goes before m_controller; clearing the
    // run objects here first means the controller no longer points at that configuration or the
    // handler while it is being destroyed.
    void TearDown() override
    {
        Access::setRunObjects(m_controller, nullptr, nullptr, nullptr);
        InstalledStateTest::TearDown();
    }

    // The old configuration is freed when m_settings is reassigned, and the controller is pointed
    // at the new one straight after, so a test may call this again and again. The reference
    // returned lets callers attach add-on configurations.
    CInstallationSettings& useSettings(const QString& text)
    {
        m_settings = settingsFromText(text);
        Access::setRunObjects(m_controller, m_settings.get(), &m_handler, nullptr);
        return *m_settings;
    }

    // The sample's shape: main package, an ordinary one, the player add-on
    // with its own configuration.
    CInstallationSettings& useSampleShape(const QString& addonMore = QString())
    {
        // PKG2 is the main package and PKG3 the add-on carrying the player's id. PKG1 is neither,
        // and so no selection in these tests names it. `addonMore` lands in PKG3's section after
        // its INSTALLATIONID.
        CInstallationSettings& settings =
            useSettings(QStringLiteral("[GENERAL]\nINSTALLATIONID=%1\nMAINPACKAGE=PKG2\nADDONPACKAGES=PKG3\n").arg(kMainId) +
                        package(1, QStringLiteral("Runtime")) + package(2, QStringLiteral("Dorod")) +
                        package(3, QStringLiteral("Player"),
                                QStringLiteral("INSTALLATIONID=%1\n").arg(kPlayerId) + addonMore));
        // The index is 2 for PKG3, as it is 1 for PKG2 in the progress tests. release() hands
        // ownership of the add-on configuration to `settings`.
        settings.AddAddonSettings(
            2, settingsFromText(QStringLiteral("[GENERAL]\nINSTALLATIONID=%1\nMAINPACKAGE=PKG1\n").arg(kPlayerId) +
                                package(1, QStringLiteral("Player")))
                   .release());
        return settings;
    }

    // The lookup is by package file name, so callers pass the names given to package() without the
    // extension.
    bool selected(const QString& name) { return packageNamed(*m_settings, name + QStringLiteral(".msi"))->selected; }

    Controller m_controller{shortControllerWaits(2000)};
    // Declared after m_controller and therefore destroyed before it. TearDown handles that order.
    std::unique_ptr<CInstallationSettings> m_settings;
};

TEST_F(ControllerProductsTest, KnownProductsHaveTextsAndIcons)
{
    // The constants above must equal the controller's own ids exactly; the tests below rely on
    // that.
    ASSERT_EQ(Access::mainProductId(), kMainId);
    ASSERT_EQ(Access::playerProductId(), kPlayerId);
    QString name;
    QString description;
    QIcon icon;
    // U+2068 and U+2069 are the Unicode first-strong isolate and pop directional isolate, so the
    // product name keeps its own direction inside the translated sentence.
    ASSERT_TRUE(Access::productInfo(m_controller, kMainId, &name, &description, &icon));
    EXPECT_EQ(name, QStringLiteral("Brelt Dorod"));
    // The name stands in first-strong isolates in the sentence.
    EXPECT_EQ(description, QChar(0x2068) + QStringLiteral("Brelt Dorod") + QChar(0x2069) +
                               QStringLiteral(" is an essential part of the Brelt Services, and therefore it "
                                              "cannot be unselected."));
    // The main product's icon offers exactly one size, 32 by 32.
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});

    ASSERT_TRUE(Access::productInfo(m_controller, kPlayerId, &name, &description, &icon));
    EXPECT_EQ(name, QStringLiteral("Brelt Ixo Player"));
    EXPECT_EQ(description, QStringLiteral("Discover and download new music on Ixo, play it and transfer it to your "
                                          "device. If you\u2019ve got a Velmora device, activate your membership."));
    EXPECT_FALSE(icon.isNull());

    // Without an icon output no pixmap is made.
    name.clear();
    // Null description and icon pointers are accepted, and the name is still filled in.
    EXPECT_TRUE(Access::productInfo(m_controller, kPlayerId, &name, nullptr, nullptr));
    EXPECT_EQ(name, QStringLiteral("Brelt Ixo Player"));
}

TEST_F(ControllerProductsTest, OtherIdsHaveNoTexts)
{
    // An id must match exactly: a lower-case variant, an empty id, an all-zero id and one with a
    // trailing space are all unknown.
    for (const QString& id : {kMainId.toLower(), QString(), QStringLiteral("{00000000-0000-0000-0000-000000000000}"),
                              kMainId + QLatin1Char(' ')}) {
        SCOPED_TRACE(id.toStdString());
        QString name = QStringLiteral("kept");
        QString description = QStringLiteral("kept");
        // On an unknown id the outputs are left as they were, which the "kept" values check.
        EXPECT_FALSE(Access::productInfo(m_controller, id, &name, &description, nullptr));
        EXPECT_EQ(name, QStringLiteral("kept"));
        EXPECT_EQ(description, QStringLiteral("kept"));
    }
}

TEST_F(ControllerProductsTest, SelectionMarksThePackagesItNames)
{
    using Selection = QMap<QString, QPair<bool, bool> >;
    // In these cases only the first value of each pair decides a package's mark.
    const struct {
        const char* title;
        Selection selection;
        bool dorod;
        bool player;
    } cases[] = {
        {"the player left out", {{kPlayerId, {false, true}}}, true, false},
        {"the player chosen again", {{kPlayerId, {true, false}}}, true, true},
        {"the main product by the run's id", {{kMainId, {false, false}}}, false, true},
        {"unknown ids and a case variant are ignored",
         {{kPlayerId.toLower(), {false, false}}, {QStringLiteral("Player.msi"), {false, false}}}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The configuration is built afresh for each case, so the marks of one case never carry
        // over to the next.
        useSampleShape();
        m_controller.setSelectionInfo(c.selection);
        EXPECT_EQ(selected(QStringLiteral("Dorod")), c.dorod);
        EXPECT_EQ(selected(QStringLiteral("Player")), c.player);
        // Runtime stays selected in every case, because no id in any selection names it.
        EXPECT_TRUE(selected(QStringLiteral("Runtime")));
    }
}

TEST_F(ControllerProductsTest, SelectionOfUnusualLists)
{
    // Two packages with one id: the first takes the choice.
    useSettings(QStringLiteral("[GENERAL]\nINSTALLATIONID={M}\nMAINPACKAGE=PKG1\n") + package(1, QStringLiteral("Main")) +
                package(2, QStringLiteral("A"), QStringLiteral("INSTALLATIONID={X}\n")) +
                package(3, QStringLiteral("B"), QStringLiteral("INSTALLATIONID={X}\n")));
    // A and B share the id {X}; only the first of them, A, is unmarked.
    m_controller.setSelectionInfo({{QStringLiteral("{X}"), {false, false}}});
    EXPECT_FALSE(selected(QStringLiteral("A")));
    EXPECT_TRUE(selected(QStringLiteral("B")));

    // No main package: the run's id names the first package of the list.
    useSettings(QStringLiteral("[GENERAL]\nINSTALLATIONID={M}\n") + package(1, QStringLiteral("First")) +
                package(2, QStringLiteral("Second")));
    // With MAINPACKAGE missing, the run's own id falls to the first package, not to all of them.
    m_controller.setSelectionInfo({{QStringLiteral("{M}"), {false, false}}});
    EXPECT_FALSE(selected(QStringLiteral("First")));
    EXPECT_TRUE(selected(QStringLiteral("Second")));

    // An empty list: nothing to mark, nothing breaks.
    useSettings(QStringLiteral("[GENERAL]\nINSTALLATIONID={M}\n"));
    // The selection names an id for which no package exists; the call must return normally, and
    // the list stays empty.
    m_controller.setSelectionInfo({{QStringLiteral("{M}"), {false, false}}});
    EXPECT_EQ(m_settings->GetNumberOfPackages(), 0u);
}

TEST_F(ControllerProductsTest, ProductNameLeadsToItsConfiguration)
{
    // The main name leads to the top configuration itself, and the player's name to the add-on
    // configuration attached in useSampleShape.
    CInstallationSettings& settings = useSampleShape();
    CInstallationSettings* player = nullptr;
    ASSERT_TRUE(settings.GetAddonSettings(kPlayerId, player));
    EXPECT_EQ(Access::settingsForProductName(m_controller, QStringLiteral("Brelt Dorod")), &settings);
    EXPECT_EQ(Access::settingsForProductName(m_controller, QStringLiteral("Brelt Ixo Player")), player);
    // Names are matched exactly, including case, and an empty name leads to nothing.
    EXPECT_EQ(Access::settingsForProductName(m_controller, QStringLiteral("brelt dorod")), nullptr);
    EXPECT_EQ(Access::settingsForProductName(m_controller, QString()), nullptr);
}

TEST_F(ControllerProductsTest, SelectionPageRows)
{
    // These keys are appended to the player's PKG3 section, so its row comes out selectable but
    // not chosen by default.
    useSampleShape(QStringLiteral("SELECTABLE=1\nDEFAULTSELECTION=0\n"));
    QVector<selectionItemInfo_t> rows;
    // The return value is the number of rows. Runtime carries no installation id, so only the main
    // product and the player give rows.
    ASSERT_EQ(m_controller.getProductSelectionInfos(rows), 2);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).installationId, kMainId);
    EXPECT_EQ(rows.at(0).name, QStringLiteral("Brelt Dorod"));
    EXPECT_TRUE(rows.at(0).selected);
    // The main product is shown chosen and cannot be unselected, matching its description in the
    // first test.
    EXPECT_FALSE(rows.at(0).selectable);
    EXPECT_FALSE(rows.at(0).icon.isNull());
    EXPECT_EQ(rows.at(1).installationId, kPlayerId);
    EXPECT_EQ(rows.at(1).name, QStringLiteral("Brelt Ixo Player"));
    EXPECT_FALSE(rows.at(1).selected);
    EXPECT_TRUE(rows.at(1).selectable);
    EXPECT_TRUE(rows.at(1).furtherText1.isEmpty());

    // A package of an unknown product gets no row.
    useSettings(QStringLiteral("[GENERAL]\nINSTALLATIONID=%1\nMAINPACKAGE=PKG1\n").arg(kMainId) +
                package(1, QStringLiteral("Main")) +
                package(2, QStringLiteral("Other"), QStringLiteral("INSTALLATIONID={OTHER}\n")));
    rows.clear();
    EXPECT_EQ(m_controller.getProductSelectionInfos(rows), 1);
    EXPECT_EQ(rows.size(), 1);
}

TEST_F(ControllerProductsTest, AddonRowsOnlyForAddonsNotInstalled)
{
    useSampleShape();
    QVector<selectionItemInfo_t> rows;
    // The sample's player is not installed at this point, so its row is offered, not chosen but
    // selectable, without any SELECTABLE or DEFAULTSELECTION keys.
    ASSERT_TRUE(m_controller.getAddonSelectionInfos(rows));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).installationId, kPlayerId);
    EXPECT_EQ(rows.at(0).name, QStringLiteral("Brelt Ixo Player"));
    EXPECT_FALSE(rows.at(0).selected);
    EXPECT_TRUE(rows.at(0).selectable);

    // These are the codes package() derives for "Player", at the sample's version 1.0.
    install(guid("Player"), guid("PlayerU"), QStringLiteral("1.0"));
    useSampleShape();
    rows.clear();
    // With the only add-on installed, the call reports false and adds no row.
    EXPECT_FALSE(m_controller.getAddonSelectionInfos(rows));
    EXPECT_TRUE(rows.isEmpty());
}
