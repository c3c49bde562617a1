// Arbitrary bytes as a "Configuration.icf": the reader, every segment parser
// and the queries over what they filled, with tracing switched on.

#include "Application/Settings/CInstallationSettings.h"
#include "Application/Utilities/InstallerTrace.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&)
{
}

void askEverything(const CInstallationSettings& settings)
{
    unsigned index = 0;
    int lcid = 0;
    while (settings.GetNextLanguage(index, lcid)) {
        settings.IsLanguageSupported(lcid);
        settings.GetNumberOfSupportedFonts(lcid);
    }
    autostartInfo_t autostart;
    for (unsigned i = 0; settings.GetAutostart(i, autostart); ++i) {
    }
    teaserInfo_t teaser;
    for (unsigned i = 0; settings.GetTeaser(i, teaser); ++i) {
    }
    osSupportInfo_t osSupport;
    for (unsigned i = 0; settings.GetOsSupport(i, osSupport); ++i) {
    }
    fontInfo_t font;
    for (unsigned i = 0; settings.GetFontInfo(i, font); ++i) {
    }
    QString upgradeCode;
    QString versionMin;
    QString versionMax;
    for (unsigned i = 0; settings.GetBlockingProduct(i, upgradeCode, versionMin, versionMax); ++i) {
    }
    for (unsigned i = 0; settings.GetRequiredProduct(i, upgradeCode, versionMin, versionMax); ++i) {
    }
    settings.GetMsiLogging();
}

// Rewrites some lines in place, as the update path does.
void rewriteLines(const QByteArray& bytes)
{
    CUtf16LineBuffer reader(bytes);
    reader.seek(1);
    QString line;
    for (int count = 0; count < 64 && reader.readLine(line); ++count) {
        if (count % 3 == 0)
            reader.replaceLine(line + QLatin1Char('='));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = [] {
        qInstallMessageHandler(dropMessage);
        installerLoggingEnabled = true;
        return true;
    }();
    (void)prepared;

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));

    CInstallationSettings settings;
    CUtf16LineBuffer reader(bytes);
    settings.LoadSettings(reader);
    askEverything(settings);

    auto* addon = new CInstallationSettings;
    CUtf16LineBuffer addonReader(bytes);
    addon->LoadConfiguration(addonReader);
    settings.AddAddonSettings(0, addon);

    rewriteLines(bytes);
    return 0;
}
