/*
 * Builds a frameless main window whose central widget holds one vertical layout with no margins or
 * spacing; addContentWidget stacks each new widget below the earlier ones.
 */
#include "Application/UI/InstallerWindowBase.h"

#include <QVBoxLayout>

// The frameless hint is added to whatever flags the caller passes, so the caller cannot leave it
// out.
CInstallerWindowBase::CInstallerWindowBase(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags | Qt::FramelessWindowHint)
{
    QWidget* central = new QWidget(this);
    central->setObjectName(QStringLiteral("CInstallerWindowBase::centralWidget"));
    m_pContentLayout = new QVBoxLayout(central);
    m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    m_pContentLayout->setSpacing(0);
    setCentralWidget(central);
}

CInstallerWindowBase::~CInstallerWindowBase() = default;

void CInstallerWindowBase::addContentWidget(QWidget* widget)
{
    m_pContentLayout->addWidget(widget);
}
