// The operation list: package items per operation and the places of the
// custom actions of the configuration and of an add-on configuration.

#include "Application/Engine/CInstallationController.h"
#include "Shared/InstallerTrace.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/Application/Engine/InstalledStateTestSupport.h"
#include "tests/support/QtMessageCapture.h"

using Access = CInstallationControllerTestAccess;
using Controller = CInstallationController;

namespace {

// Main package PKG1, an ordinary PKG2 and the add-on PKG3. PKG3's INSTALLATIONID {A1} is the one
// kAddon declares, which links the two configurations.
const QString kPackages = QStringLiteral(
    "[GENERAL]\nINSTALLATIONID={0D5C8E1A-0000-4000-8000-00000000000A}\nMAINPACKAGE=PKG1\nADDONPACKAGES=PKG3\n"
    "[PKG1]\nPACKAGENAME=Main.msi\nPRODUCTCODE={0D5C8E1A-0000-4000-8000-000000000001}\n"
    "[PKG2]\nPACKAGENAME=Other.msi\nPRODUCTCODE={P2}\n"
    "[PKG3]\nPACKAGENAME=Addon.msi\nPRODUCTCODE={P3}\nINSTALLATIONID={A1}\n");

// The add-on configuration: one before-install action tied to its own PKG1 and one common
// after-install action.
const QString kAddon = QStringLiteral(
    "[GENERAL]\nINSTALLATIONID={A1}\nMAINPACKAGE=PKG1\n"
    "[PKG1]\nPACKAGENAME=Addon.msi\nPRODUCTCODE={PA}\n"
    "[CUSTOMACTION]\nEXECUTE=BeforeInstall\nFILENAME=AddonBefore.exe\nAFFECTEDPKG=PKG1\n"
    "[CUSTOMACTION]\nEXECUTE=AfterInstall\nFILENAME=AddonAfter.exe\n");

// One [CUSTOMACTION] segment; an empty package makes a common action.
QString action(const char* phases, const char* fileName, const char* package = "")
{
    // A single arg call fills %1 with the phase list and %2 with the file name.
    QString text = QStringLiteral("[CUSTOMACTION]\nEXECUTE=%1\nFILENAME=%2\n").arg(QLatin1String(phases),
                                                                                  QLatin1String(fileName));
    // A non-empty package name adds an AFFECTEDPKG line, while the default "" leaves the action
    // common.
    if (*package)
        text += QStringLiteral("AFFECTEDPKG=%1\n").arg(QLatin1String(package));
    return text;
}

// "P{code}" or "P{code}@{id}" for a package, "U..." for an unpack step,
// the file name for a custom action.
QString describe(const operationItem_t& item)
{
    // Custom actions are named by file alone, so the expected lists mix file names with package
    // codes.
    if (item.type == OPERATION_CUSTOM_ACTION)
        return item.customAction.fileName;
    // Any item that is neither a custom action nor a package is shown as an unpack step. An unpack
    // item with no product code prints as "U" followed by "@" and its installation id, as in
    // "U@{A1}".
    QString text = QLatin1String(item.type == OPERATION_PKG ? "P" : "U") + item.productCode;
    if (!item.installationId.isEmpty())
        text += QLatin1Char('@') + item.installationId;
    return text;
}

} // namespace

class OperationListTest : public MachineRootTest
{
protected:
    void SetUp() override
    {
        MachineRootTest::SetUp();
        // Logging stays on for the whole fixture, so the controller's traces reach each
        // QtMessageCapture.
        installerLoggingEnabled = true;
        m_controller = std::make_unique<Controller>(shortControllerWaits(2000));
    }
    void TearDown() override
    {
        // The controller holds pointers to the settings and the handler. They are cleared here,
        // before the controller and the settings are destroyed.
        Access::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
        m_controller.reset();
        m_settings.reset();
        installerLoggingEnabled = false;
        MachineRootTest::TearDown();
    }

    // The run's configuration: the packages, then the main configuration's
    // actions; the add-on configuration is attached to the add-on package.
    void load(const QString& actions)
    {
        // Clears the controller's pointers before the old settings are replaced and freed.
        Access::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
        m_settings = settingsFromText(kPackages + actions);
        // release hands the add-on settings to m_settings, and 2 is PKG3's position among the
        // packages when counting from 0.
        m_settings->AddAddonSettings(2, settingsFromText(kAddon).release());
        // Gives each action the product code of its affected package.
        m_handler.UpdateToSystemVersion(m_settings.get());
        // The controller is pointed at the new settings only after the handler has updated them.
        Access::setRunObjects(*m_controller, m_settings.get(), &m_handler, nullptr);
    }

    CInstallationSettings* addonSettings()
    {
        CInstallationSettings* addon = nullptr;
        // The lookup is by the add-on's installation id. On failure the test is marked failed and
        // nullptr is returned.
        EXPECT_TRUE(m_settings->GetAddonSettings(QStringLiteral("{A1}"), addon));
        return addon;
    }

    // The list that an operation of this type builds, as the start
    // commands put it together.
    QStringList build(int operationType)
    {
        Access::setOperationType(*m_controller, operationType);
        Access::addPackageItems(*m_controller, operationType);
        // An install adds the main configuration's actions and then the add-on configuration's. A
        // patch update takes the repair actions, and every other type takes its own.
        switch (operationType) {
        case Controller::OPERATION_TYPE_INSTALL:
            Access::updateCAsToOperationList(*m_controller, m_settings.get(), Controller::OPERATION_TYPE_INSTALL);
            Access::updateCAsToOperationList(*m_controller, addonSettings(), Controller::OPERATION_TYPE_INSTALL);
            break;
        case Controller::OPERATION_TYPE_PATCH_UPDATE:
            Access::updateCAsToOperationList(*m_controller, m_settings.get(), Controller::OPERATION_TYPE_REPAIR);
            break;
        default:
            Access::updateCAsToOperationList(*m_controller, m_settings.get(), operationType);
            break;
        }
        return shape();
    }

    QStringList shape()
    {
        QStringList items;
        // Items are described in list order, so the expected lists pin the order as well as the
        // content.
        for (const operationItem_t& item : Access::operations(*m_controller))
            items << describe(item);
        return items;
    }

    // The cache sits under the ProgramData folder of the test's machine root.
    QString cacheRoot() { return machinePath(QStringLiteral("ProgramData")) + QStringLiteral("/BreltInstallerCache/"); }

    std::unique_ptr<Controller> m_controller;
    std::unique_ptr<CInstallationSettings> m_settings;
    // Built in place. load uses it to update the settings and hands it to the controller as the
    // run's handler.
    CInstallationPackageHandler m_handler{nullptr, false};
};

TEST_F(OperationListTest, ListShapes)
{
    // Every action except the PKG3 one names either all three before phases or all three after
    // phases. The PKG3 action runs before install and after repair, so it shows up only in lists
    // that contain PKG3, which here are the install lists.
    const QString allPhases = action("BeforeInstall,BeforeRepair,BeforeUninstall", "CommonBefore1.exe") +
                              action("BeforeInstall,BeforeRepair,BeforeUninstall", "CommonBefore2.exe") +
                              action("BeforeInstall,BeforeRepair,BeforeUninstall", "OtherBefore1.exe", "PKG2") +
                              action("BeforeInstall,BeforeRepair,BeforeUninstall", "OtherBefore2.exe", "PKG2") +
                              action("AfterInstall,AfterRepair,AfterUninstall", "OtherAfter.exe", "PKG2") +
                              action("AfterInstall,AfterRepair,AfterUninstall", "CommonAfter1.exe") +
                              action("AfterInstall,AfterRepair,AfterUninstall", "CommonAfter2.exe") +
                              action("BeforeInstall,AfterRepair", "AddonPkgAction.exe", "PKG3");
    // In the install lists the main package gets no unpack step, while PKG2 and PKG3 each get one
    // right before their own actions. The add-on configuration's block opens with "U@{A1}" and
    // surrounds the item "P{P3}@{A1}".
    const struct {
        const char* what;
        QString actions;
        int operationType;
        QStringList deselected;
        QStringList list;
    } rows[] = {
        {"install: unpack, before-actions, package, after-actions; common after-actions in reverse",
         allPhases,
         Controller::OPERATION_TYPE_INSTALL,
         {},
         {"CommonBefore1.exe", "CommonBefore2.exe", "P{0D5C8E1A-0000-4000-8000-000000000001}", "U{P2}", "OtherBefore1.exe", "OtherBefore2.exe", "P{P2}",
          "OtherAfter.exe", "U{P3}", "AddonPkgAction.exe", "U@{A1}", "AddonBefore.exe", "P{P3}@{A1}", "AddonAfter.exe",
          "CommonAfter2.exe", "CommonAfter1.exe"}},
        {"a minor upgrade and a patch update list their packages as an install",
         QString(),
         Controller::OPERATION_TYPE_PATCH_UPDATE,
         {},
         {"P{0D5C8E1A-0000-4000-8000-000000000001}", "P{P2}", "P{P3}@{A1}"}},
        {"repair: no add-on package, so not its actions",
         allPhases,
         Controller::OPERATION_TYPE_REPAIR,
         {},
         {"CommonBefore1.exe", "CommonBefore2.exe", "P{0D5C8E1A-0000-4000-8000-000000000001}", "U{P2}", "OtherBefore1.exe", "OtherBefore2.exe", "P{P2}",
          "OtherAfter.exe", "CommonAfter2.exe", "CommonAfter1.exe"}},
        {"uninstall: packages in reverse; an installed package keeps its actions",
         allPhases,
         Controller::OPERATION_TYPE_UNINSTALL,
         {"Other.msi"},
         {"CommonBefore1.exe", "CommonBefore2.exe", "P{P3}", "U{P2}", "OtherBefore1.exe", "OtherBefore2.exe", "P{P2}",
          "OtherAfter.exe", "P{0D5C8E1A-0000-4000-8000-000000000001}", "CommonAfter2.exe", "CommonAfter1.exe"}},
        {"install: the actions of an unselected package are left out, with no unpack step",
         allPhases,
         Controller::OPERATION_TYPE_INSTALL,
         {"Other.msi"},
         {"CommonBefore1.exe", "CommonBefore2.exe", "P{0D5C8E1A-0000-4000-8000-000000000001}", "P{P2}", "U{P3}", "AddonPkgAction.exe", "U@{A1}",
          "AddonBefore.exe", "P{P3}@{A1}", "AddonAfter.exe", "CommonAfter2.exe", "CommonAfter1.exe"}},
    };
    // The uninstall row lists P{P3} first and the main package last, and its deselected Other.msi
    // keeps its actions. In the last install row the deselected Other.msi still has its package
    // item, but neither an unpack step nor actions.
    for (const auto& row : rows) {
        load(row.actions);
        for (const QString& name : row.deselected)
            packageNamed(*m_settings, name)->selected = false;
        Access::setRunObjects(*m_controller, m_settings.get(), &m_handler, nullptr);
        // Each row expects a list holding only its own items, so the start and the fresh run
        // objects come before every build.
        m_controller->StartOperation(Controller::OPERATION_TYPE_NONE);
        EXPECT_EQ(row.list, build(row.operationType)) << row.what;
    }
}

TEST_F(OperationListTest, AnAddOnOnlyInstallSkipsTheMainConfigurationsActions)
{
    // Only the common before-action and MainAfter.exe on the main package belong to the main
    // configuration.
    load(action("BeforeInstall", "CommonBefore.exe") + action("AfterInstall", "MainAfter.exe", "PKG1"));
    packageNamed(*m_settings, QStringLiteral("Main.msi"))->selected = false;
    packageNamed(*m_settings, QStringLiteral("Other.msi"))->selected = false;
    // Main.msi and Other.msi are removed, and the add-on package remains.
    EXPECT_EQ(2, m_handler.RemoveNotSelectedInstallations(m_settings.get()));
    // The capture starts after the removal, so only the build's traces are checked.
    QtMessageCapture capture;
    // With the main package gone, neither the main configuration's actions nor an unpack step for
    // PKG3 appear, and only the add-on configuration's block is listed.
    EXPECT_EQ((QStringList{"U@{A1}", "AddonBefore.exe", "P{P3}@{A1}", "AddonAfter.exe"}),
              build(Controller::OPERATION_TYPE_INSTALL));
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationController::updateCAsToOperationList() skipping main "
                                                "package cas as main installation not selected.")));
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationController::updateCAsToOperationList() for addon "
                                                "installation.")));
}

TEST_F(OperationListTest, CommonAfterActionsWithoutAnyPackageGoToTheEnd)
{
    const struct {
        const char* what;
        QStringList before;
        QStringList after;
        QStringList list;
    } rows[] = {
        {"empty list", {}, {"A.exe", "B.exe"}, {"A.exe", "B.exe"}},
        {"only common before-actions", {"X.exe", "Y.exe"}, {"A.exe", "B.exe"}, {"X.exe", "Y.exe", "A.exe", "B.exe"}},
    };
    for (const auto& row : rows) {
        load(QString());
        // This test adds no package items, so the list holds only what insertCAToList inserts.
        m_controller->StartOperation(Controller::OPERATION_TYPE_NONE);
        Access::setOperationType(*m_controller, Controller::OPERATION_TYPE_INSTALL);
        for (const QString& name : row.before) {
            customActionInfo_t ca;
            ca.fileName = name;
            // true inserts a before-action and false an after-action, matching the rows' before
            // and after columns.
            Access::insertCAToList(*m_controller, ca, true);
        }
        for (const QString& name : row.after) {
            customActionInfo_t ca;
            ca.fileName = name;
            Access::insertCAToList(*m_controller, ca, false);
        }
        // With no package in the list, the after-actions keep their insertion order, A before B,
        // whereas ListShapes shows common after-actions reversed.
        EXPECT_EQ(row.list, shape()) << row.what;
    }
}

TEST_F(OperationListTest, ProgramFoldersInTheCache)
{
    load(action("BeforeInstall", "Common.exe") + action("AfterInstall", "Other.exe", "PKG2"));
    // The returned shape is not needed, because the folders are read straight from the operation
    // items.
    build(Controller::OPERATION_TYPE_INSTALL);
    QMap<QString, QString> folders;
    for (const operationItem_t& item : Access::operations(*m_controller)) {
        // Only custom action items are collected, keyed by their file name.
        if (item.type == OPERATION_CUSTOM_ACTION)
            folders.insert(item.customAction.fileName, item.customAction.programFolder);
    }
    // A common action of the main configuration runs from the product cache, filed under the
    // installation id and the main product code.
    const QString productCache = cacheRoot() + QStringLiteral("ProductCache/{0D5C8E1A-0000-4000-8000-00000000000A}/{0D5C8E1A-0000-4000-8000-000000000001}/");
    EXPECT_EQ(productCache + QStringLiteral("Installer/CommonCustomActions/"), folders.value(QStringLiteral("Common.exe")));
    // An action tied to PKG2 runs from that package's own cache folder.
    EXPECT_EQ(cacheRoot() + QStringLiteral("PackageCache/{P2}/CustomActions/"), folders.value(QStringLiteral("Other.exe")));
    // An add-on's actions run from the package cache of its configuration's main package.
    EXPECT_EQ(cacheRoot() + QStringLiteral("PackageCache/{PA}/CustomActions/"),
              folders.value(QStringLiteral("AddonBefore.exe")));
    // The add-on's action no longer names the package of its own configuration.
    for (const operationItem_t& item : Access::operations(*m_controller)) {
        if (item.customAction.fileName == QLatin1String("AddonBefore.exe")) {
            EXPECT_TRUE(item.customAction.affectedPackage.isEmpty());
            EXPECT_EQ(QStringLiteral("{A1}"), item.customAction.addonInstallationId);
        }
    }
}

TEST_F(OperationListTest, ActionsWhosePackageIsMissingAreLeftOutWithATrace)
{
    load(QString());
    // The operation is an install, but the package items are those of a repair, so the add-on
    // installation {A1} has no item.
    Access::setOperationType(*m_controller, Controller::OPERATION_TYPE_INSTALL);
    Access::addPackageItems(*m_controller, Controller::OPERATION_TYPE_REPAIR);
    QtMessageCapture capture;

    customActionInfo_t notListed;
    notListed.fileName = QStringLiteral("NotListed.exe");
    notListed.addonInstallationId = QStringLiteral("{A1}");
    // Refused at insertion, since nothing in the list belongs to installation {A1}.
    Access::insertCAToList(*m_controller, notListed, true);

    // Listed, but no longer selected.
    packageNamed(*m_settings, QStringLiteral("Other.msi"))->selected = false;
    customActionInfo_t notSelected;
    notSelected.fileName = QStringLiteral("NotSelected.exe");
    notSelected.affectedProductCode = QStringLiteral("{P2}");
    // Deselecting after the package items were built leaves P{P2} in the list, but its action is
    // refused.
    Access::insertCAToList(*m_controller, notSelected, true);

    // Null settings produce only the "Invalid settings!" trace and add nothing.
    Access::updateCAsToOperationList(*m_controller, nullptr, Controller::OPERATION_TYPE_INSTALL);

    // Both refused actions are absent, so only the two repair package items remain.
    EXPECT_EQ((QStringList{"P{0D5C8E1A-0000-4000-8000-000000000001}", "P{P2}"}), shape());
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationController::insertCAToList() ignoring ca: NotListed.exe "
                                                "as the related PKG is not in operation items.")));
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationController::insertCAToList() ignoring ca: "
                                                "NotSelected.exe as the related PKG is not selected")));
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationController::updateCAsToOperationList() Invalid settings!")));
}
