/*
 * Implements the editable text field. The private part holds the flags, the guide text and the
 * search settings; the found rectangles sit under a lock shared by all instances. A change of
 * search text, a scroll or an input-method event restarts one single-shot timer whose timeout runs
 * updateHighlightRects, so a burst of changes costs one search. viewportEvent paints highlights
 * and guide text onto the viewport before the base class paints the text. With auto-resize on, the
 * widget's fixed height follows the document layout's size reports.
 */
#include "UI-WidgetLibrary/Application/IxoTextEdit.h"

#include "UI-WidgetLibrary/Application/IxoEditContextMenu.h"
#include "UI-WidgetLibrary/Application/IxoMenu.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <QTextCursor>
#include <QVariant>
#include <QWheelEvent>

namespace {

// One lock for the highlight rectangles of every text edit.
QMutex highlightMutex;

} // namespace

class CIxoTextEditPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    bool backgroundVisible = true;
    bool autoResize = false;
    // True while an input method holds uncommitted preedit text; the guide text stays hidden then,
    // even though the document is still empty.
    bool composing = false;
    bool caseSensitive = false;
    bool wholeWords = false;
    QString guideText;
    QString highlightText = QStringLiteral("");
    // Rectangles of the visible matches, in viewport position plus scroll offset; read and written
    // only under highlightMutex.
    QList<QRect> highlightRects;
};

CIxoTextEdit::CIxoTextEdit(QWidget* parent) : QTextEdit(parent), d(new CIxoTextEditPrivate(this))
{
    m_highlightTimer.setSingleShot(true);
    // Each start() restarts this countdown, so only the last change in a burst reaches
    // updateHighlightRects.
    m_highlightTimer.setInterval(500);
    connect(&m_highlightTimer, &QTimer::timeout, this, &CIxoTextEdit::updateHighlightRects);
    viewport()->setAutoFillBackground(false);
    setProperty("com_brelt_fontRole", QStringLiteral("widgetlibrary.textedit.textfield.text"));
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignLeft);
    option.setTextDirection(QApplication::layoutDirection() == Qt::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    document()->setDefaultTextOption(option);
}

CIxoTextEdit::~CIxoTextEdit()
{
    delete d;
    d = nullptr;
}

bool CIxoTextEdit::backgroundVisible() const
{
    return d->backgroundVisible;
}

void CIxoTextEdit::setBackgroundVisible(bool bOn)
{
    d->backgroundVisible = bOn;
    // With the flag on, the Base role becomes transparent in every color group; with it off, the
    // application palette replaces the widget's palette, which drops any local palette changes.
    if (bOn) {
        QPalette see = palette();
        see.setColor(QPalette::All, QPalette::Base, Qt::transparent);
        setPalette(see);
    } else {
        setPalette(QApplication::palette());
    }
    update();
}

bool CIxoTextEdit::autoResize() const
{
    return d->autoResize;
}

void CIxoTextEdit::setAutoResize(bool bOn)
{
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    if (bOn && !d->autoResize) {
        connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, &CIxoTextEdit::onAutoResize);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else if (!bOn && d->autoResize) {
        disconnect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, &CIxoTextEdit::onAutoResize);
    }
    const bool bSwitchedOn = bOn && !d->autoResize;
    d->autoResize = bOn;
    // The layout reports changes only: take the present size at once, or a
    // document that keeps its first height would never be followed.
    if (bSwitchedOn)
        onAutoResize(layout->documentSize());
}

void CIxoTextEdit::onAutoResize(const QSizeF& size)
{
    // The height is the document height truncated to whole pixels with no frame added; 57.8
    // becomes 57.
    setFixedHeight(int(size.height()));
}

QString CIxoTextEdit::guideText() const
{
    return d->guideText;
}

void CIxoTextEdit::setGuideText(const QString& text)
{
    d->guideText = text;
    update();
}

bool CIxoTextEdit::isGuideTextShown() const
{
    return document()->isEmpty() && !d->guideText.isEmpty() && !d->composing;
}

QString CIxoTextEdit::highlightText() const
{
    return d->highlightText;
}

void CIxoTextEdit::setHighlightText(const QString& text, QTextDocument::FindFlags flags)
{
    d->highlightText = text;
    d->caseSensitive = flags.testFlag(QTextDocument::FindCaseSensitively);
    d->wholeWords = flags.testFlag(QTextDocument::FindWholeWords);
    m_highlightTimer.start();
    update();
}

QList<QRect> CIxoTextEdit::highlightRects() const
{
    QMutexLocker lock(&highlightMutex);
    return d->highlightRects;
}

void CIxoTextEdit::updateHighlightRects()
{
    // Updates are held off while the rectangles are rebuilt; enabling them again calls update,
    // which paints the new set.
    setUpdatesEnabled(false);
    {
        QMutexLocker lock(&highlightMutex);
        d->highlightRects.clear();
        QTextDocument* doc = document();
        if (doc && !d->highlightText.isEmpty() && !doc->isEmpty()) {
            // Lay the whole document out first: a block not laid out yet
            // would report its match at the top.
            doc->documentLayout()->documentSize();
            QTextDocument::FindFlags flags;
            if (d->caseSensitive)
                flags |= QTextDocument::FindCaseSensitively;
            if (d->wholeWords)
                flags |= QTextDocument::FindWholeWords;
            const int dx = horizontalScrollBar()->value();
            const int dy = verticalScrollBar()->value();
            const QRect visible = viewport()->rect();
            // The search starts at the document start; each find continues after the previous
            // match, and a null cursor ends the loop.
            QTextCursor match = textCursor();
            match.movePosition(QTextCursor::Start);
            for (match = doc->find(d->highlightText, match, flags); !match.isNull();
                 match = doc->find(d->highlightText, match, flags)) {
                // cursorRect of the match cursor gives the place where the match ends; a match
                // whose end lies outside the viewport is skipped.
                const QRect end = cursorRect(match);
                if (!end.intersects(visible))
                    continue;
                QTextCursor start(doc);
                start.setPosition(match.position());
                // Stepping back by the search text's length from the match end reaches its start;
                // "cat" matched from 10 to 13 puts start at 10.
                start.movePosition(QTextCursor::PreviousCharacter, QTextCursor::MoveAnchor,
                                   d->highlightText.length());
                const QRect begin = cursorRect(start);
                // The rectangle runs from the start's x to the end's x on the end's line; adding
                // the scroll offsets stores, for example, a viewport y of 40 with the bar at 300
                // as 340.
                d->highlightRects.append(
                    QRect(QPoint(begin.x() + dx, end.top() + dy), QPoint(end.x() + dx, end.bottom() + dy)));
            }
        }
    }
    setUpdatesEnabled(true);
}

void CIxoTextEdit::scrollContentsBy(int dx, int dy)
{
    QTextEdit::scrollContentsBy(dx, dy);
    // Scrolling changes which matches are visible, so the search runs again after the delay.
    m_highlightTimer.start();
}

bool CIxoTextEdit::event(QEvent* e)
{
    if (e->type() == QEvent::InputMethod) {
        // A non-empty preedit string means composition is in progress; a commit that carries an
        // empty preedit string ends it.
        d->composing = !static_cast<QInputMethodEvent*>(e)->preeditString().isEmpty();
        m_highlightTimer.start();
        update();
    }
    return QTextEdit::event(e);
}

void CIxoTextEdit::wheelEvent(QWheelEvent* e)
{
    // A one-line text keeps the wheel, so its parent does not scroll.
    if (!toPlainText().contains(QLatin1Char('\n'))) {
        e->accept();
        return;
    }
    e->ignore();
    QTextEdit::wheelEvent(e);
}

void CIxoTextEdit::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* standard = createStandardContextMenu();
    // The standard menu and a new library menu both go to IxoEditContextMenu: first
    // takeStandardActions, then execForField at the event's global position.
    auto* menu = new CIxoMenu(nullptr, false);
    IxoEditContextMenu::takeStandardActions(standard, menu);
    IxoEditContextMenu::execForField(this, standard, menu, e->globalPos());
}

void CIxoTextEdit::paintHighlights()
{
    QMutexLocker lock(&highlightMutex);
    if (d->highlightRects.isEmpty())
        return;
    QPainter painter(viewport());
    // Translating by minus the scroll offsets turns the stored rectangles back into viewport
    // coordinates.
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    for (const QRect& rect : qAsConst(d->highlightRects)) {
        QStyleOption option(1, QStyleOption::SO_Default);
        option.initFrom(this);
        option.rect = rect;
        // The style's PE_TextEditHighlight primitive draws each rectangle, so the highlight's look
        // comes from the style.
        style()->drawPrimitive(IxoStyle::PE_TextEditHighlight, &option, &painter, this);
    }
}

void CIxoTextEdit::paintGuideText()
{
    if (!isGuideTextShown())
        return;
    const int m = int(document()->documentMargin());
    // With auto-resize there is no top and bottom inset; otherwise the area is inset by the
    // document margin, so a margin of 4 on a 200x30 widget gives (4,4)-(195,25).
    const int t = d->autoResize ? 0 : m;
    const int w = width();
    const int h = height();
    QRect area;
    // Right to left, the area is inset by three margins on the left and four on the right.
    if (QApplication::layoutDirection() == Qt::RightToLeft)
        area = QRect(QPoint(3 * m, t), QPoint(w - 1 - 4 * m, h - 1 - t));
    else
        area = QRect(QPoint(m, t), QPoint(w - 1 - m, h - 1 - t));
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Current, QPalette::Light));
    // With no alignment set, the guide text is aligned left.
    const Qt::Alignment align = alignment() ? alignment() : Qt::AlignLeft;
    style()->drawItemText(&painter, area, int(align), palette(), true, d->guideText, QPalette::NoRole);
}

bool CIxoTextEdit::viewportEvent(QEvent* e)
{
    // Highlights and guide text are painted first; the base class then paints the text over them.
    if (e->type() == QEvent::Paint) {
        paintHighlights();
        paintGuideText();
    }
    return QTextEdit::viewportEvent(e);
}
