// The package handler's requests and jobs, driven through the Windows
// Installer stand-in with real .msi packages.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "Shared/InstallerTrace.h"
#include "PackageHandlerRecorder.h"
#include "Platform/WinFolders.h"
#include "Platform/WinMsi.h"
#include "Platform/WinSync.h"
#include "Platform/testing/MsiTestControl.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/QtMessageCapture.h"
#include "tests/support/TestMsiBuilder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <memory>
#include <thread>

using namespace WinMsi;

namespace {

const QString kProduct = QStringLiteral("{11111111-2222-3333-4444-000000000001}");

} // namespace

class PackageHandlerJobsTest : public MachineRootTest
{
protected:
    void SetUp() override
    {
        MachineRootTest::SetUp();
        MsiTestControl::reset();
        createHandler(packageHandlerWaits_t());
    }
    void TearDown() override
    {
        m_handler.reset();
        m_recorder.reset();
        MsiTestControl::waitForIdle(20000);
        MsiTestControl::reset();
        installerLoggingEnabled = false;
        MachineRootTest::TearDown();
    }

    // The old handler is dropped before the new one is made. The true argument gives a handler
    // with a worker; the test of empty targets shows that a handler made with false takes no
    // requests. The waits carry the timeouts that some tests shorten, such as errorAnswerMs and
    // workerQuitMs.
    void createHandler(const packageHandlerWaits_t& waits)
    {
        m_handler.reset();
        m_recorder.reset();
        m_handler = std::make_unique<CInstallationPackageHandler>(nullptr, true, waits);
        // The recorder is attached right after construction, so it sees every signal of the new
        // handler from its first request.
        m_recorder = std::make_unique<PackageHandlerRecorder>(m_handler.get());
    }

    QString build(const testMsiPackage_t& spec, const QString& name = QStringLiteral("Setup/product.msi"))
    {
        // Tests that build several packages pass distinct names, so that each package gets its own
        // file under the work path.
        const QString path = workPath(name);
        QString error;
        // A failed build is reported with the builder's message, but the path is still returned.
        // The install that follows then meets a missing file instead of stopping here.
        EXPECT_TRUE(TestMsiBuilder::buildPackage(spec, path, &error)) << error.toStdString();
        return path;
    }

    bool install(const QString& package, const QString& properties = QString(), bool notifyCannotCancel = false)
    {
        // Clearing first means that outcome(), all() and named() see only the signals of this job.
        // The target, cache folder, installer exe, transform and log are left empty; as
        // AppendProperty's test shows, empty values add nothing to the command line.
        m_recorder->clear();
        // The return value says only whether the handler took the request. The job's result comes
        // later, as a finish or operationFailed signal.
        return m_handler->InstallPackage(package, QString(), QString(), QString(), properties, QString(), QString(),
                                         notifyCannotCancel);
    }

    // The one outcome of the job: "finish" or "operationFailed" and its value.
    handlerSignal_t outcome()
    {
        // The wait for idle comes after the outcome signal, so that the journal and the product
        // store hold the finished call before any assertion reads them.
        EXPECT_TRUE(m_recorder->waitForOutcome());
        EXPECT_TRUE(MsiTestControl::waitForIdle(20000));
        handlerSignal_t result;
        // A job must emit exactly one outcome signal. Since install() clears the recorder, a
        // second finish or failure from the same job would make the count 2 and fail here.
        int count = 0;
        for (const handlerSignal_t& s : m_recorder->all()) {
            if (s.name == QLatin1String("finish") || s.name == QLatin1String("operationFailed")) {
                result = s;
                ++count;
            }
        }
        EXPECT_EQ(1, count);
        return result;
    }

    MsiTestControl::journalEntry_t lastCall()
    {
        const auto journal = MsiTestControl::journal();
        EXPECT_FALSE(journal.isEmpty());
        return journal.isEmpty() ? MsiTestControl::journalEntry_t() : journal.last();
    }

    // Whether the last call had an error message answered so.
    bool lastCallAnsweredAnError(int answer)
    {
        for (const auto& m : lastCall().messages) {
            // The mask keeps only the message kind and drops the button and icon bits that share
            // the value, so an error with any style matches.
            if ((m.type & INSTALLMESSAGE_TYPEMASK) == INSTALLMESSAGE_ERROR && m.answer == answer)
                return true;
        }
        return false;
    }

    QString packageCacheFile(const QString& relative)
    {
        QString appData;
        // The folder query is given the common application data folder. The cache paths built from
        // it are the ones that IsInPackageCache tests against.
        WinFolders::SHGetFolderPath(WinFolders::CSIDL_COMMON_APPDATA, &appData);
        const QString path = appData + QStringLiteral("/BreltInstallerCache/PackageCache/") + relative;
        // Only the parent folders are created, not the file itself. The relative part is appended
        // as given, so a ".." in it reaches IsInPackageCache unchanged.
        QDir().mkpath(QFileInfo(path).absolutePath());
        return path;
    }

    // Owns the handler under test. It is set only by createHandler, and reset by tests that check
    // the destructor.
    std::unique_ptr<CInstallationPackageHandler> m_handler;
    // Records the signals of m_handler in emission order, and forwards user-error records to
    // onUserError when a test sets it.
    std::unique_ptr<PackageHandlerRecorder> m_recorder;
};

TEST_F(PackageHandlerJobsTest, InstallBuildsTheCommandLineAndRecordsTheProduct)
{
    const QString package = build(testMsiPackage_t());
    const QString target = machinePath("Program Files (x86)/Brelt/Dorod");
    const QString log = workPath("logs/product.log");
    // Logging is switched on with a mode. The call later carries this same mode and opens the log
    // with the append attribute.
    m_handler->SetLoggingInfo({true, WinMsi::INSTALLLOGMODE_INFO | WinMsi::INSTALLLOGMODE_ACTIONSTART});
    m_recorder->clear();
    // The last argument asks for the point-of-no-return signal. The caller's properties come
    // before the ones the handler adds.
    ASSERT_TRUE(m_handler->InstallPackage(package, target, QStringLiteral("C:/Cache/Product"), QStringLiteral("Installer.exe"),
                                          QStringLiteral("COMMON=1 CUSTOM=2"), QString(), log, true));
    const handlerSignal_t result = outcome();
    EXPECT_EQ(QStringLiteral("finish"), result.name);
    EXPECT_FALSE(result.flag);

    const auto call = lastCall();
    EXPECT_EQ(QStringLiteral("MsiInstallProduct"), call.call);
    // The order is fixed: the caller's properties, then INSTALLDIR, INSTALLEREXEDIR and
    // INSTALLEREXE each quoted, then EXTUI=1 last. The empty transform leaves no trace.
    EXPECT_EQ(QStringLiteral("COMMON=1 CUSTOM=2 INSTALLDIR=\"%1\" INSTALLEREXEDIR=\"C:/Cache/Product\" "
                             "INSTALLEREXE=\"Installer.exe\" EXTUI=1").arg(target),
              call.commandLine);
    EXPECT_EQ(log, call.logFile);
    EXPECT_EQ(DWORD(WinMsi::INSTALLLOGMODE_INFO | WinMsi::INSTALLLOGMODE_ACTIONSTART), call.logMode);
    EXPECT_EQ(INSTALLLOGATTRIBUTES_APPEND, call.logAttributes);
    EXPECT_TRUE(QFile::exists(log));

    msiProduct_t product;
    ASSERT_TRUE(MsiTestControl::installedProduct(kProduct, &product));
    EXPECT_EQ(target, product.value(QStringLiteral("InstallLocation")));
    // The progress went forward and stayed on the scale of its reset.
    const auto resets = m_recorder->named(QStringLiteral("progressReset"));
    // Exactly one reset sets the scale; every progress value is measured against its value.
    ASSERT_EQ(1, resets.size());
    // Each tick must go forward (flag true), never drop below the previous value, and never pass
    // the range of the reset.
    uint last = 0;
    for (const handlerSignal_t& p : m_recorder->named(QStringLiteral("progress"))) {
        EXPECT_TRUE(p.flag);
        EXPECT_GE(p.value, last);
        EXPECT_LE(p.value, resets.first().value);
        last = p.value;
    }
    // Integer arithmetic: with a range of 1000, the last tick must be at least 1000 * 95 / 100 =
    // 950.
    EXPECT_GE(last, resets.first().value * 95 / 100);
    // The point of no return was reported, once.
    EXPECT_EQ(1, m_recorder->named(QStringLiteral("operationCannotCancel")).size());
}

TEST_F(PackageHandlerJobsTest, ResultCodesMapToFinishOrFailure)
{
    struct Case {
        const char* name;
        QMap<QString, QString> properties;
        const char* signal;
        quint64 value;
        bool flag;
    } cases[] = {
        {"success", {}, "finish", 0, false},
        {"restart required", {{"STANDIN_RESULT", "3010"}}, "finish", 0, true},
        {"restart initiated", {{"STANDIN_RESULT", "1641"}}, "finish", 0, false},
        {"failure", {{"STANDIN_RESULT", "1603"}}, "operationFailed", 1603, false},
        {"patch target code from an install", {{"STANDIN_RESULT", "1642"}}, "operationFailed", 1642, false},
        {"another version", {{"STANDIN_RESULT", "1638"}}, "operationFailed", 1638, false},
        {"files in use need a restart", {{"STANDIN_FILESINUSE", "1: app.exe 2: Brelt"}}, "finish", 0, true},
    };
    // Only the last case's signals stay in the recorder after the loop, because install() clears
    // it. Files in use is the last case, so the single rebootRequested counted below comes from
    // that case alone.
    for (const Case& c : cases) {
        QFile::remove(machinePath("msi/products.json"));
        testMsiPackage_t spec;
        spec.properties = c.properties;
        // Spaces in the case name become underscores in the folder: "restart required" builds
        // "restart_required/product.msi".
        const QString package = build(spec, QStringLiteral("%1/product.msi").arg(QString::fromLatin1(c.name).replace(' ', '_')));
        ASSERT_TRUE(install(package)) << c.name;
        const handlerSignal_t result = outcome();
        EXPECT_EQ(QLatin1String(c.signal), result.name) << c.name;
        // For a finish the value is 0; for a failure it is the result code itself, such as 1603.
        // The flag is set only when a restart is asked for: by the code 3010 or by files in use,
        // but not by 1641.
        EXPECT_EQ(c.value, result.value) << c.name;
        EXPECT_EQ(c.flag, result.flag) << c.name;
    }
    // Files in use also ask for a restart on their own.
    EXPECT_EQ(1, m_recorder->named(QStringLiteral("rebootRequested")).size());

    // Codes from the installer itself.
    ASSERT_TRUE(install(workPath("missing.msi")));
    // The request for a missing file is still accepted; it is the installer call that fails, with
    // 1619.
    EXPECT_EQ(1619u, outcome().value);
    MsiTestControl::setInstallerBusy(true);
    ASSERT_TRUE(install(build(testMsiPackage_t())));
    EXPECT_EQ(1618u, outcome().value);
    MsiTestControl::setInstallerBusy(false);
}

TEST_F(PackageHandlerJobsTest, UninstallRepairAndTheirCodes)
{
    const QString package = build(testMsiPackage_t());
    ASSERT_TRUE(install(package));
    ASSERT_EQ(QStringLiteral("finish"), outcome().name);

    m_recorder->clear();
    // The arguments are the product code, the reinstall mode "omus", the properties and three
    // further strings. No log file is given.
    ASSERT_TRUE(m_handler->RepairPackage(kProduct, QStringLiteral("omus"), QStringLiteral("A=1"), QStringLiteral("D"),
                                         QStringLiteral("E"), QString()));
    EXPECT_EQ(QStringLiteral("finish"), outcome().name);
    // The configured reinstall mode only reaches the trace; the repair uses 0x787.
    EXPECT_EQ(QStringLiteral("MsiReinstallProduct"), lastCall().call);
    // Whatever mode the caller passes, the reinstall call carries this fixed value.
    EXPECT_EQ(DWORD(0x787), lastCall().reinstallMode);
    EXPECT_EQ(DWORD(0), lastCall().logMode); // no log file: logging off

    m_recorder->clear();
    // The second argument becomes INSTALLEREXEDIR. An uninstall adds no INSTALLDIR, and a false
    // last argument asks for no point-of-no-return signal.
    ASSERT_TRUE(m_handler->UninstallPackage(kProduct, QStringLiteral("C:/Program"), QStringLiteral("X=1 Y=2"), QString(),
                                            QString(), false));
    EXPECT_EQ(QStringLiteral("finish"), outcome().name);
    EXPECT_EQ(QStringLiteral("MsiConfigureProductEx"), lastCall().call);
    // An uninstall is a configure call that sets the product state to absent. After it, the
    // product store no longer lists kProduct.
    EXPECT_EQ(INSTALLSTATE_ABSENT, lastCall().installState);
    EXPECT_EQ(QStringLiteral("X=1 Y=2 INSTALLEREXEDIR=\"C:/Program\" EXTUI=1"), lastCall().commandLine);
    EXPECT_FALSE(MsiTestControl::installedProduct(kProduct, nullptr));
    EXPECT_TRUE(m_recorder->named(QStringLiteral("operationCannotCancel")).isEmpty());

    // With the product gone, both an uninstall (repair 0) and a repair (repair 1) fail with 1605,
    // reported as operationFailed.
    for (int repair = 0; repair < 2; ++repair) {
        m_recorder->clear();
        ASSERT_TRUE(repair ? m_handler->RepairPackage(kProduct, QString(), QString(), QString(), QString(), QString())
                           : m_handler->UninstallPackage(kProduct, QString(), QString(), QString(), QString(), false));
        const handlerSignal_t result = outcome();
        EXPECT_EQ(QStringLiteral("operationFailed"), result.name);
        EXPECT_EQ(1605u, result.value);
    }
}

TEST_F(PackageHandlerJobsTest, EmptyTargetsAreRefusedAndStartNoJob)
{
    // An empty package or product code is refused at request time, by each of the four request
    // kinds.
    EXPECT_FALSE(m_handler->InstallPackage(QString(), QStringLiteral("D"), QString(), QString(), QString(), QString(),
                                           QString(), false));
    EXPECT_FALSE(m_handler->UninstallPackage(QString(), QString(), QString(), QString(), QString(), false));
    EXPECT_FALSE(m_handler->RepairPackage(QString(), QString(), QString(), QString(), QString(), QString()));
    EXPECT_FALSE(m_handler->UpdatePackage(QString(), QString()));
    EXPECT_TRUE(MsiTestControl::waitForIdle(1000));
    // The short sleep after the idle wait gives any job that had started wrongly time to show up
    // in the journal or the recorder.
    QThread::msleep(20);
    EXPECT_TRUE(MsiTestControl::journal().isEmpty());
    EXPECT_TRUE(m_recorder->all().isEmpty());

    // A handler without worker takes no requests and registers no UI handler.
    WinMsi::MsiSetExternalUI(nullptr, 0, nullptr);
    // Made without a worker and with the default waits. It is a plain object on the stack,
    // separate from m_handler.
    CInstallationPackageHandler queries(nullptr, false);
    EXPECT_EQ(0u, MsiTestControl::externalUiFilter());
    // Even a package that builds well is refused, and so is a patch, because this handler has no
    // worker to run jobs.
    EXPECT_FALSE(queries.InstallPackage(build(testMsiPackage_t()), QString(), QString(), QString(), QString(), QString(),
                                        QString(), false));
    EXPECT_FALSE(queries.UpdatePackage(workPath("a.msp"), QString()));
}

TEST_F(PackageHandlerJobsTest, PatchOutcomesAndWhichPatchFilesAreRemoved)
{
    ASSERT_TRUE(install(build(testMsiPackage_t())));
    ASSERT_EQ(QStringLiteral("finish"), outcome().name);

    struct Case {
        const char* name;
        // When inCache is true, the patch is built under the package cache; otherwise it goes into
        // a downloads folder of the work path, as a file the user named.
        bool inCache;
        QStringList targets;
        QMap<QString, QString> metadata;
        const char* signal;
        quint64 value;
        // Whether the patch file is gone after the job. In every case shown, cache files are
        // deleted, whether the patch succeeded, failed or had no installed target, and user files
        // are kept.
        bool removed;
    } cases[] = {
        {"applied from the cache", true, {kProduct}, {{"STANDIN_PRODUCTVERSION", "1.0.1"}}, "finish", 0, true},
        {"no target installed", true, {"{99999999-0000-0000-0000-000000000000}"}, {}, "finish", 0, true},
        {"failing from the cache", true, {kProduct}, {{"STANDIN_RESULT", "1603"}}, "operationFailed", 1603, true},
        {"named by the user", false, {kProduct}, {}, "finish", 0, false},
        {"failing, named by the user", false, {kProduct}, {{"STANDIN_RESULT", "1603"}}, "operationFailed", 1603, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        testMsiPatch_t spec;
        // Each case gets its own patch code, from n padded to two digits: n = 3 ends the code in
        // "000000000103}".
        spec.patchCode = QStringLiteral("{11111111-2222-3333-4444-0000000001%1}").arg(n, 2, 10, QLatin1Char('0'));
        spec.targetProductCodes = c.targets;
        spec.metadata = c.metadata;
        const QString path = c.inCache ? packageCacheFile(QStringLiteral("%1/Setup/fix%2.msp").arg(kProduct).arg(n))
                                       : workPath(QStringLiteral("Downloads/fix%1.msp").arg(n));
        ++n;
        ASSERT_TRUE(TestMsiBuilder::buildPatch(spec, path)) << c.name;
        m_recorder->clear();
        // A patch request takes the file path and one more string. The command line checked below
        // is the same for every case, whatever the target or the result.
        ASSERT_TRUE(m_handler->UpdatePackage(path, QString()));
        const handlerSignal_t result = outcome();
        EXPECT_EQ(QLatin1String(c.signal), result.name) << c.name;
        EXPECT_EQ(c.value, result.value) << c.name;
        EXPECT_EQ(c.removed, !QFile::exists(path)) << c.name;
        EXPECT_EQ(QStringLiteral("REINSTALL=ALL REINSTALLMODE=omus EXTUI=1"), lastCall().commandLine) << c.name;
    }
    msiProduct_t product;
    ASSERT_TRUE(MsiTestControl::installedProduct(kProduct, &product));
    // The version comes from the metadata of the first case, which applied. The two patches
    // recorded are the two successful cases aimed at kProduct: the failing cases add none, and the
    // one aimed at another product finishes without touching kProduct.
    EXPECT_EQ(QStringLiteral("1.0.1"), product.value(QStringLiteral("VersionString")));
    EXPECT_EQ(2, product.patches.size());
}

TEST_F(PackageHandlerJobsTest, PackageCacheTestSeesThroughDotsAndLinks)
{
    const QString inside = packageCacheFile(QStringLiteral("{X}/Setup/a.msp"));
    // The temporary QFile creates an empty file and closes it at the end of the statement, so the
    // path exists on disk.
    QFile(inside).open(QIODevice::WriteOnly);
    EXPECT_TRUE(CInstallationPackageHandler::IsInPackageCache(inside));
    // Backslash separators name the same cache file and are accepted as well.
    EXPECT_TRUE(CInstallationPackageHandler::IsInPackageCache(QString(inside).replace('/', '\\')));
    // "../../elsewhere.msp" climbs out of PackageCache, so the path is judged by where it
    // resolves, not by its prefix.
    EXPECT_FALSE(CInstallationPackageHandler::IsInPackageCache(packageCacheFile(QStringLiteral("../../elsewhere.msp"))));
    EXPECT_FALSE(CInstallationPackageHandler::IsInPackageCache(workPath("a.msp")));
    EXPECT_FALSE(CInstallationPackageHandler::IsInPackageCache(QString()));
    const QString outside = workPath("user.msp");
    QFile(outside).open(QIODevice::WriteOnly);
    const QString link = packageCacheFile(QStringLiteral("{X}/Setup/link.msp"));
    // A link placed inside the cache that points to a file outside it is refused, so the check
    // follows links to their target.
    ASSERT_TRUE(QFile::link(outside, link));
    EXPECT_FALSE(CInstallationPackageHandler::IsInPackageCache(link));
}

TEST_F(PackageHandlerJobsTest, ErrorHandOffAnsweredByAnotherThread)
{
    testMsiPackage_t spec;
    // The value holds the message style before the "|" and the message text after it. The handler
    // reads the id from the "ID25000" part of the text.
    spec.properties = {{"STANDIN_ERROR", "0x12|1: ID25000 The file is locked."}};
    const QString package = build(spec);

    // The UI side: a thread of its own takes the record and answers it.
    std::mutex mutex;
    // The callback only hands over the record and wakes the thread. The answer comes from the ui
    // thread, while the job waits on hEvent.
    std::condition_variable arrived;
    errorInfo_t* pending = nullptr;
    m_recorder->onUserError = [&](errorInfo_t* info) {
        std::lock_guard<std::mutex> lock(mutex);
        pending = info;
        arrived.notify_all();
    };
    errorInfo_t seen;
    // The thread starts before the install, so it is already waiting when the job's question
    // arrives. It is joined only after the outcome, because the job cannot end until the thread
    // answers.
    std::thread ui([&] {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(arrived.wait_for(lock, std::chrono::seconds(20), [&] { return pending != nullptr; }));
        // The record is copied before the event is set, while the job is still blocked on it.
        seen = *pending;
        pending->result = IDIGNORE;
        WinSync::SetEvent(pending->hEvent);
    });
    ASSERT_TRUE(install(package));
    const handlerSignal_t result = outcome();
    ui.join();
    EXPECT_EQ(QStringLiteral("finish"), result.name);
    EXPECT_EQ(25000, seen.msgId);
    // The text after the id keeps its leading space: " The file is locked."
    EXPECT_EQ(QStringLiteral(" The file is locked."), seen.msgText);
    EXPECT_EQ(0x12u, seen.style);
    EXPECT_TRUE(m_recorder->named(QStringLiteral("userErrorTimeout")).isEmpty());
    EXPECT_TRUE(lastCallAnsweredAnError(IDIGNORE));
}

TEST_F(PackageHandlerJobsTest, UnansweredErrorGoesOnAndALateAnswerIsSafe)
{
    packageHandlerWaits_t waits;
    // After 50 ms without an answer, the handler gives up waiting and the job goes on.
    waits.errorAnswerMs = 50;
    createHandler(waits);
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    testMsiPackage_t spec;
    spec.properties = {{"STANDIN_WARNING", "0x30|1: ID25001 Careful."}};
    errorInfo_t* kept = nullptr;
    // The callback keeps the record but never answers it, so every question waits for the full 50
    // ms.
    m_recorder->onUserError = [&](errorInfo_t* info) { kept = info; };
    ASSERT_TRUE(install(build(spec)));
    EXPECT_EQ(QStringLiteral("finish"), outcome().name);
    const auto timeouts = m_recorder->named(QStringLiteral("userErrorTimeout"));
    ASSERT_EQ(1, timeouts.size());
    // The timeout signal carries the message id, 25001, and the trace names the same id.
    EXPECT_EQ(25001u, timeouts.first().value);
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationPackageHandler::InstallerMessageHandler error/warning (25001) "
                                                "handling timeout, proceeding automatically")));
    // The record is still there for the answer that comes too late.
    ASSERT_NE(nullptr, kept);
    // The record is still readable after the job, and its event can still be set; SetEvent
    // succeeds even though nobody waits on it any more.
    EXPECT_EQ(25001, kept->msgId);
    kept->result = IDOK;
    EXPECT_TRUE(WinSync::SetEvent(kept->hEvent));

    // An out-of-disk-space message without id is 112.
    QFile::remove(machinePath("msi/products.json"));
    // A text without the "1: ID" prefix has no id, so the timeout reports 112 instead, and the
    // trace names INSTALLMESSAGE_OUTOFDISKSPACE.
    spec.properties = {{"STANDIN_OUTOFDISKSPACE", "Disk full."}};
    ASSERT_TRUE(install(build(spec, QStringLiteral("ood/product.msi"))));
    EXPECT_EQ(QStringLiteral("finish"), outcome().name);
    EXPECT_EQ(112u, m_recorder->named(QStringLiteral("userErrorTimeout")).value(0).value);
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationPackageHandler::InstallerMessageHandler "
                                                "INSTALLMESSAGE_OUTOFDISKSPACE handling timeout, proceeding automatically")));
}

TEST_F(PackageHandlerJobsTest, OutOfDiskSpaceCancelledAndTheSilentError)
{
    testMsiPackage_t spec;
    spec.properties = {{"STANDIN_OUTOFDISKSPACE", "1: ID5 There is not enough space."},
                       {"STANDIN_ERROR", "1: ID1946 Property could not be set."}};
    // Every question is answered IDCANCEL at once.
    m_recorder->onUserError = [](errorInfo_t* info) {
        info->result = IDCANCEL;
        WinSync::SetEvent(info->hEvent);
    };
    ASSERT_TRUE(install(build(spec)));
    const handlerSignal_t result = outcome();
    EXPECT_EQ(QStringLiteral("operationFailed"), result.name);
    // The installer call returns 1602, but the handler reports the failure 0 for a cancel at the
    // out-of-disk-space question of an install.
    EXPECT_EQ(0u, result.value); // cancelled at out of disk space
    EXPECT_EQ(1602u, lastCall().result);
    const auto errors = m_recorder->named(QStringLiteral("userError"));
    ASSERT_EQ(1, errors.size());
    // The only question asked is the disk message, with the id 5 taken from its text. Error 1946
    // never reaches the recorder, as the second package shows.
    EXPECT_EQ(5u, errors.first().value);

    // Error 1946 is answered IDOK without asking anybody.
    QFile::remove(machinePath("msi/products.json"));
    spec.properties = {{"STANDIN_ERROR", "1: ID1946 Property could not be set."}};
    ASSERT_TRUE(install(build(spec, QStringLiteral("silent/product.msi"))));
    EXPECT_EQ(QStringLiteral("finish"), outcome().name);
    EXPECT_TRUE(m_recorder->named(QStringLiteral("userError")).isEmpty());
    EXPECT_TRUE(lastCallAnsweredAnError(IDOK));
}

// Whose stop a 1602 is: the handler tells when the call ended with 1602
// after the person answered one of its questions so that it stops (Cancel,
// Abort or No); a call that stops by itself, or after an answer that goes
// on, tells nothing. Each call counts its own answers; a cancel at the
// out-of-disk-space question of an installation stays the failure 0.
TEST_F(PackageHandlerJobsTest, A1602IsToldAsAnsweredOnlyAfterTheAnswerThatStops)
{
    // An Install case installs its package once. A Repair case first installs with no answers,
    // then repairs, so that its STANDIN_REPAIR_ properties act in the repair.
    enum kind_t { Install, Repair };
    const struct {
        const char* name;
        kind_t kind;
        QMap<QString, QString> properties;
        int answer;  // to every question; 0: none asked
        quint64 failure;
        bool answered;
    } cases[] = {
        {"stops by itself", Install, {{"STANDIN_RESULT", "1602"}}, 0, 1602, false},
        {"cancel answered", Install, {{"STANDIN_WARNING", "0x31|Brelt Dorod is running."}}, IDCANCEL, 1602, true},
        {"abort answered", Install, {{"STANDIN_ERROR", "0x12|1: ID25000 The file is locked."}}, IDABORT, 1602, true},
        {"no answered, then the package stops", Install,
         {{"STANDIN_WARNING", "0x34|Go on?"}, {"STANDIN_RESULT", "1602"}}, IDNO, 1602, true},
        {"ok answered, then the package stops", Install,
         {{"STANDIN_WARNING", "0x31|Brelt Dorod is running."}, {"STANDIN_RESULT", "1602"}}, IDOK, 1602, false},
        {"no answered, another failure", Install,
         {{"STANDIN_WARNING", "0x34|Go on?"}, {"STANDIN_RESULT", "1603"}}, IDNO, 1603, false},
        {"cancel at out of disk space, installing", Install, {{"STANDIN_OUTOFDISKSPACE", "Disk full."}}, IDCANCEL, 0,
         false},
        {"cancel at out of disk space, repairing", Repair, {{"STANDIN_REPAIR_OUTOFDISKSPACE", "Disk full."}}, IDCANCEL,
         1602, true},
        {"repair stops by itself", Repair, {{"STANDIN_REPAIR_RESULT", "1602"}}, 0, 1602, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(machinePath("msi/products.json"));
        testMsiPackage_t spec;
        spec.properties = c.properties;
        const QString package = build(spec, QStringLiteral("stop%1/product.msi").arg(n++));
        const int answer = c.answer;
        // Every question of the job gets this same answer. For a case whose answer is 0, no
        // question is asked, so the callback never runs.
        m_recorder->onUserError = [answer](errorInfo_t* info) {
            info->result = answer;
            WinSync::SetEvent(info->hEvent);
        };
        if (c.kind == Repair) {
            // The callback is cleared during the preparing install, which must finish. It is set
            // again before the repair that is under test.
            m_recorder->onUserError = nullptr;
            ASSERT_TRUE(install(package));
            ASSERT_EQ(QStringLiteral("finish"), outcome().name);
            m_recorder->onUserError = [answer](errorInfo_t* info) {
                info->result = answer;
                WinSync::SetEvent(info->hEvent);
            };
            m_recorder->clear();
            ASSERT_TRUE(m_handler->RepairPackage(kProduct, QString(), QString(), QString(), QString(), QString()));
        } else {
            ASSERT_TRUE(install(package));
        }
        const handlerSignal_t result = outcome();
        EXPECT_EQ(QStringLiteral("operationFailed"), result.name);
        EXPECT_EQ(c.failure, result.value);
        // A userError signal appears exactly in the cases where a question is asked, which are the
        // ones with a non-zero answer.
        EXPECT_EQ(c.answer != 0, !m_recorder->named(QStringLiteral("userError")).isEmpty());
        const auto told = m_recorder->named(QStringLiteral("cancelAnswered"));
        EXPECT_EQ(c.answered ? 1 : 0, told.size());
        // Told before the failure it explains.
        if (c.answered) {
            const QList<handlerSignal_t> all = m_recorder->all();
            int toldAt = -1;
            int failedAt = -1;
            for (int i = 0; i < all.size(); ++i) {
                if (all.at(i).name == QLatin1String("cancelAnswered"))
                    toldAt = i;
                if (all.at(i).name == QLatin1String("operationFailed"))
                    failedAt = i;
            }
            EXPECT_LT(toldAt, failedAt);
        }
    }
}

TEST_F(PackageHandlerJobsTest, CancelDuringProgressRollsBackTo1602)
{
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    testMsiPackage_t spec;
    // Two files of 200000 bytes give the job enough work for several progress ticks on both sides
    // of the pause.
    spec.files = {{QStringLiteral("a.bin"), 200000}, {QStringLiteral("b.bin"), 200000}};
    spec.properties = {{"STANDIN_PAUSE", "RegisterProduct"}};
    ASSERT_TRUE(install(build(spec)));
    ASSERT_TRUE(MsiTestControl::waitForPause(QStringLiteral("RegisterProduct"), 20000));
    m_handler->CancelOperation();
    MsiTestControl::releasePause(QStringLiteral("RegisterProduct"));
    const handlerSignal_t result = outcome();
    EXPECT_EQ(QStringLiteral("operationFailed"), result.name);
    EXPECT_EQ(1602u, result.value);
    EXPECT_TRUE(capture.contains(QStringLiteral("Cancel discovered.")));
    EXPECT_FALSE(MsiTestControl::installedProduct(kProduct, nullptr));
    // After the cancel the progress runs backward to 0.
    const auto progress = m_recorder->named(QStringLiteral("progress"));
    // Forward ticks carry flag true and backward ones false. The rollback must give at least two
    // backward ticks and end at 8 or below.
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_FALSE(progress.last().flag);
    EXPECT_LE(progress.last().value, 8u); // truncated steps leave a few ticks
    int backward = 0;
    for (const handlerSignal_t& p : progress)
        backward += p.flag ? 0 : 1;
    // Cancelling turns the whole installation back: the product is missing from the store, and the
    // handler's cancel flag is clear again.
    EXPECT_GE(backward, 2);
    // TERMINATE cleared the cancel for the next request.
    EXPECT_FALSE(m_handler->IsCancelled());
}

TEST_F(PackageHandlerJobsTest, MajorUpgradeInOneTransactionPassesTheFixedPoints)
{
    installerLoggingEnabled = true;
    testMsiPackage_t v1;
    v1.majorUpgrade = true;
    v1.majorUpgradeSchedule = QStringLiteral("afterInstallInitialize");
    // In v1 the major upgrade is scheduled after InstallInitialize. v2 copies it, with only a new
    // product code and a higher version.
    ASSERT_TRUE(install(build(v1, QStringLiteral("v1/product.msi"))));
    ASSERT_EQ(QStringLiteral("finish"), outcome().name);
    testMsiPackage_t v2 = v1;
    v2.productCode = QStringLiteral("{11111111-2222-3333-4444-000000000002}");
    v2.version = QStringLiteral("2.0.0");
    // The capture starts after v1, so the upgrade line it finds can only come from the v2 install.
    QtMessageCapture capture;
    ASSERT_TRUE(install(build(v2, QStringLiteral("v2/product.msi"))));
    ASSERT_EQ(QStringLiteral("finish"), outcome().name);
    EXPECT_TRUE(capture.contains(QStringLiteral("Upgrade case notified.")));
    // Installing v2 removed v1 within the same job: kProduct is gone and v2's code is installed.
    EXPECT_FALSE(MsiTestControl::installedProduct(kProduct, nullptr));
    EXPECT_TRUE(MsiTestControl::installedProduct(v2.productCode, nullptr));

    const auto resets = m_recorder->named(QStringLiteral("progressReset"));
    ASSERT_EQ(1, resets.size());
    const uint range = resets.first().value;
    QList<uint> values;
    for (const handlerSignal_t& p : m_recorder->named(QStringLiteral("progress"))) {
        EXPECT_TRUE(p.flag);
        EXPECT_LE(p.value, range);
        values.append(p.value);
    }
    // Integer division: with a range of 1005, the fixed points are 100 and 200, not 201.
    EXPECT_TRUE(values.contains(range / 10)) << "end of the first script";
    EXPECT_TRUE(values.contains(2 * (range / 10))) << "end of both scripts";
    EXPECT_GE(values.last(), range * 95 / 100);
}

TEST_F(PackageHandlerJobsTest, PointOfNoReturnFollowsTheLastInstallOrUninstallRequest)
{
    const QString package = build(testMsiPackage_t());
    // The install asks for the point-of-no-return signal with its third argument, true.
    ASSERT_TRUE(install(package, QString(), true));
    ASSERT_EQ(QStringLiteral("finish"), outcome().name);
    EXPECT_EQ(1, m_recorder->named(QStringLiteral("operationCannotCancel")).size());
    // A repair keeps the flag of the install before it.
    m_recorder->clear();
    // A repair has no argument for the flag, so it keeps the flag of the last install or
    // uninstall.
    ASSERT_TRUE(m_handler->RepairPackage(kProduct, QString(), QString(), QString(), QString(), QString()));
    // The result is not checked here; the call only waits for the repair to end before the signals
    // are counted.
    outcome();
    EXPECT_EQ(1, m_recorder->named(QStringLiteral("operationCannotCancel")).size());
    // An uninstall without the flag reports nothing.
    m_recorder->clear();
    ASSERT_TRUE(m_handler->UninstallPackage(kProduct, QString(), QString(), QString(), QString(), false));
    outcome();
    EXPECT_TRUE(m_recorder->named(QStringLiteral("operationCannotCancel")).isEmpty());
}

TEST_F(PackageHandlerJobsTest, DestroyingAHandlerWhoseJobStillRunsLetsItFinishQuietly)
{
    packageHandlerWaits_t waits;
    // The destructor waits 50 ms for the worker to quit. Then it logs the line checked below and
    // stops waiting.
    waits.workerQuitMs = 50;
    createHandler(waits);
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    testMsiPackage_t spec;
    // The job pauses in InstallFiles, and after the release it raises an error with the id 25000.
    spec.properties = {{"STANDIN_PAUSE", "InstallFiles"}, {"STANDIN_ERROR", "1: ID25000 Locked."}};
    ASSERT_TRUE(install(build(spec)));
    ASSERT_TRUE(MsiTestControl::waitForPause(QStringLiteral("InstallFiles"), 20000));
    // The recorder outlives the handler, so any signal emitted after the reset would raise this
    // count.
    const int before = m_recorder->all().size();

    m_handler.reset();
    // The text must match the handler's log line exactly, character for character.
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationPackageHandler::~CInstallationPackageHandler(): "
                                                "Installation thread didn't repsponse to termination, killing it...")));
    // The job goes on without its handler: the error finds nobody to ask,
    // and nothing is emitted any more.
    MsiTestControl::releasePause(QStringLiteral("InstallFiles"));
    ASSERT_TRUE(MsiTestControl::waitForIdle(20000));
    // The job ends with result 0 and the product installed, although its error found no handler to
    // ask.
    EXPECT_EQ(0u, lastCall().result);
    EXPECT_TRUE(MsiTestControl::installedProduct(kProduct, nullptr));
    EXPECT_EQ(before, m_recorder->all().size());

    // A handler whose worker is idle stops it at once.
    createHandler(packageHandlerWaits_t());
    m_handler.reset();
    EXPECT_TRUE(capture.contains(QStringLiteral(
        "CInstallationPackageHandler::~CInstallationPackageHandler(): Installation thread closed successfully")));
}

TEST_F(PackageHandlerJobsTest, ARequestStillPendingWhenTheHandlerGoesNeverRuns)
{
    packageHandlerWaits_t waits;
    waits.workerQuitMs = 50;
    createHandler(waits);
    testMsiPackage_t first;
    first.properties = {{"STANDIN_PAUSE", "InstallFiles"}};
    ASSERT_TRUE(install(build(first)));
    ASSERT_TRUE(MsiTestControl::waitForPause(QStringLiteral("InstallFiles"), 20000));
    // A second request waits behind the running job when the handler goes.
    testMsiPackage_t second;
    // The second package needs its own product code and file, so that it could run on its own
    // after the first.
    second.productCode = QStringLiteral("{11111111-2222-3333-4444-000000000002}");
    second.properties = {{"STANDIN_PAUSE", "RegisterProduct"}};
    ASSERT_TRUE(install(build(second, QStringLiteral("Setup/second.msi"))));
    // The handler goes while the first job is paused and the second request still waits behind it.
    m_handler.reset();

    MsiTestControl::releasePause(QStringLiteral("InstallFiles"));
    ASSERT_TRUE(MsiTestControl::waitForIdle(20000));
    // The three-second wait is where a wrongly started second job would show itself. If it did
    // run, its pause is released so the idle wait below cannot hang.
    const bool secondRan = MsiTestControl::waitForPause(QStringLiteral("RegisterProduct"), 3000);
    if (secondRan)
        MsiTestControl::releasePause(QStringLiteral("RegisterProduct"));
    EXPECT_FALSE(secondRan);
    ASSERT_TRUE(MsiTestControl::waitForIdle(20000));
    // One journal entry means that only the first job reached the installer.
    EXPECT_EQ(1, MsiTestControl::journal().size());
    EXPECT_FALSE(MsiTestControl::installedProduct(second.productCode, nullptr));
}

TEST_F(PackageHandlerJobsTest, RequestsTraceAndCancelIsClearedByEveryRequest)
{
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    // CancelOperation sets the flag and ResetCancel clears it, and each call leaves START and END
    // lines in the trace.
    m_handler->CancelOperation();
    EXPECT_TRUE(m_handler->IsCancelled());
    m_handler->ResetCancel();
    EXPECT_FALSE(m_handler->IsCancelled());
    m_handler->CancelOperation();
    // Taking a new request clears a pending cancel, so the job starts uncancelled.
    ASSERT_TRUE(install(workPath("missing.msi")));
    EXPECT_FALSE(m_handler->IsCancelled());
    outcome();
    // The job's END line follows its outcome signal.
    QElapsedTimer timer;
    // The outcome signal can come before the job's END line in the trace, so the log is polled
    // every 2 ms for up to 20 s.
    timer.start();
    while (!capture.contains(QStringLiteral("CInstallationPackageHandler::_InstallPackage() END, retCode = 1619"))
           && timer.elapsed() < 20000)
        QThread::msleep(2);
    // "InstallPackage() END, retCode = 1" is the request being taken. The 1619 lines are from the
    // job, whose package file does not exist.
    for (const char* line :
         {"CInstallationPackageHandler::CancelOperation() START", "CInstallationPackageHandler::ResetCancel() START",
          "CInstallationPackageHandler::ResetCancel() END, retCode = 0", "Cancel discovered.",
          "CInstallationPackageHandler::InstallPackage() END, retCode = 1",
          "CInstallationPackageHandler::_InstallPackage() END, retCode = 1619", "MsiInstallProduct returned:1619"})
        EXPECT_TRUE(capture.contains(QLatin1String(line))) << line;
}

TEST_F(PackageHandlerJobsTest, AppendPropertyAddsOnlyValues)
{
    struct Case {
        const char* start;
        const char* key;
        const char* value;
        // Empty values add nothing. Otherwise, a space and key="value" are appended even to an
        // empty line, which leaves the leading space of the last case.
        const char* expected;
    } cases[] = {
        {"", "INSTALLDIR", "", ""},
        {"A=1", "INSTALLDIR", "", "A=1"},
        {"A=1", "INSTALLDIR", "C:/Program Files/X", "A=1 INSTALLDIR=\"C:/Program Files/X\""},
        {"", "Transforms", "1031.mst", " Transforms=\"1031.mst\""},
    };
    for (const Case& c : cases) {
        QString line = QString::fromLatin1(c.start);
        CInstallationPackageHandler::AppendProperty(line, QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        EXPECT_EQ(QString::fromLatin1(c.expected), line) << c.key << " " << c.value;
    }
}

TEST_F(PackageHandlerJobsTest, VersionQueriesGoThroughTheObject)
{
    WinSystem::SYSTEM_INFO info;
    // The query goes through the handler, so the machine root's profile decides the answer: AMD64
    // by default.
    m_handler->GetNativeSystemInfo(&info);
    EXPECT_EQ(WinSystem::PROCESSOR_ARCHITECTURE_AMD64, info.wProcessorArchitecture);
    // With the GetNativeSystemInfo profile entry switched off, the same call reports
    // PROCESSOR_ARCHITECTURE_INTEL.
    setProfile(QStringLiteral("Functions/GetNativeSystemInfo"), false);
    m_handler->GetNativeSystemInfo(&info);
    EXPECT_EQ(WinSystem::PROCESSOR_ARCHITECTURE_INTEL, info.wProcessorArchitecture);
    WinSystem::OSVERSIONINFOEX version;
    // The size field is filled in before the call, as GetVersionEx requires; the version reported
    // then has major number 6.
    version.dwOSVersionInfoSize = WinSystem::OSVERSIONINFOEX_SIZE;
    EXPECT_TRUE(m_handler->GetVersionExW(&version));
    EXPECT_EQ(6u, version.dwMajorVersion);
}
