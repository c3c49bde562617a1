/*
 * Rotates teasers in a fixed-size panel: added pictures are composed onto a shadow and texts are
 * kept per language, then start shows one frame at once and the frame timer advances one frame
 * every period. Each timed frame change fades in through a FaderWidget filled with the panel's
 * window colour and arms the fade-out timer, which one second before the next change fades a
 * snapshot of the panel out over white. The current fader is held in a QPointer, and every new
 * fade first disconnects and closes the previous one, so only the latest fade can clear the fading
 * flag.
 */
#include "Application/UI/CTeaserWidget.h"

#include "Application/UI/FaderWidget.h"
#include "Application/UI/InstallerPixmaps.h"
#include "Application/UI/PageLayout.h"
#include "Application/Utilities/SignalConnection.h"
#include "UI-WidgetLibrary/Application/IxoOverlappingLabel.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Unpolishing and polishing again makes the application style reapply its rules, so a changed
// property or layout direction takes effect on the widget.
void repolish(QWidget* widget)
{
    if (!widget)
        return;
    QStyle* style = QApplication::style();
    style->unpolish(widget);
    style->polish(widget);
}

} // namespace

CTeaserWidget::CTeaserWidget(QWidget* parent)
    : QWidget(parent)
    , m_frameTimer(this)
    , m_fadeOutTimer(this)
{
    // The panel never resizes; the text column (155) and the picture (128) together fill its
    // 283-pixel width.
    setFixedSize(kWidth, kHeight);
    SignalConnection::require(connect(&m_frameTimer, &QTimer::timeout, this, &CTeaserWidget::onFrameChange),
                              "CTeaserWidget::CTeaserWidget timeout");
    // One-shot: each frame arms its own fade-out, and restarting the timer drops any earlier
    // pending one.
    m_fadeOutTimer.setSingleShot(true);
    SignalConnection::require(connect(&m_fadeOutTimer, &QTimer::timeout, this, &CTeaserWidget::onFadeout),
                              "CTeaserWidget::CTeaserWidget fade-out");

    m_pHeaderLabel = new CIxoOverlappingLabel(this);
    m_pHeaderLabel->setObjectName(QStringLiteral("teaserHeader"));
    m_pHeaderLabel->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("installer.teaser.content.header"));
    m_pHeaderLabel->setContentsMargins(0, 0, 0, 0);
    m_pHeaderLabel->setAlignment(Qt::AlignBottom);

    m_pLayout = new QVBoxLayout;
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);

    // The stretch above the label keeps the header on the box's bottom edge, so headers of any
    // height end on the same line.
    m_pHeaderBox = new QWidget(this);
    m_pHeaderBox->setFixedSize(266, 68);
    m_pHeaderBox->setContentsMargins(0, 0, 0, 0);
    m_pHeaderBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto* headerLayout = new QVBoxLayout(m_pHeaderBox);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    headerLayout->addStretch();
    headerLayout->addWidget(m_pHeaderLabel, 0, Qt::AlignBottom);

    m_pTextLabel = new QLabel(this);
    m_pTextLabel->setObjectName(QStringLiteral("teaserText"));
    m_pTextLabel->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("installer.teaser.content.text"));
    m_pTextLabel->setWordWrap(true);
    // Teasers may come from the web unsigned: their texts are data.
    m_pTextLabel->setTextFormat(Qt::PlainText);
    m_pTextLabel->setIndent(1);
    m_pTextLabel->setFixedWidth(155);

    m_pPictureLabel = new QLabel(this);
    m_pPictureLabel->setObjectName(QStringLiteral("teaserPicture"));
    m_pPictureLabel->setFixedSize(kPictureWidth, kPictureHeight);

    // Hidden under a fade-out, they keep their room.
    for (QWidget* part : {m_pHeaderBox, static_cast<QWidget*>(m_pTextLabel), static_cast<QWidget*>(m_pPictureLabel)}) {
        QSizePolicy policy = part->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        part->setSizePolicy(policy);
    }

    m_frameTimer.stop();
    m_frameIndex = 0;
    m_pictures.clear();
    updateLayout();
}

void CTeaserWidget::setContentVisible(bool visible)
{
    m_pHeaderBox->setVisible(visible);
    m_pTextLabel->setVisible(visible);
    m_pPictureLabel->setVisible(visible);
}

CTeaserWidget::~CTeaserWidget()
{
    // Both timers stop and the fader is disconnected first, so neither a timeout nor a fadingDone
    // reaches this widget while it is torn down.
    m_frameTimer.stop();
    m_fadeOutTimer.stop();
    if (m_pFader)
        disconnect(m_pFader.data(), nullptr, this, nullptr);
}

FaderWidget* CTeaserWidget::currentFader() const
{
    return m_pFader.data();
}

void CTeaserWidget::setPeriod(int seconds)
{
    m_period = seconds;
    // The fade-out delay is derived from this too: the period minus one second.
    m_frameTimer.setInterval(seconds * 1000);
}

QPixmap CTeaserWidget::compose(const QPixmap& picture, QWidget* owner)
{
    // A transparent 128 by 105 canvas: the shadow goes at y 90, and over it a 106 by 100 cut of
    // the picture with its top 6 rows dropped, placed 11 pixels in, so the picture's lowest 10
    // rows cover the shadow's top.
    QPixmap canvas(kPictureWidth, kPictureHeight);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    const QPixmap shadow = InstallerPixmaps::pixmap(InstallerPixmaps::IconShadow128x15, owner);
    if (!shadow.isNull())
        painter.drawPixmap(0, 90, shadow);
    if (!picture.isNull())
        painter.drawPixmap(QPoint(11, 0), picture, QRect(0, 6, 106, 100));
    painter.end();
    return canvas;
}

void CTeaserWidget::addPicture(const QPixmap& picture, const QPixmap& rightToLeft)
{
    m_pictures.append(compose(picture, this));
    // Both lists grow together, so index i in either belongs to the same teaser; a missing
    // right-to-left form is kept as a null pixmap.
    m_picturesRtl.append(rightToLeft.isNull() ? QPixmap() : compose(rightToLeft, this));
}

void CTeaserWidget::addText(const QMap<uint, QString>& texts)
{
    m_texts.append(texts);
}

void CTeaserWidget::repolishLabels()
{
    repolish(m_pHeaderLabel);
    repolish(m_pTextLabel);
}

void CTeaserWidget::start()
{
    // The first frame shows at once: faded in, the panel would open empty.
    changeFrame(false);
    // Without pictures nothing rotates: the single change above stays on screen.
    if (!m_pictures.isEmpty())
        m_frameTimer.start(m_period * 1000);
}

void CTeaserWidget::stop()
{
    // A fade already running is not stopped here; it finishes on its own.
    m_frameTimer.stop();
    m_fadeOutTimer.stop();
}

void CTeaserWidget::onFrameChange()
{
    changeFrame(true);
}

void CTeaserWidget::changeFrame(bool fadeIn)
{
    // The index wraps to 0 after the last picture: with three pictures, 2 is followed by 0.
    if (m_frameIndex == m_pictures.size() - 1)
        m_frameIndex = 0;
    else
        ++m_frameIndex;

    // Both labels are cleared first so a teaser without text does not keep the previous teaser's
    // words.
    m_pHeaderLabel->setText(QString());
    m_pTextLabel->setText(QString());
    if (m_frameIndex < m_texts.size())
        showText(m_texts.at(m_frameIndex));

    if (m_frameIndex < m_pictures.size()) {
        // The right-to-left form is used only when the panel is right-to-left and the teaser has
        // one; otherwise the normal picture.
        const bool rightToLeft = isRightToLeft() && !m_picturesRtl.at(m_frameIndex).isNull();
        m_pPictureLabel->setPixmap(rightToLeft ? m_picturesRtl.at(m_frameIndex) : m_pictures.at(m_frameIndex));
    } else
        m_pPictureLabel->clear();

    setContentVisible(true);
    updateLayout();
    // A timed change fades in, and fade arms the fade-out timer itself.
    if (fadeIn) {
        fade(1.0, 0.0);
        return;
    }
    // As a fade-in would: no fade left running, the fade-out still due.
    m_bFading = false;
    if (m_pFader) {
        disconnect(m_pFader.data(), &FaderWidget::fadingDone, this, &CTeaserWidget::fadingDone);
        m_pFader->close();
    }
    // Example: a period of 6 seconds fades out after 5000 ms, so the one-second fade-out ends as
    // the next change is due; a period of one second or less fades out at once.
    m_fadeOutTimer.start(qMax(0, m_period * 1000 - 1000));
    update();
}

void CTeaserWidget::showText(const QMap<uint, QString>& texts)
{
    if (texts.isEmpty())
        return;
    // The UI language's text if present, else the fallback language's, else the one with the
    // lowest language id in the map.
    uint key = texts.firstKey();
    if (texts.contains(m_languageId))
        key = m_languageId;
    else if (texts.contains(kFallbackLanguage))
        key = kFallbackLanguage;

    QString text = texts.value(key);
    // Example: "Fast;Install in minutes" gives the header "Fast" and the body "Install in
    // minutes"; without a semicolon the whole text is the header and the body stays empty; with an
    // empty head, as in ";Body", the rest goes to the header.
    const int separator = text.indexOf(QLatin1Char(';'));
    const QString head = separator < 0 ? text : text.left(separator);
    text.remove(head + QLatin1Char(';'));
    m_pHeaderLabel->setText(head.trimmed());
    if (m_pHeaderLabel->text().isEmpty())
        m_pHeaderLabel->setText(text.trimmed());
    else
        m_pTextLabel->setText(text.trimmed());
}

void CTeaserWidget::onFadeout()
{
    // fade takes its other branch for these values and fades the snapshot from opaque to clear
    // regardless of the numbers given.
    fade(0.0, 1.0);
}

void CTeaserWidget::fadingDone()
{
    m_bFading = false;
    update();
}

void CTeaserWidget::paintEvent(QPaintEvent* event)
{
    // Outside a fade-out the panel paints nothing of its own; during one it paints the white the
    // snapshot fades onto, since the content is hidden.
    if (!m_bFading)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    event->accept();
}

void CTeaserWidget::updateLayout()
{
    // The layout is emptied through PageLayout and rebuilt on every frame change: the header box
    // on top, below it the text column, 10 pixels down with a stretch beneath, beside the picture.
    PageLayout::takeAll(m_pLayout);
    m_pLayout->addWidget(m_pHeaderBox);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->setSizeConstraint(QLayout::SetFixedSize);
    QVBoxLayout* column = PageLayout::column();
    column->addSpacing(10);
    column->addWidget(m_pTextLabel, 0, Qt::AlignTop);
    column->addStretch();
    row->addLayout(column);
    row->addWidget(m_pPictureLabel);
    m_pLayout->addLayout(row);

    PageLayout::install(this, m_pLayout);
}

void CTeaserWidget::fade(double from, double to)
{
    // Any running fade is dropped first: disconnected so its fadingDone cannot clear the flag of
    // the new fade, then closed.
    m_bFading = false;
    if (m_pFader) {
        disconnect(m_pFader.data(), &FaderWidget::fadingDone, this, &CTeaserWidget::fadingDone);
        m_pFader->close();
    }

    FaderWidget* fader = nullptr;
    // to below from is a fade-in: an overlay of the panel's window colour clears over the new
    // frame, and the next fade-out is armed.
    if (to < from) {
        fader = new FaderWidget(this, 0);
        fader->start(from, to);
        m_fadeOutTimer.start(qMax(0, m_period * 1000 - 1000));
    } else {
        // Otherwise a fade-out: the snapshot must be grabbed while the content still shows, and
        // only then is the content hidden so the snapshot fades over white.
        fader = new FaderWidget(this, 1);
        fader->resize(size());
        fader->setFadeBrush(QBrush(grab(rect())));
        setContentVisible(false);
        fader->start(1.0, 0.0);
        m_bFading = true;
        update();
    }
    // A QPointer, so it turns null once the fader deletes itself after closing.
    m_pFader = fader;
    SignalConnection::require(connect(fader, &FaderWidget::fadingDone, this, &CTeaserWidget::fadingDone),
                              "CTeaserWidget::fade fadingDone");
}
