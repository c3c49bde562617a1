// When the style decodes its pictures: building it reads only what it needs
// at once; a control's pictures are read when the control is first drawn,
// and it looks the same as when every picture was read up front.

#include "tests/UI-WidgetLibrary-Style/Application/StyleDrawingTest.h"

#include "UI-WidgetLibrary-Style/Application/StyleCache.h"
#include "UI-WidgetLibrary-Style/Application/StyleIds.h"

#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoProgressBar.h"

#include <QDirIterator>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <functional>

using namespace WindowsImage;

namespace {

class StylePictureLoadingTest : public StyleDrawingTest
{
protected:
    // A resource root of its own, copied from the installer's, so that no
    // earlier style of this process has read its files.
    QString freshRoot()
    {
        m_roots.push_back(std::make_unique<QTemporaryDir>());
        const QString root = m_roots.back()->path() + QStringLiteral("/");
        const QString from = installerRoot() + QStringLiteral("Images");
        QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            const QString target = root + QStringLiteral("Images") + source.mid(from.size());
            QDir().mkpath(QFileInfo(target).path());
            EXPECT_TRUE(QFile::copy(source, target)) << target.toStdString();
        }
        return root;
    }

    static bool wasRead(const QString& root, const char* name)
    {
        return StyleCache::wasRead(root + QStringLiteral("Images/") + QLatin1String(name));
    }

    // Asks the style for every picture it has, as the style did when it was built.
    static void askForEveryPicture(const CIxoWindowsStyle& style)
    {
        for (int slot = 0; slot < SlotCount; ++slot)
            style.windowsImage(Slot(slot));
        for (int slot = 0; slot < CommonImage::SlotCount; ++slot)
            style.commonImage(CommonImage::Slot(slot));
        for (int kind = 0; kind < CIxoWindowsStyle::GradientKindCount; ++kind)
            for (int state = 0; state < CIxoCommonStyle::GradientStateCount; ++state)
                style.windowsGradient(CIxoWindowsStyle::GradientKind(kind), CIxoCommonStyle::GradientState(state));
        for (int kind = 0; kind < CIxoCommonStyle::CommonGradientKindCount; ++kind)
            for (int state = 0; state < CIxoCommonStyle::GradientStateCount; ++state)
                style.commonGradient(CIxoCommonStyle::GradientKind(kind), CIxoCommonStyle::GradientState(state));
        for (int piece = 0; piece < ScrollPieceCount; ++piece)
            style.scrollBarPiece(ScrollPiece(piece));
        for (const CIxoStyleTables* tables : {&style.windowsTables(), &style.commonTables()}) {
            for (int id : tables->iconRows.keys())
                tables->icon(id);
            for (int id : tables->pixmapRows.keys())
                tables->pixmap(id);
        }
    }

    static QImage render(QWidget* widget, CIxoWindowsStyle* style, const QSize& size)
    {
        widget->setStyle(style);
        widget->resize(size);
        QImage image = canvas(size);
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

private:
    std::vector<std::unique_ptr<QTemporaryDir>> m_roots;
};

TEST_F(StylePictureLoadingTest, BuildingTheStyleReadsNoPictureButTheDialogFramesCheck)
{
    const QString root = freshRoot();
    const CIxoWindowsStyle style(root);
    // Debug builds check the dialog frame's pictures when the style is built.
    QStringList read;
    QDirIterator files(root + QStringLiteral("Images"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (StyleCache::wasRead(path) && !path.startsWith(root + QStringLiteral("Images/Dialog/")))
            read.append(path.mid(root.size()));
    }
    EXPECT_EQ(read, QStringList());
}

// Controls, table icons and table pixmaps read their files when first asked for.
TEST_F(StylePictureLoadingTest, APictureIsReadWhenFirstAskedFor)
{
    const QString root = freshRoot();
    const CIxoWindowsStyle style(root);
    const struct {
        const char* file;
        std::function<void()> ask;
    } cases[] = {
        {"CheckBox/Checkbox_ON_NORMAL.png", [&] { style.windowsImage(Slot(CheckBox0 + 3)); }},
        {"RadioButton/RadiobuttonWHITE_ON_NORMAL.png",
         [&] { style.commonImage(CommonImage::Slot(CommonImage::RadioButtonWhite0 + 3)); }},
        {"WaitAnimation/SpinnerBlack1-16x16.png", [&] { style.windowsImage(SpinnerFrame0); }},
        {"GradientButton/Black_NORMAL.png",
         [&] { style.windowsGradient(CIxoWindowsStyle::GradientBlack, CIxoCommonStyle::GradientNormal); }},
        {"ScrollBar/Common/Scrollbar-Vertical-BarMiddle_NORMAL.png", [&] { style.scrollBarPiece(BarMiddle0); }},
        {"Buttons/BUTTON-HelpNORMAL.png", [&] { style.windowsTables().icon(StyleIds::custom(0x30)); }},
        {"DnD/DnD_Copy.png", [&] { style.standardPixmap(QStyle::StandardPixmap(StyleIds::custom(0xE))); }},
        {"MainWindow/ixo_48x48.png", [&] { style.windowsTables().hasIcon(StyleIds::custom(0x19)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_FALSE(wasRead(root, c.file));
        c.ask();
        EXPECT_TRUE(wasRead(root, c.file));
    }
}

// Each control drawn first by a style that has read nothing yet, and by one
// that has read every picture before.
TEST_F(StylePictureLoadingTest, AControlReadsItsPicturesWhenDrawnAndLooksAsWhenAllWereRead)
{
    const QString lazyRoot = freshRoot();
    const QString eagerRoot = freshRoot();
    CIxoWindowsStyle lazy(lazyRoot);
    CIxoWindowsStyle eager(eagerRoot);
    askForEveryPicture(eager);

    CIxoCheckBox checkBox;
    checkBox.setText(QStringLiteral("Start the program"));
    checkBox.setChecked(true);
    CIxoGradientButton button(nullptr, CIxoGradientButton::Positive);
    button.setText(QStringLiteral("Install"));
    CIxoProgressBar progress;
    progress.setRange(0, 100);
    progress.setValue(40);
    QScrollBar scrollBar(Qt::Vertical);
    scrollBar.setRange(0, 100);

    const struct {
        const char* name;
        QWidget* widget;
        QSize size;
        const char* picture; // read by the drawing, not before
    } cases[] = {
        {"check-box", &checkBox, QSize(160, 24), "CheckBox/Checkbox_ON_NORMAL.png"},
        {"gradient-button", &button, QSize(120, 32), "GradientButton/Black_NORMAL.png"},
        {"progress-bar", &progress, QSize(200, 20), "ProgressBar/ProgressBarV2_fill.png"},
        {"scroll-bar", &scrollBar, QSize(17, 150), "ScrollBar/Common/Scrollbar-Vertical-BarUpper_NORMAL.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(wasRead(lazyRoot, c.picture));
        const QImage drawn = render(c.widget, &lazy, c.size);
        EXPECT_TRUE(wasRead(lazyRoot, c.picture));
        EXPECT_FALSE(isBlank(drawn));
        EXPECT_EQ(drawn, render(c.widget, &eager, c.size));
        savePicture(drawn, QLatin1String(c.name));
    }
}

// A file that does not decode leaves its picture empty, and a picture that
// stands in for another follows what the other one read.
TEST_F(StylePictureLoadingTest, ABrokenFileLeavesItsPictureEmptyWhenAskedForLater)
{
    const QString root = freshRoot();
    for (const char* name : {"CheckBox/Checkbox_ON_NORMAL.png", "Menu/arrow_to_right_selected.png",
                             "MainWindow/ixo_16x16.png", "MainWindow/ixo_48x48.png", "DnD/DnD_Copy.png"}) {
        QFile file(root + QStringLiteral("Images/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a picture");
    }
    const CIxoWindowsStyle style(root);
    EXPECT_TRUE(style.windowsImage(Slot(CheckBox0 + 3)).isNull());
    EXPECT_FALSE(style.windowsImage(Slot(CheckBox0)).isNull());
    EXPECT_TRUE(style.windowsImage(SubMenuArrowSelected).isNull());
    EXPECT_TRUE(style.windowsImage(SubMenuArrowHover).isNull());
    EXPECT_TRUE(style.commonImage(CommonImage::SubMenuArrowHover).isNull());
    EXPECT_FALSE(style.windowsImage(SubMenuArrowNormal).isNull());
    // A window icon none of whose files decodes is no icon; a broken table
    // pixmap is an empty one.
    EXPECT_FALSE(style.windowsTables().hasIcon(StyleIds::custom(0x19)));
    EXPECT_TRUE(style.windowsTables().hasPixmap(StyleIds::custom(0xE)));
    EXPECT_TRUE(style.windowsTables().pixmap(StyleIds::custom(0xE)).isNull());

    const CIxoWindowsStyle intact(installerRoot());
    EXPECT_EQ(intact.windowsImage(SubMenuArrowHover).cacheKey(), intact.windowsImage(SubMenuArrowSelected).cacheKey());
    EXPECT_FALSE(intact.windowsImage(SubMenuArrowHover).isNull());
}

} // namespace
