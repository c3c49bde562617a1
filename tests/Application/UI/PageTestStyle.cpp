#include "tests/Application/UI/PageTestStyle.h"

#include "Application/UI/InstallerPixmaps.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>

namespace {

// Draws a rounded block in the given colour and, if a mark is given, centres it in bold white at
// half the smaller side, but never below 8 pixels: a 61x53 block gets 26-pixel text and a 16x16
// one gets 8.
QPixmap standIn(const QSize& size, const QColor& colour, const QString& mark)
{
    QPixmap pixmap(size);
    // A new QPixmap's content is undefined, so the corners outside the rounded rectangle are
    // cleared to transparent first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The half-pixel inset keeps the antialiased edge inside the pixmap instead of clipping it at
    // the border.
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    if (!mark.isEmpty()) {
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(qMax(8, qMin(size.width(), size.height()) / 2));
        painter.setFont(font);
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, mark);
    }
    return pixmap;
}

// A soft shadow: black at alpha 90 in the centre, fading to nothing at half the width, drawn as an
// ellipse filling the whole size.
QPixmap shadow(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient gradient(QPointF(size.width() / 2.0, size.height() / 2.0), size.width() / 2.0);
    gradient.setColorAt(0, QColor(0, 0, 0, 90));
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(QPoint(0, 0), size));
    return pixmap;
}

} // namespace

// Each role gets an entry with an empty family, a size, a weight and a colour. Body text is 9 and
// bold text 10 in dark grey, hints are mid grey, and headers are 16, or 14 in blue for the teaser.
CPageTestStyle::CPageTestStyle()
{
    const QColor text(0x33, 0x33, 0x33);
    const QColor hint(0x80, 0x80, 0x80);
    setFontRole(QStringLiteral("installer.page.text.bolded"), {QString(), 10, QFont::Bold, text, 0});
    setFontRole(QStringLiteral("installer.page.text.normal"), {QString(), 9, QFont::Normal, text, 0});
    setFontRole(QStringLiteral("installer.page.text.hinttext"), {QString(), 9, QFont::Normal, hint, 0});
    setFontRole(QStringLiteral("widgetlibrary.textedit.textfield.text"), {QString(), 9, QFont::Normal, text, 0});
    setFontRole(QStringLiteral("common.dialog.body.normal"), {QString(), 9, QFont::Normal, text, 0});
    setFontRole(QStringLiteral("installer.page.header.label"), {QString(), 16, QFont::Normal, text, 0});
    setFontRole(QStringLiteral("installer.teaser.content.header"),
                {QString(), 14, QFont::Normal, QColor(0x1a, 0x6e, 0xb4), 0});
    setFontRole(QStringLiteral("installer.teaser.content.text"), {QString(), 9, QFont::Normal, text, 0});
}

QPixmap CPageTestStyle::standardPixmap(StandardPixmap pixmap, const QStyleOption* option,
                                       const QWidget* widget) const
{
    const unsigned int id = static_cast<unsigned int>(pixmap);
    using namespace InstallerPixmaps;
    // Only ids from kBase up to kBase + 0x100 become an offset to switch on. Any other id maps to
    // -1 and falls to the default branch, so an id below kBase is never subtracted as unsigned and
    // wrapped round.
    switch (id >= kBase && id < kBase + 0x100 ? static_cast<int>(id - kBase) : -1) {
    case IconRepair: return standIn(QSize(61, 53), QColor(0x2f, 0x80, 0xc8), QStringLiteral("R"));
    case IconShadow80x7: return shadow(QSize(80, 7));
    // The splitter has no mark, so it is only a light grey strip.
    case ProgressPageSplitter: return standIn(QSize(14, 196), QColor(0xe4, 0xe4, 0xe4), QString());
    case IconUninstall: return standIn(QSize(61, 53), QColor(0xc8, 0x50, 0x2f), QStringLiteral("U"));
    case IconOk: return standIn(QSize(48, 48), QColor(0x3a, 0xa0, 0x3a), QStringLiteral("\u2713"));
    case IconFailed: return standIn(QSize(48, 48), QColor(0xc8, 0x30, 0x30), QStringLiteral("!"));
    case IconShadow128x15: return shadow(QSize(128, 15));
    case IconNoteWarning16: return standIn(QSize(16, 16), QColor(0xe0, 0xa0, 0x20), QStringLiteral("!"));
    case IconAddon61x53: return standIn(QSize(61, 53), QColor(0x7a, 0x4f, 0xb0), QStringLiteral("+"));
    default: break;
    }
    return CRecordingTestStyle::standardPixmap(pixmap, option, widget);
}

void PageTest::SetUp()
{
    m_pStyle = new CPageTestStyle;
    // QApplication takes ownership of the style, so the fixture keeps only a pointer to it.
    QApplication::setStyle(m_pStyle);
}

void PageTest::TearDown()
{
    // Setting Fusion makes QApplication delete the page test style, so the pointer is cleared
    // rather than left dangling.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_pStyle = nullptr;
}
