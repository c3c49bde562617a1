// configuration_read [Google Benchmark options]
// Each figure has its ratio inside the same run: a configuration with lone
// CR line ends against the same one with CR LF, and a downloaded package
// list (LoadPkgSettings) against the same packages read as a configuration.

#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/CUtf16LineBuffer.h"

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

QByteArray utf16(const QString& text)
{
    QByteArray bytes("\xff\xfe", 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

QString packages(int count, const QString& header, const QString& lineEnd)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        const QString segment = header.contains(QLatin1String("%1")) ? header.arg(i + 1) : header;
        text += segment + lineEnd + QStringLiteral("PACKAGENAME=Package%1.msi").arg(i) + lineEnd +
                QStringLiteral("PRODUCTCODE={%1-0000-4000-8000-000000000000}").arg(i, 8, 16, QLatin1Char('0')) +
                lineEnd + QStringLiteral("VERSION=1.0") + lineEnd;
    }
    return text;
}

void configuration(benchmark::State& state, const QString& lineEnd)
{
    const QByteArray text = utf16(packages(int(state.range(0)), QStringLiteral("[PKG%1]"), lineEnd));
    for (auto _ : state) {
        CInstallationSettings settings;
        CUtf16LineBuffer reader(text);
        settings.LoadSettings(reader);
        benchmark::DoNotOptimize(settings.GetNumberOfPackages());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}

void BM_ConfigurationCrLf(benchmark::State& state)
{
    configuration(state, QStringLiteral("\r\n"));
}

void BM_ConfigurationLoneCr(benchmark::State& state)
{
    // The unit after a lone CR is passed over: a space keeps the text intact.
    configuration(state, QStringLiteral("\r "));
}

void BM_PackagesAsConfiguration(benchmark::State& state)
{
    const QByteArray text = utf16(packages(int(state.range(0)), QStringLiteral("[PKG%1]"), QStringLiteral("\r\n")));
    for (auto _ : state) {
        CInstallationSettings settings;
        CUtf16LineBuffer reader(text);
        settings.LoadSettings(reader);
        benchmark::DoNotOptimize(settings.GetNumberOfPackages());
    }
}

void BM_PackagesDownloaded(benchmark::State& state)
{
    const QByteArray text = utf16(packages(int(state.range(0)), QStringLiteral("[PKG]"), QStringLiteral("\r\n")));
    for (auto _ : state) {
        CInstallationSettings settings;
        int count = 0;
        settings.LoadPkgSettings(text.constData(), unsigned(text.size()), count);
        benchmark::DoNotOptimize(count);
    }
}

} // namespace

BENCHMARK(BM_ConfigurationCrLf)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfigurationLoneCr)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackagesAsConfiguration)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackagesDownloaded)->Arg(20000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
