// The progress and finish pages after an installation of the sample, as the
// user interface plays them through the engine driver: the teasers, the
// statistics consent, the removable-media flag, and the installed program
// started at once or registered to start after the restart.

#include "tests/integration/EngineOperationsTest.h"

#include "Platform/WinRegistry.h"

namespace {

const QString kDorodProgram = QStringLiteral("Program Files (x86)/Brelt/Dorod/Dorod.exe");
const QString kConsentKey = QStringLiteral("SOFTWARE\\Brelt\\Brelt Dorod\\CDC");

// A text value as the installer reads it, or a null text.
QString registryText(WinRegistry::HKEY root, const QString& path, const QString& name)
{
    WinRegistry::HKEY key = nullptr;
    if (WinRegistry::RegOpenKeyEx(root, path, WinRegistry::KEY_READ, &key) != ERROR_SUCCESS)
        return QString();
    DWORD type = 0;
    DWORD size = 0;
    QByteArray data;
    LONG read = WinRegistry::RegQueryValueEx(key, name, &type, nullptr, &size);
    if (read == ERROR_SUCCESS)
        read = WinRegistry::RegQueryValueEx(key, name, &type, &data, &size);
    WinRegistry::RegCloseKey(key);
    return read == ERROR_SUCCESS ? WinRegistry::stringFromData(data) : QString();
}

} // namespace

class EngineFinishTest : public EngineOperationsTest
{
protected:
    // The requests the installer service received, as texts.
    QStringList serviceRequests() const
    {
        QStringList texts;
        for (const QByteArray& line : readFile(machinePath(QStringLiteral("InstallerService/requests.log"))).split('\n')) {
            const QByteArray bytes = QByteArray::fromHex(line);
            QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
            if (text.endsWith(QChar(0)))
                text.chop(1);
            if (!text.isEmpty())
                texts << text;
        }
        return texts;
    }

    QString teaserText(const operationRun_t& run, int frame, const char* language) const
    {
        return run.call(QStringLiteral("loadTeasers"))
            .value(QStringLiteral("out"))
            .toObject()
            .value(QStringLiteral("teasers"))
            .toArray()
            .at(frame)
            .toObject()
            .value(QStringLiteral("texts"))
            .toObject()
            .value(QLatin1String(language))
            .toString();
    }
};

TEST_F(EngineFinishTest, WithoutARestartTheInstalledProgramStartsAtOnce)
{
    const operationRun_t result = run({QStringLiteral("--start"), QStringLiteral("--finish")});
    ASSERT_EQ(result.endReason, QStringLiteral("installEnd"));

    // The progress page's teasers, every language as written, whatever the
    // machine's code page.
    const QJsonObject teasers = result.call(QStringLiteral("loadTeasers"));
    EXPECT_TRUE(teasers.value(QStringLiteral("result")).toBool());
    const QJsonArray frames = teasers.value(QStringLiteral("out")).toObject().value(QStringLiteral("teasers")).toArray();
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames.at(0).toObject().value(QStringLiteral("picture")).type(), QJsonValue::Object);
    // Each text is a header and a body, separated by a semicolon.
    EXPECT_EQ(teaserText(result, 0, "1036"),
              QString::fromUtf8("Sauvegarde du t\xC3\xA9l\xC3\xA9phone;Sauvegardez les contacts, messages et photos de "
                                "votre t\xC3\xA9l\xC3\xA9phone en un clic."));
    EXPECT_TRUE(teaserText(result, 0, "1025").section(QLatin1Char(';'), 1).startsWith(
        QString::fromUtf8("\xD8\xA7\xD9\x86\xD8\xB3\xD8\xAE")));
    EXPECT_TRUE(teaserText(result, 0, "1037").section(QLatin1Char(';'), 1).startsWith(
        QString::fromUtf8("\xD7\x92\xD7\x91\xD7\x94")));
    EXPECT_TRUE(teaserText(result, 2, "1033").size() > 0);

    // The result page names the program it is about to start: it exists.
    EXPECT_FALSE(result.rebootRequired());
    EXPECT_TRUE(QFileInfo::exists(machinePath(kDorodProgram)));
    EXPECT_EQ(result.results().value(QStringLiteral("autostartProduct")), QJsonValue(QStringLiteral("Brelt Dorod")));
    // The finish page's title names the suite's version.
    EXPECT_EQ(result.results().value(QStringLiteral("version")), QJsonValue(QStringLiteral("2.5.14")));

    // The finish page: nothing was consented before, now the user did.
    EXPECT_EQ(result.call(QStringLiteral("isCDCAccepted")).value(QStringLiteral("result")), QJsonValue(false));
    EXPECT_EQ(registryText(WinRegistry::HKEY_CURRENT_USER, kConsentKey, QStringLiteral("SendStatisticsToServer")),
              QStringLiteral("true"));
    // Started directly, not from removable media.
    EXPECT_EQ(result.call(QStringLiteral("setMMCInstallationFlag")).value(QStringLiteral("result")), QJsonValue(true));
    EXPECT_EQ(registryText(WinRegistry::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Brelt\\Brelt Dorod"),
                           QStringLiteral("installedFromRemovableMedia")),
              QStringLiteral("false"));

    // The program starts as the desktop user, through the service, with
    // the command line of its autostart entry; nothing waits for a restart.
    EXPECT_GE(result.firstIndexOf(QStringLiteral("call"), QStringLiteral("OpenAutolaunchApplications")), 0);
    EXPECT_LT(result.firstIndexOf(QStringLiteral("call"), QStringLiteral("StoreAutostart")), 0);
    EXPECT_TRUE(serviceRequests().contains(QStringLiteral("launch: ") + machinePath(kDorodProgram) +
                                           QStringLiteral(";/minimized /source=installer")))
        << serviceRequests().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(registryText(WinRegistry::HKEY_CURRENT_USER,
                             QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce"),
                             QStringLiteral("Dorod.exe"))
                    .isNull());
    EXPECT_FALSE(QFileInfo::exists(machinePath(QStringLiteral("restart/requests.log"))));
}

TEST_F(EngineFinishTest, WithARestartTheInstalledProgramIsRegisteredToStartAfterIt)
{
    const QString installer = sampleWith(QStringLiteral("restart"), QStringLiteral("Connectivity"),
                                         QStringLiteral("BreltConnectivity"), {{"STANDIN_RESULT", "3010"}});
    const operationRun_t result = run({QStringLiteral("--start"), QStringLiteral("--finish=0")}, installer);
    ASSERT_EQ(result.endReason, QStringLiteral("installEnd"));
    EXPECT_TRUE(result.rebootRequired());

    EXPECT_EQ(registryText(WinRegistry::HKEY_CURRENT_USER, kConsentKey, QStringLiteral("SendStatisticsToServer")),
              QStringLiteral("false"));
    // Without a launcher the program goes to the user's RunOnce entries,
    // and the restart is asked for.
    EXPECT_LT(result.firstIndexOf(QStringLiteral("call"), QStringLiteral("StoreAutostart")),
              result.firstIndexOf(QStringLiteral("call"), QStringLiteral("Reboot")));
    EXPECT_EQ(registryText(WinRegistry::HKEY_CURRENT_USER,
                           QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce"),
                           QStringLiteral("Dorod.exe")),
              machinePath(kDorodProgram) + QStringLiteral(" /minimized /source=installer"));
    EXPECT_EQ(result.call(QStringLiteral("Reboot")).value(QStringLiteral("result")), QJsonValue(true));
    EXPECT_TRUE(readFile(machinePath(QStringLiteral("restart/requests.log"))).contains("flags=0x2 reason=0x30002"));
    EXPECT_LT(result.firstIndexOf(QStringLiteral("call"), QStringLiteral("OpenAutolaunchApplications")), 0);
    for (const QString& request : serviceRequests())
        EXPECT_FALSE(request.startsWith(QStringLiteral("launch: "))) << request.toStdString();
}

// Beside a newer suite only the add-on is installed: the finish page names
// the add-on with its own version, not the suite's.
TEST_F(EngineFinishTest, AnAddOnAloneIsReportedWithItsOwnVersion)
{
    installNewerSuite();
    ASSERT_FALSE(HasFailure());

    const operationRun_t result = run({QStringLiteral("--start"), QStringLiteral("--finish")});
    ASSERT_EQ(result.endReason, QStringLiteral("installEnd"));
    EXPECT_EQ(result.succeeded(), QStringList{QStringLiteral("Brelt Ixo Player")});
    EXPECT_EQ(result.results().value(QStringLiteral("version")), QJsonValue(QStringLiteral("1.3.0")));
}
