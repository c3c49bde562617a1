// Building the installer's style and installing it on the application,
// beside building and installing Qt's Fusion style, in the same run.
// The first construction of each is timed once before the repeated runs,
// since it decides how late the program's first window appears.

#include "BenchMachine.h"
#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const QString kRoot = QStringLiteral(":/InstallerStyle/Resources/");

void installerStyle(benchmark::State& state)
{
    for (auto _ : state)
        QApplication::setStyle(new CIxoWindowsStyle(kRoot));
}
BENCHMARK(installerStyle)->Unit(benchmark::kMicrosecond);

void fusionStyle(benchmark::State& state)
{
    for (auto _ : state)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}
BENCHMARK(fusionStyle)->Unit(benchmark::kMicrosecond);

double firstInstall(QStyle* (*make)())
{
    QElapsedTimer timer;
    timer.start();
    QApplication::setStyle(make());
    return timer.nsecsElapsed() / 1000.0;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchMachine machine;
    QApplication app(argc, argv);

    const double fusionFirst = firstInstall([]() { return QStyleFactory::create(QStringLiteral("Fusion")); });
    const double installerFirst = firstInstall([]() -> QStyle* { return new CIxoWindowsStyle(kRoot); });
    std::printf("first construction and install: installer style %.0f us, Fusion %.0f us\n", installerFirst, fusionFirst);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
