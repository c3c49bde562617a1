#pragma once
// Whole operations on the signed sample installer and on variants of it,
// run by the engine driver as a separate program, and what they leave
// behind: the product database of the Windows Installer stand-in and the
// package cache.

#include "tests/integration/SampleInstallerTest.h"

#include "Platform/WinMsi.h"
#include "Platform/testing/MsiTestControl.h"
#include "tests/driver/DriverTestSupport.h"
#include "tests/driver/program/DriverOptions.h"
#include "tests/support/TestMsiBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>

const QString kMainId = QStringLiteral("{44B351A1-2043-4F57-A017-AF32D4856A85}");
const QString kPlayerId = QStringLiteral("{B4F3FA12-2FCE-4018-AF59-02DB1AB6DB68}");
const QString kDorod = QStringLiteral("{3D46BC8A-9896-4EE8-BE90-15D69D56AA2B}");
const QString kDorodUpgrade = QStringLiteral("{88D23FA4-5C2F-41A3-B02D-B959D9DCA7A8}");
const QString kPlayer = QStringLiteral("{1BA67701-BC52-4221-9210-D21C4EBA3C5B}");
const QString kRuntimeX86 = QStringLiteral("{F223FC67-37EE-42B6-8CCC-3E763FD5FB57}");
const QString kRuntimeX64 = QStringLiteral("{13270412-DC9A-4B5F-90F4-2C75795E1EB1}");
const QString kCableX86 = QStringLiteral("{4384B2AA-91F7-43CB-BEB1-CFDDE2DB7D23}");
const QString kCableX64 = QStringLiteral("{7BE30A09-3E4A-4A93-9A7A-7FEBF0A13F0C}");
const QString kConnectivity = QStringLiteral("{ABCE42AC-764D-43AC-9736-DA4E96BC0F61}");
const QString kDorodProgramComponent = QStringLiteral("{69AE7D4D-ADA5-4105-98E0-1B438D66AB42}");

// What the default machine (64-bit Windows 7) gets of the sample, in
// installation order.
const QStringList kSuite{kRuntimeX86, kRuntimeX64, kCableX64, kConnectivity, kDorod};

struct operationRun_t {
    int exitCode = -1;
    QList<QJsonObject> lines;
    QString endReason;

    // The signal names in order.
    QStringList signalNames() const
    {
        QStringList names;
        for (const QJsonObject& line : lines) {
            if (kindOf(line) == QLatin1String("signal"))
                names << line.value(QStringLiteral("name")).toString();
        }
        return names;
    }
    // Signals and calls in order, "signal:name" and "call:name".
    QStringList sequence() const
    {
        QStringList names;
        for (const QJsonObject& line : lines) {
            if (kindOf(line) == QLatin1String("signal") || kindOf(line) == QLatin1String("call"))
                names << kindOf(line) + QLatin1Char(':') + line.value(QStringLiteral("name")).toString();
        }
        return names;
    }
    // The arguments of the first such signal.
    QJsonValue argumentsOf(const QString& signal) const
    {
        for (const QJsonObject& line : lines) {
            if (kindOf(line) == QLatin1String("signal") && line.value(QStringLiteral("name")).toString() == signal)
                return line.value(QStringLiteral("args"));
        }
        return QJsonValue();
    }
    // The operation type of the last offer.
    int offeredType() const
    {
        int type = -1;
        for (const QJsonObject& line : lines) {
            if (kindOf(line) == QLatin1String("signal") &&
                line.value(QStringLiteral("name")).toString() == QLatin1String("operationTypeDetected"))
                type = line.value(QStringLiteral("args")).toArray().at(0).toInt();
        }
        return type;
    }
    // The last call line of that name.
    QJsonObject call(const QString& name) const
    {
        QJsonObject found;
        for (const QJsonObject& line : lines) {
            if (kindOf(line) == QLatin1String("call") && line.value(QStringLiteral("name")).toString() == name)
                found = line;
        }
        return found;
    }
    QJsonObject results() const { return call(QStringLiteral("getOperationResults")).value(QStringLiteral("out")).toObject(); }
    QStringList succeeded() const
    {
        QStringList names;
        for (const QJsonValue& name : results().value(QStringLiteral("succeeded")).toArray())
            names << name.toString();
        return names;
    }
    bool rebootRequired() const { return call(QStringLiteral("isRebootRequired")).value(QStringLiteral("result")).toBool(); }
    // The position of the first (last) line of that kind and name; -1 when none.
    int firstIndexOf(const QString& kind, const QString& name) const
    {
        for (int i = 0; i < lines.size(); ++i) {
            if (kindOf(lines.at(i)) == kind && lines.at(i).value(QStringLiteral("name")).toString() == name)
                return i;
        }
        return -1;
    }
    int lastIndexOf(const QString& kind, const QString& name) const
    {
        for (int i = lines.size() - 1; i >= 0; --i) {
            if (kindOf(lines.at(i)) == kind && lines.at(i).value(QStringLiteral("name")).toString() == name)
                return i;
        }
        return -1;
    }
    // How often the signal came.
    int count(const QString& signal) const { return signalNames().count(signal); }
    // The values of the installProgress lines, in order.
    QList<uint> progressValues() const
    {
        QList<uint> values;
        for (const QJsonObject& line : lines) {
            if (kindOf(line) == QLatin1String("signal") &&
                line.value(QStringLiteral("name")).toString() == QLatin1String("installProgress"))
                values << uint(line.value(QStringLiteral("args")).toArray().at(0).toInt());
        }
        return values;
    }
};

// The operation's own signals after the start, without the progress
// signals and the error questions in between.
inline QStringList operationSignals(const operationRun_t& run)
{
    QStringList names;
    bool started = false;
    for (const QString& entry : run.sequence()) {
        if (entry == QLatin1String("call:StartOperation"))
            started = true;
        else if (started && entry.startsWith(QLatin1String("signal:")) && !entry.contains(QLatin1String("Progress")))
            names << entry.mid(7);
    }
    return names;
}

// One run of the sample installer program itself.
struct programRun_t {
    bool ended = false;  // by itself, in time
    bool crashed = false;
    int exitCode = -1;
    QString output;
};

class EngineOperationsTest : public SampleInstallerTest
{
protected:
    void SetUp() override
    {
        SampleInstallerTest::SetUp();
        useDemoMachine();
        m_cache = machinePath(QStringLiteral("ProgramData/BreltInstallerCache/"));
    }

    // An older build (2.5.10) of the main product, installed before the run.
    void installOlderDorod()
    {
        testMsiPackage_t older;
        older.productCode = kDorod;
        older.upgradeCode = kDorodUpgrade;
        older.version = QStringLiteral("2.5.10");
        older.productName = QStringLiteral("Brelt Dorod");
        const QString path = workPath(QStringLiteral("msi/BreltDorod-2.5.10.msi"));
        QString error;
        ASSERT_TRUE(TestMsiBuilder::buildPackage(older, path, &error)) << error.toStdString();
        ASSERT_EQ(WinMsi::MsiInstallProduct(path, QString()), 0u);
    }

    // A newer suite (3.0.0) under another product code, installed before
    // the run: the sample then offers only its add-on (9). Its product code.
    QString installNewerSuite()
    {
        testMsiPackage_t newer;
        newer.productCode = QStringLiteral("{3D46BC8A-9896-4EE8-BE90-15D69D56AA99}");
        newer.upgradeCode = kDorodUpgrade;
        newer.version = QStringLiteral("3.0.0");
        newer.productName = QStringLiteral("Brelt Dorod 3");
        const QString path = workPath(QStringLiteral("msi/BreltDorod-3.msi"));
        QString error;
        EXPECT_TRUE(TestMsiBuilder::buildPackage(newer, path, &error)) << error.toStdString();
        EXPECT_EQ(WinMsi::MsiInstallProduct(path, QString()), 0u);
        return newer.productCode;
    }

    // The sample installer program, as a user or a script starts it, on this
    // test's machine without a screen, with its trace on (TEST); waits
    // until it ends by itself.
    programRun_t runProgram(const QStringList& arguments)
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("BRELT_MACHINE_ROOT"), machineRoot());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The sanitizer build of the program leaves Qt's own objects at exit.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(sampleInstaller(), arguments + QStringList{QStringLiteral("/TEST")});
        programRun_t result;
        if (!program.waitForStarted(30000))
            return result;
        result.ended = program.waitForFinished(300000);
        if (!result.ended) {
            program.kill();
            program.waitForFinished(10000);
        }
        result.crashed = program.exitStatus() != QProcess::NormalExit;
        result.exitCode = program.exitCode();
        result.output = QString::fromLocal8Bit(program.readAll());
        return result;
    }

    operationRun_t run(const QStringList& driverOptions, const QString& installer = QString(),
                       const QStringList& installerArguments = QStringList(),
                       const std::function<void()>& whileRunning = nullptr)
    {
        const driverProcess_t process = runEngineDriver(
            QStringList{QStringLiteral("--timeout=120000")} + driverOptions +
                QStringList{QStringLiteral("--"), installer.isEmpty() ? sampleInstaller() : installer} +
                installerArguments,
            180000, whileRunning);
        operationRun_t result;
        result.exitCode = process.exitCode;
        result.lines = parseLines(process.out);
        for (const QJsonObject& line : result.lines) {
            if (kindOf(line) == QLatin1String("end"))
                result.endReason = line.value(QStringLiteral("reason")).toString();
        }
        EXPECT_EQ(result.exitCode, DRIVER_EXIT_END) << process.out.toStdString() << process.err.toStdString();
        m_lastErr = process.err;
        return result;
    }

    // One reset (0 to 10000) after the start and before the first value,
    // no value after the end, none backwards, none above the scale.
    static void expectOneClimb(const operationRun_t& run)
    {
        EXPECT_EQ(run.count(QStringLiteral("installProgressReset")), 1);
        EXPECT_EQ(run.argumentsOf(QStringLiteral("installProgressReset")), json("[0,10000]"));
        const int started = run.firstIndexOf(QStringLiteral("call"), QStringLiteral("StartOperation"));
        const int reset = run.firstIndexOf(QStringLiteral("signal"), QStringLiteral("installProgressReset"));
        const int first = run.firstIndexOf(QStringLiteral("signal"), QStringLiteral("installProgress"));
        const int last = run.lastIndexOf(QStringLiteral("signal"), QStringLiteral("installProgress"));
        const int ended = run.firstIndexOf(QStringLiteral("signal"), QStringLiteral("installEnd"));
        ASSERT_GE(started, 0);
        ASSERT_GE(first, 0) << "no progress";
        EXPECT_LT(started, reset);
        EXPECT_LT(reset, first);
        EXPECT_LT(last, ended);
        const QList<uint> values = run.progressValues();
        for (int i = 1; i < values.size(); ++i)
            EXPECT_GT(values.at(i), values.at(i - 1)) << "value " << i << " of " << values.size();
        EXPECT_LE(values.last(), 10000u);
    }

    static QStringList installed()
    {
        QStringList codes;
        for (const msiProduct_t& product : MsiTestControl::installedProducts())
            codes << product.productCode;
        return codes;
    }
    static QString installedVersion(const QString& productCode)
    {
        msiProduct_t product;
        return MsiTestControl::installedProduct(productCode, &product) ? product.value(QStringLiteral("VersionString"))
                                                                         : QString();
    }
    QString cachedPackage(const QString& productCode, const QString& name) const
    {
        return m_cache + QStringLiteral("PackageCache/") + productCode + QStringLiteral("/Setup/") + name;
    }
    QString productCache() const
    {
        return m_cache + QStringLiteral("ProductCache/") + kMainId + QLatin1Char('/') + kDorod + QLatin1Char('/');
    }

    // A package of the sample rebuilt from its WiX source with extra
    // Property rows (the stand-in's properties among them).
    QByteArray packageWith(const QString& folder, const QString& name, const QMap<QString, QString>& properties)
    {
        const QString demo = qEnvironmentVariable("BRELT_SOURCE_DIR") + QStringLiteral("/demo/packages/");
        QString source = QString::fromUtf8(readFile(demo + folder + QLatin1Char('/') + name + QStringLiteral(".wxs")));
        QString rows;
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            rows += QStringLiteral("    <Property Id=\"%1\" Value=\"%2\"/>\n").arg(it.key(), it.value());
        source.replace(QStringLiteral("  </Product>"), rows + QStringLiteral("  </Product>"));
        const QString work = workPath(QStringLiteral("wxs/") + folder);
        QDir().mkpath(work);
        QFile::remove(workPath(QStringLiteral("wxs/package-file.txt")));
        QFile::copy(demo + QStringLiteral("package-file.txt"), workPath(QStringLiteral("wxs/package-file.txt")));
        QFile wxs(work + QLatin1Char('/') + name + QStringLiteral(".wxs"));
        EXPECT_TRUE(wxs.open(QIODevice::WriteOnly | QIODevice::Truncate));
        wxs.write(source.toUtf8());
        wxs.close();
        const QString msi = work + QLatin1Char('/') + name + QStringLiteral(".msi");
        QString error;
        EXPECT_TRUE(TestMsiBuilder::buildFromSource(wxs.fileName(), msi, &error)) << error.toStdString();
        return readFile(msi);
    }

    // The sample with one package replaced.
    QString sampleWith(const QString& variantName, const QString& folder, const QString& name,
                       const QMap<QString, QString>& properties)
    {
        return variant(variantName, nullptr, true, true,
                       {{QStringLiteral("Packages/%1/Setup/%2.msi").arg(folder, name),
                         packageWith(folder, name, properties)}});
    }

    // The sample without its add-on configuration: a plain installation.
    QString plainSample()
    {
        return variant(QStringLiteral("no-addon"), [](QString text) {
            return text.replace(QStringLiteral("INSTALLATIONID=%1\r\n").arg(kPlayerId), QString())
                .replace(QStringLiteral("ADDONPACKAGES=PKG7\r\n"), QString());
        });
    }

    // The stand-in's msi/result: each line a kind of installing call and
    // the code every such call answers (INSTALL 1602, ...).
    bool setInstallerResult(const QString& lines)
    {
        QDir().mkpath(machinePath(QStringLiteral("msi")));
        QFile file(machinePath(QStringLiteral("msi/result")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return file.write(lines.toUtf8() + '\n') > 0;
    }

    QString m_cache;
    QByteArray m_lastErr;
};
