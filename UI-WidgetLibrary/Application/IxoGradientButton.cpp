/*
 * A command button whose look the style chooses through a role string built from its button type,
 * or a single native-style role. Its minimum size equals its content size. When no tool tip is set
 * and the text does not fit, it shows the text as a tool tip. Key presses go first to a shared
 * push-button helper.
 */
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"

#include "UI-WidgetLibrary/Application/IxoContent.h"
#include "UI-WidgetLibrary/Application/IxoPushButtonCommon.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoToolTip.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QStyleOptionButton>

class CIxoGradientButtonPrivate : public CIxoWidgetPrivate
{
public:
    CIxoGradientButtonPrivate(QWidget* owner, CIxoGradientButton::ButtonType type)
        : CIxoWidgetPrivate(owner), buttonType(type)
    {
    }

    CIxoGradientButton::ButtonType buttonType;
};

CIxoGradientButton::CIxoGradientButton(QWidget* parent, ButtonType type)
    : QPushButton(parent), d(new CIxoGradientButtonPrivate(this, type))
{
    // The font role is fixed at construction, while the style role below changes with the type.
    setProperty("com_brelt_fontRole", QStringLiteral("widgetlibrary.button.gradient.label"));
}

CIxoGradientButton::~CIxoGradientButton()
{
    delete d;
    d = nullptr;
}

CIxoGradientButton::ButtonType CIxoGradientButton::buttonType() const
{
    return d->buttonType;
}

void CIxoGradientButton::setButtonType(ButtonType type)
{
    d->buttonType = type;
    // Repaints so the style draws the new type's look.
    update();
}

QString CIxoGradientButton::styleRole() const
{
    if (m_bNativeStyle)
        return QStringLiteral("ixo.commonuilibrary.button.gradient.nativestyle");
    // The enum's key name becomes the suffix; for example, Negative gives the role ending in
    // gradient.Negative. A value outside the enum gives an empty suffix.
    const char* key = QMetaEnum::fromType<ButtonType>().valueToKey(d->buttonType);
    return QStringLiteral("ixo.commonuilibrary.button.gradient.") + QLatin1String(key ? key : "");
}

void CIxoGradientButton::setNativeStyle(bool bNative)
{
    m_bNativeStyle = bNative;
}

bool CIxoGradientButton::nativeStyle() const
{
    return m_bNativeStyle;
}

QSize CIxoGradientButton::sizeHint() const
{
    // Polishing first makes the style's font and metrics final before measuring.
    ensurePolished();
    QStyleOptionButton option;
    initStyleOption(&option);
    return IxoPushButtonCommon::iconBesideTextSize(this, option, option.iconSize, QStyle::CT_PushButton);
}

QSize CIxoGradientButton::minimumSizeHint() const
{
    // The minimum is the full size, so layouts never squeeze the text.
    return sizeHint();
}

bool CIxoGradientButton::event(QEvent* e)
{
    // A tool tip that has been set is left to the default handling. The text is offered only when
    // it is wider than the style's content rectangle, and returning true consumes the event.
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        if (fontMetrics().horizontalAdvance(text()) > contents.width()) {
            CIxoToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), IxoContent::richFromPlain(text()), this);
            return true;
        }
    }
    return QPushButton::event(e);
}

void CIxoGradientButton::keyPressEvent(QKeyEvent* e)
{
    // When the shared helper does not take the key, the push button's own handling runs.
    if (!IxoPushButtonCommon::clickOnEnterKey(this, e))
        QPushButton::keyPressEvent(e);
}
