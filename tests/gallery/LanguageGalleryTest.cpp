// The first page of a first installation in each of the sample's languages.

#include "tests/gallery/GalleryTest.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CLanguagePage.h"

#include <QLabel>

using namespace WizardPageIds;

TEST_F(GalleryTest, TheFirstPageInEachLanguage)
{
    startFlow(QStringLiteral("languages"));
    for (const SampleAnswers::language_t& language : SampleAnswers::languages()) {
        // Attaches the language code to any failure reported inside this iteration.
        SCOPED_TRACE(language.code);
        newRun(&language);
        detect(C::OPERATION_TYPE_ADDON_CONFIGURATION);
        ASSERT_EQ(currentPage(), PAGE_LANGUAGE_SELECTION);
        QWidget* page = wizard()->currentPage();
        // Ids 1025 and 1037 are the "ara" and "heb" entries of languages(), the only ones laid out
        // right to left.
        const bool rightToLeft = language.id == 1025 || language.id == 1037;
        EXPECT_EQ(page->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // The page speaks the language pictured.
        QStringList texts;
        // Only labels visible to the page are counted, so a hidden label holding the heading would
        // not pass the check.
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (label->isVisibleTo(page))
                texts << label->text();
        }
        EXPECT_TRUE(texts.contains(QString::fromUtf8(language.selectYourLanguage))) << texts.join(" | ").toStdString();
        picture(QStringLiteral("first-page-") + QLatin1String(language.code));
    }
}
