// Repainting a page-sized tree of the installer's widgets (buttons, check
// boxes, a radio button, combo box, progress bar, text browser, list) with
// the installer's style, beside the same tree under Qt's Fusion style, in
// the same run. The style's images are loaded before timing starts.

#include "BenchMachine.h"
#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"
#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "UI-WidgetLibrary/Application/IxoComboBox.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoProgressBar.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QListWidget>
#include <QStyleFactory>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString kRoot = QStringLiteral(":/InstallerStyle/Resources/");

// The size of the installer's main window.
std::unique_ptr<QWidget> buildPage()
{
    // The page is the only owner: every widget and nested layout below ends up a child of it
    // through its layout, so dropping the pointer frees the whole tree.
    auto page = std::make_unique<QWidget>();
    page->resize(553, 382);
    auto* layout = new QVBoxLayout(page.get());
    auto* browser = new QTextBrowser;
    // One heading followed by twelve copies of the same paragraph, so the browser holds a page's
    // worth of text.
    browser->setHtml(QStringLiteral("<h3>Licence</h3>")
                     + QStringLiteral("<p>Please read the following terms before installing the product.</p>").repeated(12));
    layout->addWidget(browser);
    auto* list = new QListWidget;
    for (int i = 0; i < 8; ++i)
        list->addItem(QStringLiteral("Package %1").arg(i + 1));
    layout->addWidget(list);
    auto* combo = new CIxoComboBox;
    combo->addItem(QStringLiteral("English (United Kingdom)"));
    layout->addWidget(combo);
    auto* checks = new QHBoxLayout;
    auto* start = new CIxoCheckBox;
    start->setText(QStringLiteral("Start the program"));
    start->setCheckState(Qt::Checked);
    auto* statistics = new CIxoCheckBox;
    statistics->setText(QStringLiteral("Send anonymous statistics"));
    auto* repair = new CIxoRadioButton;
    repair->setText(QStringLiteral("Repair"));
    repair->setChecked(true);
    checks->addWidget(start);
    checks->addWidget(statistics);
    checks->addWidget(repair);
    layout->addLayout(checks);
    auto* progress = new CIxoProgressBar;
    progress->setRange(0, 100);
    progress->setValue(40);
    layout->addWidget(progress);
    auto* buttons = new QHBoxLayout;
    auto* details = new CIxoSecondaryButton;
    details->setText(QStringLiteral("Privacy details"));
    buttons->addWidget(details);
    buttons->addStretch();
    // Built without a parent; adding them to the button row, which sits inside the page's layout,
    // makes the page their parent.
    auto* cancel = new CIxoGradientButton(nullptr, CIxoGradientButton::Negative);
    cancel->setText(QStringLiteral("Cancel"));
    auto* next = new CIxoGradientButton(nullptr, CIxoGradientButton::Positive);
    next->setText(QStringLiteral("Next"));
    buttons->addWidget(cancel);
    buttons->addWidget(next);
    layout->addLayout(buttons);
    // Polishing and laying out here runs under whatever application style is current, which is why
    // the style must be installed before the page is built.
    page->ensurePolished();
    page->layout()->activate();
    return page;
}

// QApplication takes ownership of the style passed in and replaces the previous one, so each
// benchmark only hands over a fresh style.
void repaint(benchmark::State& state, QStyle* style)
{
    QApplication::setStyle(style);
    const std::unique_ptr<QWidget> page = buildPage();
    // Sized from the page (553 by 382); every pass paints over this same image, so no allocation
    // happens inside the timed loop.
    QImage image(page->size(), QImage::Format_ARGB32_Premultiplied);
    page->render(&image); // every picture decoded before timing
    for (auto _ : state) {
        page->render(&image);
        // Marks the rendered pixels as used, so the render call stays in the timed loop.
        benchmark::DoNotOptimize(image.bits());
    }
}

void installerStylePage(benchmark::State& state)
{
    repaint(state, new CIxoWindowsStyle(kRoot));
}
BENCHMARK(installerStylePage)->Unit(benchmark::kMicrosecond);

void fusionStylePage(benchmark::State& state)
{
    repaint(state, QStyleFactory::create(QStringLiteral("Fusion")));
}
BENCHMARK(fusionStylePage)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Made before the application object, so that object starts offscreen when no display is named
    // and uses the throw-away settings folder; each benchmark installs its own style.
    const BenchMachine machine;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
