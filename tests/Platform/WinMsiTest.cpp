/*
 * Drives installs, removals, repairs, patches and logging end to end on packages built by
 * TestMsiBuilder, then checks what a UI handler received and what MsiTestControl and the machine
 * folder hold afterwards. SetUp resets the control state, turns the internal UI off, routes
 * messages to a UiRecorder with an all-bits filter and switches logging off. TearDown removes the
 * handler before resetting, so no test inherits another's products, queued scripts or log
 * settings. Progress messages are read as text of the form "1: a 2: b 3: c 4: d" and told apart by
 * their prefixes and suffixes. Some tests run a call on a worker thread and hold it at a pause
 * point to act while it waits.
 */
#include "Platform/WinMsi.h"
#include "Platform/testing/MsiTestControl.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/TestMsiBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <atomic>
#include <functional>
#include <thread>

using namespace WinMsi;

namespace {

// Product code of a default testMsiPackage_t: tests build packages without setting productCode and
// then look the product up under this code.
const QString kProduct = QStringLiteral("{11111111-2222-3333-4444-000000000001}");
// Filter mask for one test; what it passes is shown only by that test's expectations: progress and
// action-start messages get through, while action data, common data and info do not.
constexpr DWORD kEngineFilter = 0x020075EF;

struct message_t {
    UINT type;
    QString text;
};

// Records what the stand-in plays and answers as the test says.
struct UiRecorder {
    QList<message_t> messages;
    // Optional reply; when it is empty the handler answers 0 for every message.
    std::function<int(UINT, const QString&)> answer;

    // Matches the callback shape MsiSetExternalUI takes; context is the recorder registered with
    // it. The message is stored before the answer is computed, so a message whose answer ends the
    // call is still counted.
    static int handler(void* context, UINT type, const QString& text)
    {
        auto* self = static_cast<UiRecorder*>(context);
        self->messages.append({type, text});
        return self->answer ? self->answer(type, text) : 0;
    }

    // Compares only the type bits under INSTALLMESSAGE_TYPEMASK, so a message that carries style
    // bits in its type, such as a warning ORed with 0x31, still counts as its kind. Texts keep
    // their arrival order.
    QStringList texts(UINT kind) const
    {
        QStringList result;
        for (const message_t& m : messages)
            if ((m.type & INSTALLMESSAGE_TYPEMASK) == kind)
                result.append(m.text);
        return result;
    }
    int count(UINT kind) const { return texts(kind).size(); }
};

// Gives an empty string when the file cannot be opened, so a missing log or file makes content
// checks fail rather than abort the test.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class WinMsiTest : public MachineRootTest
{
protected:
    void SetUp() override
    {
        MachineRootTest::SetUp();
        MsiTestControl::reset();
        // With the internal UI off, the external handler is the only receiver of messages.
        MsiSetInternalUI(INSTALLUILEVEL_NONE, nullptr);
        // Every message type reaches m_ui unless a test registers a narrower filter.
        MsiSetExternalUI(&UiRecorder::handler, 0xFFFFFFFF, &m_ui);
        MsiEnableLog(0, QString(), 0);
    }
    void TearDown() override
    {
        // The installer holds &m_ui as its context, so the handler is cleared before the fixture
        // and its recorder go away.
        MsiSetExternalUI(nullptr, 0, nullptr);
        MsiEnableLog(0, QString(), 0);
        MsiTestControl::reset();
        MachineRootTest::TearDown();
    }

    // The default name matters: a later test expects PackageName "product.msi" and InstallSource
    // equal to this file's folder.
    QString build(const testMsiPackage_t& package, const QString& name = QStringLiteral("setup/product.msi"))
    {
        const QString path = workPath(name);
        QString error;
        EXPECT_TRUE(TestMsiBuilder::buildPackage(package, path, &error)) << error.toStdString();
        return path;
    }

    // A missing record is reported as a non-fatal failure, and a default-constructed record is
    // returned so the test can go on.
    msiProduct_t installed(const QString& code = kProduct)
    {
        msiProduct_t product;
        EXPECT_TRUE(MsiTestControl::installedProduct(code, &product)) << code.toStdString();
        return product;
    }

    UiRecorder m_ui;
};

TEST_F(WinMsiTest, InstallPlaysTheStreamAndRecordsTheProduct)
{
    testMsiPackage_t spec;
    spec.productName = QStringLiteral("Brelt Dorod");
    spec.version = QStringLiteral("2.5.1");
    spec.files = {{QStringLiteral("app.exe"), 70000}, {QStringLiteral("readme.txt"), 10}};
    const QString package = build(spec);

    // INSTALLDIR is quoted so the path may contain spaces; EXTUI is a plain public property that
    // ends up in the product's recorded properties.
    ASSERT_EQ(0u, MsiInstallProduct(package, QStringLiteral("INSTALLDIR=\"") + machinePath("Apps/Dorod") + "\" EXTUI=1"));

    ASSERT_FALSE(m_ui.messages.isEmpty());
    EXPECT_EQ(INSTALLMESSAGE_INITIALIZE, m_ui.messages.first().type);
    EXPECT_EQ(INSTALLMESSAGE_TERMINATE, m_ui.messages.last().type);
    const QStringList progress = m_ui.texts(INSTALLMESSAGE_PROGRESS);
    ASSERT_FALSE(progress.isEmpty());
    // The first progress message is a reset whose fourth field is 1, the form the upgrade test
    // counts as one per generated script.
    EXPECT_TRUE(progress.first().startsWith(QStringLiteral("1: 0 2: "))) << progress.first().toStdString();
    EXPECT_TRUE(progress.first().endsWith(QStringLiteral(" 3: 0 4: 1")));
    // app.exe's 70000 bytes are reported as two increments: 65536 + 4464 = 70000.
    EXPECT_TRUE(progress.contains(QStringLiteral("1: 2 2: 65536")));
    EXPECT_TRUE(progress.contains(QStringLiteral("1: 2 2: 4464")));
    // Execution reports add up to the total of its reset.
    const QRegularExpression execReset(QStringLiteral("^1: 0 2: (\\d+) 3: 0 4: 0$"));
    int resetIndex = -1;
    for (int i = 0; i < progress.size() && resetIndex < 0; ++i)
        if (execReset.match(progress.at(i)).hasMatch())
            resetIndex = i;
    ASSERT_GE(resetIndex, 0);
    const quint64 total = execReset.match(progress.at(resetIndex)).captured(1).toULongLong();
    quint64 sum = 0;
    // Increments are summed only up to the next reset; mid(8) skips the eight characters of "1: 2
    // 2: " to leave the byte count.
    for (int i = resetIndex + 1; i < progress.size() && !progress.at(i).startsWith(QStringLiteral("1: 0")); ++i)
        if (progress.at(i).startsWith(QStringLiteral("1: 2 2: ")))
            sum += progress.at(i).mid(8).toULongLong();
    EXPECT_EQ(total, sum);
    EXPECT_TRUE(m_ui.texts(INSTALLMESSAGE_ACTIONSTART).filter(QStringLiteral(": InstallFinalize.")).size() == 1);
    // One "File: " action-data message per file in the spec, two here.
    EXPECT_EQ(2, m_ui.texts(INSTALLMESSAGE_ACTIONDATA).filter(QStringLiteral("File: ")).size());

    const msiProduct_t product = installed();
    EXPECT_EQ(QStringLiteral("2.5.1"), product.value(QStringLiteral("VersionString")));
    EXPECT_EQ(QStringLiteral("Brelt Dorod"), product.value(QStringLiteral("InstalledProductName")));
    EXPECT_EQ(QStringLiteral("1033"), product.value(QStringLiteral("Language")));
    EXPECT_EQ(QStringLiteral("product.msi"), product.value(QStringLiteral("PackageName")));
    // InstallSource is the package's folder with a trailing slash, while InstallLocation carries
    // none.
    EXPECT_EQ(QFileInfo(package).absolutePath() + QLatin1Char('/'), product.value(QStringLiteral("InstallSource")));
    EXPECT_EQ(machinePath("Apps/Dorod"), product.value(QStringLiteral("InstallLocation")));
    EXPECT_EQ(spec.upgradeCode, product.upgradeCode);
    // LocalPackage names a cached copy of the package, which exists once the install has finished.
    EXPECT_TRUE(QFile::exists(product.value(QStringLiteral("LocalPackage"))));
    EXPECT_TRUE(product.components.values().contains(machinePath("Apps/Dorod/app.exe")));
    EXPECT_EQ(QStringLiteral("1"), product.properties.value(QStringLiteral("EXTUI")));
}

TEST_F(WinMsiTest, TheFilterDecidesWhatTheHandlerSees)
{
    const QString package = build(testMsiPackage_t());
    // Replaces the all-bits filter from SetUp; the recorder and its answers stay the same.
    MsiSetExternalUI(&UiRecorder::handler, kEngineFilter, &m_ui);
    ASSERT_EQ(0u, MsiInstallProduct(package, QString()));
    EXPECT_GT(m_ui.count(INSTALLMESSAGE_PROGRESS), 0);
    EXPECT_GT(m_ui.count(INSTALLMESSAGE_ACTIONSTART), 0);
    EXPECT_EQ(0, m_ui.count(INSTALLMESSAGE_ACTIONDATA));
    EXPECT_EQ(0, m_ui.count(INSTALLMESSAGE_COMMONDATA));
    EXPECT_EQ(0, m_ui.count(INSTALLMESSAGE_INFO));
    // The journal still holds every message, delivered or not.
    const auto journal = MsiTestControl::journal();
    ASSERT_EQ(1, journal.size());
    int undelivered = 0;
    for (const auto& m : journal.first().messages)
        undelivered += m.delivered ? 0 : 1;
    EXPECT_GT(undelivered, 0);
}

TEST_F(WinMsiTest, RemovalRepairAndTheirFailures)
{
    const QString package = build(testMsiPackage_t());
    // Before anything is installed, both removal and repair refuse the product code.
    EXPECT_EQ(ERROR_UNKNOWN_PRODUCT, MsiConfigureProductEx(kProduct, INSTALLLEVEL_DEFAULT, INSTALLSTATE_ABSENT, QString()));
    EXPECT_EQ(ERROR_UNKNOWN_PRODUCT, MsiReinstallProduct(kProduct, 0x787));
    ASSERT_EQ(0u, MsiInstallProduct(package, QString()));
    const QString localPackage = installed().value(QStringLiteral("LocalPackage"));

    EXPECT_EQ(0u, MsiReinstallProduct(kProduct, 0x787));
    EXPECT_EQ(0u, MsiConfigureProductEx(kProduct, INSTALLLEVEL_DEFAULT, INSTALLSTATE_DEFAULT, QString()));
    // The package's own source is gone: a repair that re-caches cannot run.
    QFile::remove(package);
    // The same reinstall mode that succeeded earlier now fails for lack of a source, while
    // REINSTALLMODE_FILEMISSING still completes without it.
    EXPECT_EQ(ERROR_INSTALL_SOURCE_ABSENT, MsiReinstallProduct(kProduct, 0x787));
    EXPECT_EQ(0u, MsiReinstallProduct(kProduct, REINSTALLMODE_FILEMISSING));

    m_ui.messages.clear();
    // A lower-case product code and a command line with a leading space are both accepted for
    // removal.
    ASSERT_EQ(0u, MsiConfigureProductEx(kProduct.toLower(), INSTALLLEVEL_DEFAULT, INSTALLSTATE_ABSENT, QStringLiteral(" EXTUI=1")));
    EXPECT_FALSE(MsiTestControl::installedProduct(kProduct, nullptr));
    EXPECT_FALSE(QFile::exists(localPackage));
    // The default package installs a single file, app.txt, and removal reports it once as action
    // data.
    EXPECT_EQ(1, m_ui.texts(INSTALLMESSAGE_ACTIONDATA).filter(QStringLiteral("File: app.txt")).size());
    EXPECT_TRUE(m_ui.texts(INSTALLMESSAGE_INFO).contains(QStringLiteral("Product: Test Product -- Removal completed successfully.")));
}

TEST_F(WinMsiTest, CallsThatEndBeforeAnyMessage)
{
    const QString package = build(testMsiPackage_t());
    QFile text(workPath("not-a-package.msi"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("hello");
    text.close();
    testMsiPatch_t patchSpec;
    patchSpec.targetProductCodes = QStringList{QStringLiteral("{99999999-2222-3333-4444-000000000001}")};
    ASSERT_TRUE(TestMsiBuilder::buildPatch(patchSpec, workPath("other.msp")));

    // Each case fails in validation, before the call sends anything to the UI; the loop clears
    // messages per case to prove that no message was sent.
    struct Case {
        const char* name;
        std::function<UINT()> call;
        UINT expected;
    } cases[] = {
        {"missing package", [&] { return MsiInstallProduct(workPath("missing.msi"), QString()); }, ERROR_INSTALL_PACKAGE_OPEN_FAILED},
        {"not a database", [&] { return MsiInstallProduct(text.fileName(), QString()); }, ERROR_INSTALL_PACKAGE_OPEN_FAILED},
        {"a patch is no package", [&] { return MsiInstallProduct(workPath("other.msp"), QString()); }, ERROR_INSTALL_PACKAGE_INVALID},
        {"bad command line", [&] { return MsiInstallProduct(package, QStringLiteral("INSTALLDIR=\"open")); }, ERROR_INVALID_COMMAND_LINE},
        {"patch for no installed product", [&] { return MsiApplyPatch(workPath("other.msp"), QString(), 0, QString()); }, ERROR_PATCH_TARGET_NOT_FOUND},
        {"patch that is no database", [&] { return MsiApplyPatch(text.fileName(), QString(), 0, QString()); }, ERROR_PATCH_PACKAGE_OPEN_FAILED},
        {"package is no patch", [&] { return MsiApplyPatch(package, QString(), 0, QString()); }, ERROR_PATCH_PACKAGE_INVALID},
    };
    for (const Case& c : cases) {
        m_ui.messages.clear();
        EXPECT_EQ(c.expected, c.call()) << c.name;
        EXPECT_TRUE(m_ui.messages.isEmpty()) << c.name;
    }
    // None of the failed calls leaves a product record.
    EXPECT_TRUE(MsiTestControl::installedProducts().isEmpty());
}

TEST_F(WinMsiTest, OneInstallationAtATime)
{
    const QString package = build(testMsiPackage_t());
    // The busy flag alone makes an install refuse to start.
    MsiTestControl::setInstallerBusy(true);
    EXPECT_EQ(ERROR_INSTALL_ALREADY_RUNNING, MsiInstallProduct(package, QString()));
    MsiTestControl::setInstallerBusy(false);

    // A call that waits at its pause point holds the installer.
    MsiTestControl::callScript_t script;
    // The queued script is taken by the next call, the worker's, which then waits just before
    // InstallFiles.
    script.pauseAction = QStringLiteral("InstallFiles");
    MsiTestControl::queueScript(script);
    // 99 is no result any call returns here, so 0 after the join shows that the worker's call
    // really finished.
    UINT first = 99;
    std::thread worker([&] { first = MsiInstallProduct(package, QString()); });
    ASSERT_TRUE(MsiTestControl::waitForPause(QStringLiteral("InstallFiles"), 10000));
    // The main thread's install is refused while the worker holds the installer at its pause.
    EXPECT_EQ(ERROR_INSTALL_ALREADY_RUNNING, MsiInstallProduct(package, QString()));
    // At the pause the worker has not yet recorded the product; it is recorded only after release.
    EXPECT_FALSE(MsiTestControl::installedProduct(kProduct, nullptr));
    MsiTestControl::releasePause(QStringLiteral("InstallFiles"));
    worker.join();
    EXPECT_EQ(0u, first);
    EXPECT_TRUE(MsiTestControl::installedProduct(kProduct, nullptr));
}

TEST_F(WinMsiTest, APauseFileOfTheMachineHoldsEveryCallAndACancelWhilePausedRollsBack)
{
    const QString package = build(testMsiPackage_t());
    // The pause file lives under the machine's msi folder, which must exist before it can be
    // written.
    QDir().mkpath(machinePath("msi"));
    // Truncate makes each write replace the action named before. An ASSERT inside the lambda
    // returns only from the lambda, not from the test.
    const auto writePauseAt = [&](const QByteArray& text) {
        QFile file(machinePath("msi/pause-at"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    writePauseAt("InstallFiles\n");
    std::atomic<bool> cancelled{false};
    // The flag is atomic because the worker's call reads it through this answer while the main
    // thread sets it. Only progress and action-start messages are cancelled.
    m_ui.answer = [&](UINT type, const QString&) {
        const UINT kind = type & INSTALLMESSAGE_TYPEMASK;
        return cancelled && (kind == INSTALLMESSAGE_PROGRESS || kind == INSTALLMESSAGE_ACTIONSTART) ? IDCANCEL : 0;
    };

    // The user cancels while the call waits; the call sees it once released.
    UINT first = 99;
    std::thread worker([&] { first = MsiInstallProduct(package, QString()); });
    ASSERT_TRUE(MsiTestControl::waitForPause(QStringLiteral("InstallFiles"), 20000));
    EXPECT_FALSE(MsiTestControl::installedProduct(kProduct, nullptr));
    // Set before release, so the first progress or action-start message after the call resumes is
    // answered IDCANCEL.
    cancelled = true;
    MsiTestControl::releasePause(QStringLiteral("InstallFiles"));
    worker.join();
    EXPECT_EQ(ERROR_INSTALL_USEREXIT, first);
    EXPECT_EQ(1, m_ui.texts(INSTALLMESSAGE_ACTIONSTART).filter(QStringLiteral(": Rollback.")).size());
    EXPECT_FALSE(MsiTestControl::installedProduct(kProduct, nullptr));

    // The next call waits at the same place, and completes once released.
    cancelled = false;
    UINT second = 99;
    worker = std::thread([&] { second = MsiInstallProduct(package, QString()); });
    ASSERT_TRUE(MsiTestControl::waitForPause(QStringLiteral("InstallFiles"), 20000));
    MsiTestControl::releasePause(QStringLiteral("InstallFiles"));
    worker.join();
    EXPECT_EQ(0u, second);
    EXPECT_TRUE(MsiTestControl::installedProduct(kProduct, nullptr));

    // A file that names no action holds nothing (its text never becomes a path).
    writePauseAt("../../outside\n");
    UINT third = 99;
    std::atomic<bool> done{false};
    worker = std::thread([&] {
        third = MsiConfigureProductEx(kProduct, INSTALLLEVEL_DEFAULT, INSTALLSTATE_ABSENT, QString());
        done = true;
    });
    // Polls for up to 3000 × 10 ms = 30 s, long enough that a call which never pauses ends well
    // within it.
    for (int i = 0; i < 3000 && !done; ++i)
        QThread::msleep(10);
    // Read before the pause folder is removed, so a call released only by that removal still
    // counts as having waited.
    const bool ended = done;
    QDir(machinePath("msi/pause")).removeRecursively(); // frees a call that waits after all
    worker.join();
    EXPECT_TRUE(ended) << "the call waited at a pause the file does not name";
    EXPECT_EQ(0u, third);
    EXPECT_FALSE(QFileInfo::exists(machinePath("outside")));
}

TEST_F(WinMsiTest, CancelRollsBackAndKeepsTheDatabaseAsItWas)
{
    const QString package = build(testMsiPackage_t());
    const QString log = workPath("logs/install.log");
    MsiEnableLog(INSTALLLOGMODE_INFO | INSTALLLOGMODE_ACTIONSTART | INSTALLLOGMODE_VERBOSE, log, 0);
    bool executing = false;
    // Progress messages get IDOK until the execution reset, whose text ends "3: 0 4: 0"; from then
    // on the first increment ("1: 2 ...") is answered IDCANCEL. Other kinds get 0.
    m_ui.answer = [&](UINT type, const QString& text) {
        if ((type & INSTALLMESSAGE_TYPEMASK) != INSTALLMESSAGE_PROGRESS)
            return 0;
        if (text.endsWith(QStringLiteral("3: 0 4: 0")))
            executing = true;
        return executing && text.startsWith(QStringLiteral("1: 2")) ? IDCANCEL : IDOK;
    };
    EXPECT_EQ(ERROR_INSTALL_USEREXIT, MsiInstallProduct(package, QString()));
    const QStringList progress = m_ui.texts(INSTALLMESSAGE_PROGRESS);
    // Exactly one reset with third field 1 and fourth field 0 appears, alongside exactly one
    // Rollback action start.
    EXPECT_EQ(1, progress.filter(QRegularExpression(QStringLiteral("^1: 0 2: \\d+ 3: 1 4: 0$"))).size());
    EXPECT_EQ(1, m_ui.texts(INSTALLMESSAGE_ACTIONSTART).filter(QStringLiteral(": Rollback.")).size());
    // Even a cancelled call ends with a TERMINATE message.
    EXPECT_EQ(INSTALLMESSAGE_TERMINATE, m_ui.messages.last().type);
    EXPECT_TRUE(MsiTestControl::installedProducts().isEmpty());
    const QString text = readText(log);
    EXPECT_TRUE(text.contains(QStringLiteral("Product: Test Product -- Installation failed.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Verbose: Rolling back")));
    // 1602 is the value of ERROR_INSTALL_USEREXIT, the code the call returned.
    EXPECT_TRUE(text.contains(QStringLiteral("Result: 1602\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("registered")));
}

TEST_F(WinMsiTest, StandInPropertiesOfThePackage)
{
    // properties go into the package, answer is what the handler returns to the asking messages,
    // expected is the call's result, recorded is whether the product is on record afterwards.
    struct Case {
        const char* name;
        QMap<QString, QString> properties;
        int answer;
        UINT expected;
        bool recorded;
    } cases[] = {
        {"restart needed", {{"STANDIN_RESULT", "3010"}}, 0, 3010, true},
        {"restart initiated", {{"STANDIN_RESULT", "1641"}}, 0, 1641, true},
        {"failure rolls back", {{"STANDIN_RESULT", "1603"}}, 0, 1603, false},
        {"scoped to removal only", {{"STANDIN_REMOVE_RESULT", "1603"}}, 0, 0, true},
        {"error ignored", {{"STANDIN_ERROR", "0x12|1: ID25000 The file is locked."}}, IDIGNORE, 0, true},
        {"error cancelled", {{"STANDIN_ERROR", "0x12|1: ID25000 The file is locked."}}, IDCANCEL, 1602, false},
        {"out of disk space cancelled", {{"STANDIN_OUTOFDISKSPACE", "The disk is full."}}, IDCANCEL, 1602, false},
        {"files in use ignored", {{"STANDIN_FILESINUSE", "1: app.exe 2: Brelt Dorod"}}, IDIGNORE, 3010, true},
        {"files in use closed", {{"STANDIN_RMFILESINUSE", "app.exe"}}, IDOK, 0, true},
        {"fatal exit", {{"STANDIN_FATALEXIT", "Stopped."}}, 0, 1603, false},
        {"too early: another version", {{"STANDIN_RESULT", "1638"}}, 0, 1638, false},
    };
    // Worked case: "files in use ignored" answers IDIGNORE to the FILESINUSE message, and the
    // install returns 3010 with the product recorded; "error cancelled" answers IDCANCEL and
    // returns 1602 with no record.
    for (const Case& c : cases) {
        MsiTestControl::reset();
        QFile::remove(machinePath("msi/products.json")); // a machine of its own
        testMsiPackage_t spec;
        spec.properties = c.properties;
        // The file name comes from the case name with spaces replaced, e.g. "restart needed"
        // becomes case/restart_needed.msi, so each case builds its own package.
        const QString package = build(spec, QStringLiteral("case/%1.msi").arg(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_'))));
        // Copied so the lambda captures a value; it stays in m_ui after the loop, when the loop
        // variable no longer exists.
        const int answer = c.answer;
        m_ui.messages.clear();
        m_ui.answer = [answer](UINT type, const QString&) {
            const UINT kind = type & INSTALLMESSAGE_TYPEMASK;
            // Only the message kinds that ask the user get the case's answer; every other message
            // gets 0.
            const bool asks = kind == INSTALLMESSAGE_ERROR || kind == INSTALLMESSAGE_OUTOFDISKSPACE
                || kind == INSTALLMESSAGE_FILESINUSE || kind == INSTALLMESSAGE_RMFILESINUSE;
            return asks ? answer : 0;
        };
        EXPECT_EQ(c.expected, MsiInstallProduct(package, QString())) << c.name;
        EXPECT_EQ(c.recorded, MsiTestControl::installedProduct(kProduct, nullptr)) << c.name;
    }
    // The error reaches the handler with its style bits and text.
    MsiTestControl::reset();
    testMsiPackage_t spec;
    spec.productCode = QStringLiteral("{11111111-2222-3333-4444-000000000002}");
    // The value is split at '|' into style bits (0x31) and message text.
    spec.properties = {{"STANDIN_WARNING", "0x31|1: ID25001 Careful."}};
    m_ui.messages.clear();
    // With no reply set, the handler answers 0.
    m_ui.answer = nullptr;
    EXPECT_EQ(0u, MsiInstallProduct(build(spec, QStringLiteral("warning.msi")), QString()));
    bool seen = false;
    for (const message_t& m : m_ui.messages)
        seen = seen || (m.type == (INSTALLMESSAGE_WARNING | 0x31) && m.text == QStringLiteral("1: ID25001 Careful."));
    EXPECT_TRUE(seen);
}

TEST_F(WinMsiTest, RetryShowsTheMessageAgainUntilTheConditionClears)
{
    const QString package = build(testMsiPackage_t());
    MsiTestControl::callScript_t script;
    MsiTestControl::injectedMessage_t message;
    message.type = INSTALLMESSAGE_ERROR;
    message.style = MB_ABORTRETRYIGNORE | MB_ICONERROR;
    message.text = QStringLiteral("1: ID1303 No access.");
    // Answering IDRETRY each time, the message is shown three times in all, after which the
    // install completes with 0.
    message.retriesToClear = 3;
    script.messages = {message};
    MsiTestControl::queueScript(script);
    m_ui.answer = [](UINT type, const QString&) {
        return (type & INSTALLMESSAGE_TYPEMASK) == INSTALLMESSAGE_ERROR ? IDRETRY : 0;
    };
    EXPECT_EQ(0u, MsiInstallProduct(package, QString()));
    EXPECT_EQ(3, m_ui.count(INSTALLMESSAGE_ERROR));
}

TEST_F(WinMsiTest, MajorUpgradeReplacesTheOlderProductAndADowngradeIsRefused)
{
    for (const QString& schedule : {QStringLiteral("afterInstallValidate"), QStringLiteral("afterInstallInitialize")}) {
        // Reset is followed by removing whatever products are still listed, so each schedule
        // starts with none installed.
        MsiTestControl::reset();
        for (const msiProduct_t& p : MsiTestControl::installedProducts())
            ASSERT_EQ(0u, MsiConfigureProductEx(p.productCode, 0, INSTALLSTATE_ABSENT, QString()));
        testMsiPackage_t v1;
        v1.majorUpgrade = true;
        v1.majorUpgradeSchedule = schedule;
        // v2 is copied from v1 and so shares its upgrade code and schedule; only the product code
        // and version change.
        testMsiPackage_t v2 = v1;
        v2.productCode = QStringLiteral("{11111111-2222-3333-4444-000000000002}");
        v2.version = QStringLiteral("2.0.0");
        ASSERT_EQ(0u, MsiInstallProduct(build(v1, QStringLiteral("v1/product.msi")), QString()));
        const QString oldLocal = installed().value(QStringLiteral("LocalPackage"));
        m_ui.messages.clear();
        ASSERT_EQ(0u, MsiInstallProduct(build(v2, QStringLiteral("v2/product.msi")), QString())) << schedule.toStdString();
        EXPECT_FALSE(MsiTestControl::installedProduct(kProduct, nullptr)) << schedule.toStdString();
        EXPECT_EQ(QStringLiteral("2.0.0"), installed(v2.productCode).value(QStringLiteral("VersionString")));
        // The replaced product's cached package is deleted along with its record.
        EXPECT_FALSE(QFile::exists(oldLocal));
        // One reset ending "3: 0 4: 1" per generated script: one for the new product and one for
        // removing the old.
        const QStringList scripts = m_ui.texts(INSTALLMESSAGE_PROGRESS).filter(QRegularExpression(QStringLiteral("3: 0 4: 1$")));
        EXPECT_EQ(2, scripts.size()) << schedule.toStdString();
        if (schedule == QLatin1String("afterInstallInitialize")) {
            // One transaction: the two scripts are generated one after the other.
            const QStringList progress = m_ui.texts(INSTALLMESSAGE_PROGRESS).filter(QRegularExpression(QStringLiteral("^1: 0 ")));
            ASSERT_GE(progress.size(), 2);
            EXPECT_TRUE(progress.at(0).endsWith(QStringLiteral("4: 1")));
            EXPECT_TRUE(progress.at(1).endsWith(QStringLiteral("4: 1"))) << progress.join("\n").toStdString();
        }

        // Going back to 1.0.0 is refused by the package's launch condition.
        m_ui.messages.clear();
        // v1's package is still on disk; with 2.0.0 installed it is refused, and the error text
        // reaches the handler.
        EXPECT_EQ(ERROR_INSTALL_FAILURE, MsiInstallProduct(workPath("v1/product.msi"), QString()));
        EXPECT_TRUE(m_ui.texts(INSTALLMESSAGE_ERROR).contains(QStringLiteral("A newer version is installed.")));
        EXPECT_FALSE(MsiTestControl::installedProduct(kProduct, nullptr));
    }
}

TEST_F(WinMsiTest, SameProductAgainMinorUpgradeAndOtherVersion)
{
    testMsiPackage_t v1;
    ASSERT_EQ(0u, MsiInstallProduct(build(v1, QStringLiteral("v1/product.msi")), QString()));
    // Installing the same package again counts as maintenance and succeeds.
    EXPECT_EQ(0u, MsiInstallProduct(workPath("v1/product.msi"), QString())); // maintenance
    testMsiPackage_t v11 = v1;
    v11.version = QStringLiteral("1.1.0");
    const QString minor = build(v11, QStringLiteral("v11/product.msi"));
    // Same product code with a new version is refused until REINSTALL and REINSTALLMODE ask for
    // it.
    EXPECT_EQ(ERROR_PRODUCT_VERSION, MsiInstallProduct(minor, QString()));
    EXPECT_EQ(0u, MsiInstallProduct(minor, QStringLiteral("REINSTALL=\"ALL\" REINSTALLMODE=\"VOMUS\"")));
    EXPECT_EQ(QStringLiteral("1.1.0"), installed().value(QStringLiteral("VersionString")));
    // The minor upgrade replaced the version in place; no second product record appears.
    EXPECT_EQ(1, MsiTestControl::installedProducts().size());
    // REMOVE=ALL passed to MsiInstallProduct removes the product.
    EXPECT_EQ(0u, MsiInstallProduct(minor, QStringLiteral("REMOVE=ALL")));
    EXPECT_TRUE(MsiTestControl::installedProducts().isEmpty());
}

TEST_F(WinMsiTest, PatchIsRecordedOnItsTarget)
{
    ASSERT_EQ(0u, MsiInstallProduct(build(testMsiPackage_t()), QString()));
    testMsiPatch_t spec;
    // One listed target suffices: the unrelated code is ignored and the patch applies to kProduct.
    spec.targetProductCodes = QStringList{QStringLiteral("{99999999-0000-0000-0000-000000000000}"), kProduct};
    // This metadata sets the product's VersionString once the patch is applied, as the checks
    // below show.
    spec.metadata = {{QStringLiteral("STANDIN_PRODUCTVERSION"), QStringLiteral("1.0.1")}};
    ASSERT_TRUE(TestMsiBuilder::buildPatch(spec, workPath("fix.msp")));
    m_ui.messages.clear();
    ASSERT_EQ(0u, MsiApplyPatch(workPath("fix.msp"), QString(), INSTALLTYPE_DEFAULT, QStringLiteral("REINSTALL=ALL REINSTALLMODE=omus EXTUI=1")));
    EXPECT_EQ(INSTALLMESSAGE_INITIALIZE, m_ui.messages.first().type);
    const msiProduct_t product = installed();
    ASSERT_EQ(1, product.patches.size());
    EXPECT_EQ(spec.patchCode, product.patches.first().patchCode);
    EXPECT_EQ(QStringLiteral("Test Patch"), product.patches.first().displayName);
    EXPECT_TRUE(QFile::exists(product.patches.first().localPackage));
    EXPECT_EQ(QStringLiteral("1.0.1"), product.value(QStringLiteral("VersionString")));

    testMsiPatch_t failing = spec;
    // A distinct patch code, so a successful apply would show as a second patch entry.
    failing.patchCode = QStringLiteral("{11111111-2222-3333-4444-0000000000FE}");
    failing.metadata = {{QStringLiteral("STANDIN_PATCH_RESULT"), QStringLiteral("1603")}};
    ASSERT_TRUE(TestMsiBuilder::buildPatch(failing, workPath("broken.msp")));
    EXPECT_EQ(ERROR_INSTALL_FAILURE, MsiApplyPatch(workPath("broken.msp"), QString(), INSTALLTYPE_DEFAULT, QString()));
    // The failed patch leaves the earlier patch list unchanged.
    EXPECT_EQ(1, installed().patches.size());
}

TEST_F(WinMsiTest, LogFollowsModePathAndAppend)
{
    const QString package = build(testMsiPackage_t());
    const QString log = workPath("logs/product.log");
    MsiEnableLog(INSTALLLOGMODE_ACTIONSTART | INSTALLLOGMODE_INFO | INSTALLLOGMODE_PROPERTYDUMP, log, 0);
    // Naming SECRET in MsiHiddenProperties masks its value in the property dump as asterisks.
    ASSERT_EQ(0u, MsiInstallProduct(package, QStringLiteral("SECRET=hunter2 MsiHiddenProperties=SECRET")));
    QString text = readText(log);
    EXPECT_TRUE(text.startsWith(QStringLiteral("=== Logging started: ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Action start: Action ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Info: Product: Test Product -- Installation completed successfully.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Property(S): ProductCode = ") + kProduct));
    EXPECT_TRUE(text.contains(QStringLiteral("Property(S): SECRET = **********")));
    EXPECT_FALSE(text.contains(QStringLiteral("hunter2")));
    // No action data is logged because the log mode does not include it.
    EXPECT_FALSE(text.contains(QStringLiteral("Action data:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Result: 0\r\n=== Logging stopped: ")));

    // Without the append attribute each call starts the file afresh; with it, it grows.
    ASSERT_EQ(0u, MsiReinstallProduct(kProduct, REINSTALLMODE_FILEMISSING));
    EXPECT_EQ(1, readText(log).count(QStringLiteral("=== Logging started")));
    MsiEnableLog(INSTALLLOGMODE_INFO, log, INSTALLLOGATTRIBUTES_APPEND);
    ASSERT_EQ(0u, MsiReinstallProduct(kProduct, REINSTALLMODE_FILEMISSING));
    EXPECT_EQ(2, readText(log).count(QStringLiteral("=== Logging started")));
    // Switched off: the file stays as it was.
    const QString before = readText(log);
    MsiEnableLog(0, QString(), 0);
    ASSERT_EQ(0u, MsiReinstallProduct(kProduct, REINSTALLMODE_FILEMISSING));
    EXPECT_EQ(before, readText(log));
    // A log that cannot be written fails the call.
    MsiEnableLog(INSTALLLOGMODE_INFO, machinePath("msi/products.json/x.log"), 0);
    EXPECT_EQ(ERROR_INSTALL_LOG_FAILURE, MsiReinstallProduct(kProduct, REINSTALLMODE_FILEMISSING));
}

TEST_F(WinMsiTest, ComponentPathsFollowTheDirectoryTable)
{
    const QString package = workPath("layout/layout.msi");
    QString error;
    // layout.wxs supplies product code, component codes, language 1031 and version 3.1.4 checked
    // below.
    ASSERT_TRUE(TestMsiBuilder::buildFromSource(TestMsiBuilder::fixtureSource("layout.wxs"), package, &error))
        << error.toStdString();
    const QString code = QStringLiteral("{22222222-0000-0000-0000-000000000001}");
    const QString app = QStringLiteral("{22222222-0000-0000-0000-0000000000C1}");
    const QString data = QStringLiteral("{22222222-0000-0000-0000-0000000000C2}");

    ASSERT_EQ(0u, MsiInstallProduct(package, QString()));
    msiProduct_t product = installed(code);
    // A 32-bit package on a 64-bit machine lands in the "(x86)" folder.
    EXPECT_EQ(machinePath("Program Files (x86)/Brelt/Dorod/bin/app.exe"), product.components.value(app));
    // The data component sits under ProgramData, outside INSTALLDIR, so moving INSTALLDIR leaves
    // it in place.
    EXPECT_EQ(machinePath("ProgramData/Brelt/data.txt"), product.components.value(data));
    EXPECT_EQ(machinePath("Program Files (x86)/Brelt/Dorod"), product.value(QStringLiteral("InstallLocation")));
    EXPECT_EQ(QStringLiteral("1031"), product.value(QStringLiteral("Language")));
    EXPECT_EQ(QStringLiteral("3.1.4"), product.value(QStringLiteral("VersionString")));
    // Removed first so the second install starts as a fresh install.
    ASSERT_EQ(0u, MsiConfigureProductEx(code, 0, INSTALLSTATE_ABSENT, QString()));

    // The command line moves a folder and what lies below it.
    ASSERT_EQ(0u, MsiInstallProduct(package, QStringLiteral("INSTALLDIR=\"D:\\Apps\\Dorod\\\"")));
    product = installed(code);
    EXPECT_EQ(QStringLiteral("D:/Apps/Dorod/bin/app.exe"), product.components.value(app));
    EXPECT_EQ(QStringLiteral("D:/Apps/Dorod"), product.value(QStringLiteral("InstallLocation")));
    EXPECT_EQ(machinePath("ProgramData/Brelt/data.txt"), product.components.value(data));
}

TEST_F(WinMsiTest, AnInstalledProductsFilesAreOnTheMachineUntilItsRemoval)
{
    const QString package = workPath("layout/layout.msi");
    QString error;
    ASSERT_TRUE(TestMsiBuilder::buildFromSource(TestMsiBuilder::fixtureSource("layout.wxs"), package, &error))
        << error.toStdString();
    const QString code = QStringLiteral("{22222222-0000-0000-0000-000000000001}");
    const QString app = machinePath("Program Files (x86)/Brelt/Dorod/bin/app.exe");
    const QString data = machinePath("ProgramData/Brelt/data.txt");

    ASSERT_EQ(0u, MsiInstallProduct(package, QString()));
    // Each file names itself and its product.
    EXPECT_EQ(readText(app), QStringLiteral("app.exe of ") + code + QLatin1Char('\n'));
    EXPECT_TRUE(QFileInfo::exists(data));
    ASSERT_EQ(0u, MsiConfigureProductEx(code, 0, INSTALLSTATE_ABSENT, QString()));
    EXPECT_FALSE(QFileInfo::exists(app));
    EXPECT_FALSE(QFileInfo::exists(data));

    // A folder outside the machine is recorded, never written.
    ASSERT_EQ(0u, MsiInstallProduct(package, QStringLiteral("INSTALLDIR=\"") + workPath("host/Dorod") + "\""));
    EXPECT_EQ(workPath("host/Dorod/bin/app.exe"), installed(code).components.value(
                                                     QStringLiteral("{22222222-0000-0000-0000-0000000000C1}")));
    EXPECT_FALSE(QFileInfo::exists(workPath("host")));
    // The data component is still written, since its folder is not below INSTALLDIR.
    EXPECT_TRUE(QFileInfo::exists(data));
    ASSERT_EQ(0u, MsiConfigureProductEx(code, 0, INSTALLSTATE_ABSENT, QString()));

    // A file that cannot be written fails the installation, which leaves
    // nothing behind.
    QDir(machinePath("Program Files (x86)/Brelt/Dorod/bin")).removeRecursively();
    QFile blocker(machinePath("Program Files (x86)/Brelt/Dorod/bin"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(ERROR_INSTALL_FAILURE, MsiInstallProduct(package, QString()));
    EXPECT_FALSE(MsiTestControl::installedProduct(code, nullptr));
    // The failed install also removes the data file it had already placed.
    EXPECT_FALSE(QFileInfo::exists(data));
}

TEST_F(WinMsiTest, AMajorUpgradeKeepsTheFilesTheNewProductHasToo)
{
    for (const QString& schedule : {QStringLiteral("afterInstallValidate"), QStringLiteral("afterInstallInitialize")}) {
        SCOPED_TRACE(schedule.toStdString());
        testMsiPackage_t v1;
        v1.majorUpgrade = true;
        v1.majorUpgradeSchedule = schedule;
        v1.files = {{QStringLiteral("app.txt"), 10}, {QStringLiteral("old.txt"), 10}};
        testMsiPackage_t v2 = v1;
        v2.productCode = QStringLiteral("{11111111-2222-3333-4444-000000000002}");
        v2.version = QStringLiteral("2.0.0");
        v2.files = {{QStringLiteral("app.txt"), 10}};
        ASSERT_EQ(0u, MsiInstallProduct(build(v1, QStringLiteral("v1/product.msi")), QString()));
        // Default install folder of a test package built without a layout.
        const QString folder = machinePath("Program Files (x86)/TestProduct/");
        ASSERT_TRUE(QFileInfo::exists(folder + "old.txt"));
        ASSERT_EQ(0u, MsiInstallProduct(build(v2, QStringLiteral("v2/product.msi")), QString()));
        // app.txt now holds v2's product code, while old.txt, which v2 lacks, is gone.
        EXPECT_EQ(readText(folder + "app.txt"), QStringLiteral("app.txt of ") + v2.productCode + QLatin1Char('\n'));
        EXPECT_FALSE(QFileInfo::exists(folder + "old.txt"));
        // Removing v2 at the end of each pass means the next schedule starts without a product,
        // since the loop calls no reset.
        ASSERT_EQ(0u, MsiConfigureProductEx(v2.productCode, 0, INSTALLSTATE_ABSENT, QString()));
        EXPECT_FALSE(QFileInfo::exists(folder + "app.txt"));
    }
}

TEST_F(WinMsiTest, FailuresLeaveTheDatabaseAndTellTheLog)
{
    const QString log = workPath("logs/failure.log");
    MsiEnableLog(INSTALLLOGMODE_INFO | INSTALLLOGMODE_ACTIONSTART | INSTALLLOGMODE_VERBOSE, log, 0);
    testMsiPackage_t spec;
    // STANDIN_FAILACTION makes RegisterProduct the action that fails with 1603.
    spec.properties = {{"STANDIN_RESULT", "1603"}, {"STANDIN_FAILACTION", "RegisterProduct"}};
    ASSERT_EQ(ERROR_INSTALL_FAILURE, MsiInstallProduct(build(spec), QString()));
    QString text = readText(log);
    EXPECT_TRUE(text.contains(QStringLiteral(": RegisterProduct.")));
    EXPECT_TRUE(text.contains(QStringLiteral(": Rollback.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Installation success or error status: 1603.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Result: 1603\r\n")));
    // The failed call rolled back before the product database file was ever created.
    EXPECT_FALSE(QFile::exists(machinePath("msi/products.json")));

    // A database that cannot be read is left as it is, and the call fails.
    QDir().mkpath(machinePath("msi"));
    QFile database(machinePath("msi/products.json"));
    ASSERT_TRUE(database.open(QIODevice::WriteOnly));
    // Writing invalid JSON makes the product database unreadable for the next call.
    database.write("{ not json");
    database.close();
    ASSERT_EQ(ERROR_INSTALL_FAILURE, MsiInstallProduct(build(testMsiPackage_t(), QStringLiteral("good/product.msi")), QString()));
    // The unreadable database is left byte for byte as it was.
    EXPECT_EQ(QByteArray("{ not json"), readText(machinePath("msi/products.json")).toUtf8());
    EXPECT_TRUE(readText(log).contains(QStringLiteral("Verbose: The product database could not be written.")));
    // No cached package is left under Windows/Installer after the failed call.
    EXPECT_TRUE(QDir(machinePath("Windows/Installer")).entryList(QDir::Files).isEmpty());
}
