// The peer of the installer's window in the comparison scripts: a bare Qt
// wizard of the installer's size in Qt's Fusion style, centred on the
// primary screen, whose pages hold a label and a list of seven rows (the
// installer's first page holds a text and its list of seven languages).
// Return goes from the first page to the second, as it goes from the
// installer's language page to its selection page.
//
//   first_window_peer [--raster]
//
// --raster: the installer's own Qt setting for its windows (no OpenGL), so
// that both are compared under the same settings.

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QWizard>
#include <QWizardPage>

#include <cstring>

namespace {

QWizardPage* listPage(const QString& title, const QString& text, const QStringList& rows)
{
    auto* page = new QWizardPage;
    page->setTitle(title);
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(text, page);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* list = new QListWidget(page);
    list->addItems(rows);
    list->setCurrentRow(0);
    layout->addWidget(list);
    return page;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--raster") == 0)
            QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    }
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWizard wizard;
    wizard.setWindowTitle(QStringLiteral("Peer window"));
    wizard.setWizardStyle(QWizard::ClassicStyle);
    wizard.addPage(listPage(QStringLiteral("Language"), QStringLiteral("Choose the language of the installation:"),
                            {QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Français"),
                             QStringLiteral("Italiano"), QStringLiteral("Español"), QStringLiteral("العربية"),
                             QStringLiteral("עברית")}));
    wizard.addPage(listPage(QStringLiteral("Selection"), QStringLiteral("Choose what to install:"),
                            {QStringLiteral("Brelt Dorod"), QStringLiteral("Brelt Ixo Player"),
                             QStringLiteral("Brelt Connectivity"), QStringLiteral("Brelt Cable Driver"),
                             QStringLiteral("Brelt Runtime (x86)"), QStringLiteral("Brelt Runtime (x64)"),
                             QStringLiteral("Documentation")}));
    wizard.setFixedSize(553, 382);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect full = screen->geometry();
        QRect placed(QPoint(0, 0), wizard.size());
        placed.moveCenter(QPoint((full.left() + full.right()) / 2, (full.top() + full.bottom()) / 2));
        wizard.move(placed.topLeft());
    }
    wizard.show();
    return application.exec();
}
