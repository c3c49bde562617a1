// The maintenance page as the real window builds it, with the installer's
// own style and artwork and the sample's translations: the choice rows keep
// icon, sentence and button apart, and the first sentence names only the
// choices offered, in English and in German.

#include "tests/Application/UI/MainWindowFixture.h"
#include "tests/Application/UI/PageFit.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CMaintenancePage.h"
#include "Application/UI/WizardPageIds.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "tests/support/ui/IsolatedName.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QLabel>

using C = CInstallationController;

namespace {

// The parts of one choice row as rectangles in page coordinates, so rows can be compared with each
// other. A default-constructed QRect is invalid, which marks a row that got no icon.
struct choice_t {
    QRect icon;
    QRect sentence;
    QRect button;
};

// Maps the widget's origin into the page's coordinates and keeps its size. For example, a label at
// (10,5) inside a frame at (20,100) on the page gives (30,105). The page has to be an ancestor of
// the widget for mapTo.
QRect inPage(QWidget* widget, QWidget* page)
{
    return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
}

// The rows top to bottom; the icon of a row is the picture label at its height.
QList<choice_t> choicesOf(CMaintenancePage* page)
{
    // Any label visible on the page that carries a pixmap counts as an icon. Sorting them by y
    // lets the nth icon pair with the nth visible row.
    QList<QLabel*> icons;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->isVisibleTo(page) && !label->pixmap(Qt::ReturnByValue).isNull())
            icons.append(label);
    }
    std::sort(icons.begin(), icons.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    QList<choice_t> rows;
    const QList<QPair<QLabel*, QWidget*>> pairs = {{page->repairLabel(), page->repairButton()},
                                                   {page->uninstallLabel(), page->uninstallButton()},
                                                   {page->addonLabel(), page->addonButton()}};
    for (const auto& pair : pairs) {
        // Hidden choices are skipped, so only the offered choices become rows; an uninstall gives
        // one row, a maintenance three.
        if (!pair.first->isVisibleTo(page))
            continue;
        choice_t row;
        row.sentence = inPage(pair.first, page);
        row.button = inPage(pair.second, page);
        // A row beyond the icons found keeps an invalid icon rectangle, which the test's isValid
        // check then catches.
        if (rows.size() < icons.size())
            row.icon = inPage(icons.at(rows.size()), page);
        rows.append(row);
    }
    return rows;
}

} // namespace

TEST_F(MainWindowFixture, TheMaintenanceChoicesKeepTheirIconsTextsAndButtonsApart)
{
    // One page state: the language id and the sample's code for it, the operation, how many rows
    // must show and the exact first sentence.
    struct Case {
        uint language;
        const char* code;
        C::operationType operationType;
        int rows;
        const char* intro;  // the page's first sentence: only what is offered
    };
    const Case cases[] = {
        {1033, "eng-us", C::OPERATION_TYPE_MAINTENANCE, 3,
         "Here, you can repair Brelt Dorod or uninstall the application."},
        {1031, "ger", C::OPERATION_TYPE_MAINTENANCE, 3,
         "Hier k\u00f6nnen Sie Brelt Dorod reparieren oder die Anwendung deinstallieren."},
        {1033, "eng-us", C::OPERATION_TYPE_UNINSTALL, 1, "Here, you can uninstall Brelt Dorod from your computer."},
        {1031, "ger", C::OPERATION_TYPE_UNINSTALL, 1, "Hier k\u00f6nnen Sie Brelt Dorod von Ihrem Computer deinstallieren."},
        {1033, "eng-us", C::OPERATION_TYPE_ADDON_INSTALL, 1, "Here, you can install an add-on for Brelt Dorod."},
        {1031, "ger", C::OPERATION_TYPE_ADDON_INSTALL, 1, "Hier k\u00f6nnen Sie eine Erweiterung f\u00fcr Brelt Dorod installieren."},
    };
    for (const Case& c : cases) {
        // Names each case for the trace and for its screenshot: the operation's enum value, a
        // dash, then the language code.
        const QString state = QStringLiteral("%1-%2").arg(c.operationType).arg(QLatin1String(c.code));
        SCOPED_TRACE(state.toStdString());
        // The reset keeps one case's script from carrying over into the next.
        FakeController::reset();
        FakeController::script_t& script = FakeController::script();
        speakSample(c.language, c.code);
        script.defaultLanguageId = static_cast<int>(c.language);
        selectionItemInfo_t player;
        player.installationId = QStringLiteral("{B4F3FA12-2FCE-4018-AF59-02DB1AB6DB68}");
        player.name = QStringLiteral("Brelt Ixo Player");
        // The script offers one add-on in every case.
        script.addons = {player};
        makeWiredWindow();
        m_window->setLanguage(c.language);
        detect(c.operationType);
        CInstallerWizard* wizard = m_window->wizard();
        ASSERT_NE(wizard, nullptr);
        // The wizard jumps to the maintenance page only when detection did not already land on it.
        if (wizard->currentId() != WizardPageIds::PAGE_MAINTENANCE)
            wizard->jumpToPage(WizardPageIds::PAGE_MAINTENANCE);
        deliver();
        auto* page = qobject_cast<CMaintenancePage*>(wizard->currentPage());
        ASSERT_NE(page, nullptr);

        // The sentence is compared as readable() renders it, not as raw label text.
        EXPECT_EQ(readable(page->introLabel()->text()), QString::fromUtf8(c.intro));
        const QList<choice_t> rows = choicesOf(page);
        ASSERT_EQ(rows.size(), c.rows);
        for (int i = 0; i < rows.size(); ++i) {
            const choice_t& row = rows.at(i);
            ASSERT_TRUE(row.icon.isValid()) << "row " << i;
            EXPECT_FALSE(row.icon.intersects(row.sentence)) << "row " << i << ": the icon covers its text";
            EXPECT_FALSE(row.icon.intersects(row.button)) << "row " << i;
            EXPECT_FALSE(row.sentence.intersects(row.button)) << "row " << i << ": the text runs under its button";
            if (i > 0) {
                const choice_t& above = rows.at(i - 1);
                // QRect::bottom() is top plus height minus one, so adding one asks that a row
                // start on or below the first pixel after the row above. For example, an icon
                // above with bottom 49 needs this icon's top to be 50 or more.
                EXPECT_GE(row.icon.top(), above.icon.bottom() + 1) << "row " << i << ": icons overlap";
                EXPECT_GE(row.sentence.top(), above.sentence.bottom() + 1) << "row " << i;
                EXPECT_GE(row.button.top(), above.button.bottom() + 1) << "row " << i;
            }
        }
        expectPageFits(page);
        saveScreenshot(m_window.get(), QStringLiteral("maintenance-") + state);
        // The window is destroyed before the next case builds its own.
        m_window.reset();
    }
}
