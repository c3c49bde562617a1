// Opening the popup of the library's combo box with many items, beside
// opening a plain combo box of the toolkit with the same items, in the same
// run. Each row of the library's popup is as high as its tallest item.

#include "BenchMachine.h"
#include "UI-WidgetLibrary/Application/IxoComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyleFactory>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QStringList items(int count)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << (i == count / 2 ? QStringLiteral("Brelt Dorod\nwith the add-on") : QStringLiteral("Item %1").arg(i));
    return rows;
}

void openPopup(benchmark::State& state, std::unique_ptr<QComboBox> combo)
{
    combo->addItems(items(int(state.range(0))));
    combo->resize(240, 30);
    combo->show();
    for (auto _ : state) {
        combo->showPopup();
        benchmark::DoNotOptimize(combo->view()->isVisible());
        combo->hidePopup();
    }
    state.SetComplexityN(state.range(0));
}

void libraryComboPopup(benchmark::State& state)
{
    openPopup(state, std::make_unique<CIxoComboBox>());
}
BENCHMARK(libraryComboPopup)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

void plainComboPopup(benchmark::State& state)
{
    openPopup(state, std::make_unique<QComboBox>());
}
BENCHMARK(plainComboPopup)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const BenchMachine machine;
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
