// The language box of the start page that asks the web first, driven by its
// keys in the real window on the fake controller with the sample's
// translations: each step switches the whole interface to the language
// chosen, and the next step goes on from there. Every language is reached
// from any start, on the checking page and on the page that offers a newer
// version; the list the mouse opens still chooses.

#include "tests/Application/UI/MainWindowFixture.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CLanguagePage2.h"
#include "Application/UI/WizardPageIds.h"
#include "Shared/LanguageTable.h"
#include "UI-WidgetLibrary/Application/IxoComboBox.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <set>

namespace {

struct language_t {
    uint id;
    const char* english;
};

// The sample's languages.
const language_t kLanguages[] = {
    {1033, "English (US)"}, {1031, "German"}, {1036, "French"}, {1040, "Italian"},
    {1034, "Spanish (Spain)"}, {1037, "Hebrew"}, {1025, "Arabic"},
};
const int kCount = int(sizeof(kLanguages) / sizeof(kLanguages[0]));

const char* englishOf(uint id)
{
    for (const language_t& language : kLanguages) {
        if (language.id == id)
            return language.english;
    }
    return "";
}

// The language's name in the language loaded now.
QString shownName(uint id)
{
    return QCoreApplication::translate("CInstallerUtils", englishOf(id));
}

QString codeOf(uint id)
{
    return languageCodeOf(id);
}

template <typename Ids>
QString listed(const Ids& ids)
{
    QStringList codes;
    for (uint id : ids)
        codes << codeOf(id);
    return codes.join(QLatin1Char(' '));
}

class LanguageBoxTest : public MainWindowFixture
{
protected:
    void TearDown() override
    {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        MainWindowFixture::TearDown();
    }

    // An installation the launcher started in the given language: its first
    // page checks the web, with the language box above the outcome.
    CLanguagePage2* startIn(uint languageId, bool newerOffered)
    {
        FakeController::script_t& script = FakeController::script();
        script.languageFolder = QStringLiteral(BRELT_TEST_LANGUAGE_DIR);
        script.languages.clear();
        for (const language_t& language : kLanguages)
            script.languages.insert(language.id, QString());
        script.defaultLanguageId = int(languageId);
        script.followsLanguage = true;
        makeWiredWindow();
        emit m_controller->operationTypeDetected(CInstallationController::OPERATION_TYPE_INSTALL, true);
        deliver();
        auto* page = qobject_cast<CLanguagePage2*>(m_window->wizard()->page(WizardPageIds::PAGE_LANGUAGE_SELECTION));
        if (!page)
            return nullptr;
        EXPECT_EQ(QApplication::focusWidget(), page->comboBox()) << "the page does not start in the box";
        if (newerOffered) {
            // The answer comes while the person is in the box: the page
            // laid out anew leaves the keyboard there.
            emit m_controller->wuFound(true, false, QStringLiteral("2.5.1"), QStringLiteral("2.6.0"),
                                       QStringLiteral("40960"));
            deliver();
            EXPECT_EQ(QApplication::focusWidget(), page->comboBox()) << "the check's answer took the keys from the box";
            page->comboBox()->setFocus(Qt::MouseFocusReason);
        }
        return page;
    }

    // The box shows the language the interface speaks now, under its name
    // in that language, among every language once.
    static void expectShows(CLanguagePage2* page, uint id)
    {
        CIxoComboBox* box = page->comboBox();
        EXPECT_EQ(page->currentLanguageId(), id);
        EXPECT_EQ(box->currentText(), shownName(id)) << "the box does not show the language chosen";
        EXPECT_EQ(QApplication::layoutDirection(), id == 1025 || id == 1037 ? Qt::RightToLeft : Qt::LeftToRight);
        std::set<QString> names;
        for (int row = 0; row < box->count(); ++row)
            names.insert(box->itemText(row));
        std::set<QString> expected;
        for (const language_t& language : kLanguages)
            expected.insert(shownName(language.id));
        EXPECT_EQ(box->count(), kCount);
        EXPECT_TRUE(names == expected) << "the box does not list every language once";
    }

    // Presses the key where the keyboard is until the box stays where it
    // is (at most two rounds of the list); the languages the interface
    // switched to, in order. A picture of each step when asked for.
    QList<uint> walk(CLanguagePage2* page, Qt::Key key, const QString& pictures)
    {
        QSignalSpy chosen(page, &CLanguagePage2::languageChanged);
        QList<uint> visited;
        for (int step = 0; step < 2 * kCount; ++step) {
            EXPECT_EQ(QApplication::focusWidget(), page->comboBox()) << "the box lost the keyboard";
            QTest::keyClick(static_cast<QWidget*>(nullptr), key);
            deliver();
            if (chosen.count() == visited.size())
                break;
            const uint id = chosen.last().first().toUInt();
            visited << id;
            expectShows(page, id);
            if (!pictures.isEmpty())
                saveScreenshot(m_window.get(),
                               QStringLiteral("%1-%2-%3").arg(pictures).arg(visited.size()).arg(codeOf(id)));
        }
        return visited;
    }
};

} // namespace

// From every language, Down goes through the rows below it and Up back
// through every row to the top, each language once: the rows do not move
// under the arrows when the interface switches language at each step.
TEST_F(LanguageBoxTest, TheArrowsReachEveryLanguageFromAnyStart)
{
    const struct {
        const char* page;
        bool newerOffered;
    } pages[] = {{"checking", false}, {"newer-version", true}};
    for (const auto& shown : pages) {
        for (const language_t& start : kLanguages) {
            const QString name = QStringLiteral("%1-from-%2").arg(QLatin1String(shown.page), codeOf(start.id));
            SCOPED_TRACE(name.toStdString());
            CLanguagePage2* page = startIn(start.id, shown.newerOffered);
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(page->comboBox()->isVisible());
            ASSERT_EQ(page->state(), shown.newerOffered ? CLanguagePage2::NewerOffered : CLanguagePage2::Checking);
            expectShows(page, start.id);
            // Pictures of the walks from English and from Hebrew.
            const bool pictured = start.id == 1033 || start.id == 1037;
            if (pictured)
                saveScreenshot(m_window.get(), name);

            const QList<uint> down = walk(page, Qt::Key_Down, pictured ? name + QStringLiteral("-down") : QString());
            const std::set<uint> belowStart(down.begin(), down.end());
            EXPECT_EQ(int(belowStart.size()), down.size())
                << "Down came back to a language it had passed: " << listed(down).toStdString();
            const uint bottom = down.isEmpty() ? start.id : down.last();
            const QList<uint> up = walk(page, Qt::Key_Up, pictured ? name + QStringLiteral("-up") : QString());
            std::set<uint> reached(up.begin(), up.end());
            EXPECT_EQ(int(reached.size()), up.size())
                << "Up came back to a language it had passed: " << listed(up).toStdString();
            reached.insert(bottom);
            std::set<uint> every;
            for (const language_t& language : kLanguages)
                every.insert(language.id);
            EXPECT_EQ(listed(reached).toStdString(), listed(every).toStdString())
                << "Up from the last row did not pass every language";
            EXPECT_EQ(up.size(), kCount - 1);
            QApplication::setLayoutDirection(Qt::LeftToRight);
        }
    }
}

// The list the mouse opens lists every language once with the chosen one
// current, and a click on a row chooses it, also in a right-to-left
// interface; the arrows go on from there.
TEST_F(LanguageBoxTest, TheMouseListStillChooses)
{
    CLanguagePage2* page = startIn(1033, false);
    ASSERT_NE(page, nullptr);
    CIxoComboBox* box = page->comboBox();
    QSignalSpy chosen(page, &CLanguagePage2::languageChanged);
    uint current = 1033;
    for (uint pick : {1037u, 1025u, 1031u}) {
        const QString from = codeOf(current);
        box->showPopup();
        deliver();
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(list->isVisible());
        EXPECT_EQ(list->model()->rowCount(), kCount);
        EXPECT_EQ(list->currentIndex().data().toString(), shownName(current));
        saveScreenScene(QStringLiteral("list-open-in-%1").arg(from));
        const QModelIndexList rows =
            list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, shownName(pick), 1, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1) << codeOf(pick).toStdString();
        const QPoint at = list->visualRect(rows.first()).center();
        QTest::mouseMove(list->viewport(), at);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        deliver();
        EXPECT_FALSE(list->isVisible());
        ASSERT_FALSE(chosen.isEmpty());
        EXPECT_EQ(chosen.last().first().toUInt(), pick);
        current = pick;
        expectShows(page, pick);
        saveScreenshot(m_window.get(), QStringLiteral("mouse-chose-%1").arg(codeOf(pick)));
    }
    // The keys go on from the language the mouse chose.
    box->setFocus();
    const QList<uint> down = walk(page, Qt::Key_Down, QString());
    const QList<uint> up = walk(page, Qt::Key_Up, QString());
    std::set<uint> reached(up.begin(), up.end());
    reached.insert(down.isEmpty() ? current : down.last());
    EXPECT_EQ(int(reached.size()), kCount) << "Down: " << listed(down).toStdString()
                                           << ", Up: " << listed(up).toStdString();
}
