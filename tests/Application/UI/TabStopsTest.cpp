// Every stop that Tab reaches in the installer's own dialogs and pages shows
// that it holds the focus, under the installer's real style, and the button
// drawn dark is the one Return presses there.

#include "Application/UI/CInfoMessageBox.h"
#include "Application/UI/CInstallerStyle.h"
#include "Application/UI/CLanguagePage2.h"
#include "Application/UI/CLicensePage.h"
#include "Application/UI/CPrivacyDetailsDialog.h"
#include "Application/UI/PrivacyDetailsText.h"
#include "CommonWidgets/Application/IxoMessageBox.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "tests/Application/UI/PageFixture.h"
#include "tests/Application/UI/WizardTestPage.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The window at one stop of the walk.
struct stop_t {
    // Widget holding the focus at this stop; the test treats null as a failure.
    QWidget* focused;
    // Grab of the whole window, later cut down to the focused widget's area.
    QImage picture;
    // What returnTarget found at this stop, or null if Return presses nothing.
    QPushButton* returnPresses;
    // Visible buttons of the Positive type, which is what the test counts as drawn dark.
    QList<QPushButton*> dark;
};

// The push button Return presses: the focused one (a dialog makes it its
// default, the library's buttons take Return themselves), else the window's
// default.
QPushButton* returnTarget(QWidget* window)
{
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    // The focus may sit in another top-level window, so a focused button counts only if it lies
    // inside this window.
    if (focused && window->isAncestorOf(focused))
        return focused;
    // With no focused button, the first visible, enabled default button in findChildren order is
    // the one Return presses.
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isVisible() && button->isEnabled() && button->isDefault())
            return button;
    }
    return nullptr;
}

QList<QPushButton*> darkButtons(QWidget* window)
{
    QList<QPushButton*> dark;
    // Hidden buttons are left out because they cannot appear in the grabbed picture.
    for (CIxoGradientButton* button : window->findChildren<CIxoGradientButton*>()) {
        if (button->isVisible() && button->buttonType() == CIxoGradientButton::Positive)
            dark << button;
    }
    return dark;
}

// Pixels of the stop whose brightness changes by a quarter of the range or
// more between the focus elsewhere and the focus on it.
int clearlyChangedPixels(const QImage& without, const QImage& with)
{
    int changed = 0;
    for (int y = 0; y < without.height(); ++y) {
        for (int x = 0; x < without.width(); ++x) {
            // qGray gives 0 to 255, so 64 is a quarter of the range: grey 200 against 130 differs
            // by 70 and counts, 200 against 150 does not. Both images must be the same size.
            if (qAbs(qGray(without.pixel(x, y)) - qGray(with.pixel(x, y))) >= 64)
                ++changed;
        }
    }
    return changed;
}

class TabStopsTest : public PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        // As the main window does: the installer's own look.
        QApplication::setStyle(new CInstallerStyle(QStringLiteral(":/InstallerStyle/Resources/")));
    }
    void TearDown() override
    {
        // Deletes the dialog the last case opened before the base fixture tears down.
        m_dialog.reset();
        PageFixture::TearDown();
    }

    // Tab from the window's first focus once round its ring and further.
    QList<stop_t> walk(QWidget* window, int steps)
    {
        // The window must be shown and active, or it gets no focus and Tab reaches nothing.
        window->show();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QList<stop_t> stops;
        // Stop 0 is the first focus and each later stop follows one Tab, so 8 steps give 9 stops.
        for (int i = 0; i <= steps; ++i) {
            if (i > 0)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
            // Lets the focus change and the repaint finish before the window is grabbed.
            QApplication::processEvents();
            stops.append({QApplication::focusWidget(), window->grab().toImage(), returnTarget(window),
                          darkButtons(window)});
        }
        return stops;
    }

    std::unique_ptr<QWidget> m_dialog;
};

TEST_F(TabStopsTest, EveryStopShowsThatItHoldsTheFocus)
{
    struct Case {
        const char* name;
        std::function<QWidget*()> open;
    };
    // Each case opens one window and returns it. A dialog is kept alive by m_dialog, a page by the
    // fixture's window.
    const Case cases[] = {
        {"error-box", [this] {
             auto* box = new CInfoMessageBox;
             box->setTitle(QStringLiteral("Something's gone wrong"));
             box->setText(QStringLiteral("Download the installer again from <a href=\"https://www.brelt.com/\">"
                                         "our web site</a>."),
                          QStringLiteral("Error code: 1620"));
             // Resetting m_dialog deletes the dialog of the previous case.
             m_dialog.reset(box);
             return box;
         }},
        {"question-box", [this] {
             auto* box = new CIxoMessageBox(CIxoMessageBox::Information, QStringLiteral("Cancel installation?"),
                                            QStringLiteral("Are you sure you want to cancel installing it?"),
                                            CIxoMessageBox::Yes | CIxoMessageBox::No);
             box->setTitleBarColor(CIxoDialog::Blue);
             m_dialog.reset(box);
             return box;
         }},
        {"privacy-details", [this] {
             m_dialog = std::make_unique<CPrivacyDetailsDialog>(
                 PrivacyDetailsText::html(PrivacyDetailsText::policyAddress()));
             return m_dialog.get();
         }},
        {"licence-page", [this] {
             makeWizard(3);
             auto* page = new CLicensePage(m_pWizard, true, 0, false, QStringLiteral(BRELT_SAMPLE_EULA_DIR),
                                           QStringLiteral("Eula_"), QStringLiteral(".htm"));
             page->setContentsMargins(25, 0, 25, 0);
             page->setTitle(QStringLiteral("Brelt Dorod 2.5.1"));
             m_pWizard->setLanguage(1033, QStringLiteral("eng-us"));
             m_pWizard->setPage(0, new CWizardTestPage(m_pWizard, nullptr, QStringLiteral("language")));
             enter(4, page);
             return m_window.get();
         }},
        {"web-update-form", [this] {
             makeWizard(3);
             auto* page = new CLanguagePage2(m_pWizard, false, -1, false, true);
             page->setContentsMargins(25, 0, 25, 25);
             page->setTitle(QStringLiteral("Brelt Dorod 2.5.1"));
             // Two languages are offered, with 1033 preselected.
             page->setLanguages({{1031u, QString()}, {1033u, QString()}}, 1033u);
             enter(0, page);
             page->wuResult(false, false, QStringLiteral("2.5.1"), QString(), QString());
             return m_window.get();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* window = c.open();
        // Nine stops go once round a ring of fewer than nine stops and revisit some of its
        // widgets, which gives each stop pictures with the focus elsewhere.
        const QList<stop_t> stops = walk(window, 8);
        for (int i = 0; i < stops.size(); ++i) {
            QWidget* focused = stops.at(i).focused;
            ASSERT_NE(focused, nullptr) << "no focus at stop " << i;
            // Picture name: case, stop number and the focused widget's object name, or its class
            // name if it has none.
            const QString name = QStringLiteral("%1-%2-%3")
                                     .arg(QLatin1String(c.name))
                                     .arg(i)
                                     .arg(focused->objectName().isEmpty()
                                              ? QLatin1String(focused->metaObject()->className())
                                              : focused->objectName());
            savePicture(stops.at(i).picture, name);
            // Keys and looks agree: the button Return presses is drawn dark,
            // and no other (a link-like button shows only its focus).
            QPushButton* pressed = stops.at(i).returnPresses;
            QStringList expectedDark;
            // Only a gradient button as the Return target should be drawn dark. A plain push
            // button, or no target at all, expects no dark button.
            if (qobject_cast<CIxoGradientButton*>(pressed))
                expectedDark << pressed->text();
            QStringList dark;
            for (QPushButton* button : stops.at(i).dark)
                dark << button->text();
            EXPECT_EQ(dark, expectedDark) << name.toStdString() << ", Return presses "
                                          << (pressed ? pressed->text().toStdString() : "nothing");
            // The focused widget's rectangle in window coordinates, cut from every stop's picture
            // so the same pixels are compared.
            const QRect area(focused->mapTo(window, QPoint(0, 0)), focused->size());
            for (const stop_t& other : stops) {
                // Later stops revisit the same widgets, so those stops are not compared with each
                // other.
                if (other.focused == focused)
                    continue;
                // At least 30 pixels of the widget's area must change clearly between the focus
                // elsewhere and the focus on it.
                EXPECT_GE(clearlyChangedPixels(other.picture.copy(area), stops.at(i).picture.copy(area)), 30)
                    << name.toStdString() << " looks as with the focus on "
                    << other.focused->metaObject()->className();
            }
        }
        // Hidden before the next case, so that only one window is visible and active at a time.
        window->hide();
    }
}

} // namespace
