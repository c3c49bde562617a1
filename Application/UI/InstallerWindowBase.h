#pragma once
// The frameless main-window base of the installer's main window: a window
// whose central widget stacks content widgets vertically. It stands in for
// the widget library's standard window until the installer derives from
// that one; the main window uses nothing else of its base.

#include <QMainWindow>

class QVBoxLayout;

class CInstallerWindowBase : public QMainWindow
{
    Q_OBJECT

public:
    CInstallerWindowBase(QWidget* parent, Qt::WindowFlags flags);
    ~CInstallerWindowBase() override;

    // Appends the widget to the central widget's vertical layout.
    void addContentWidget(QWidget* widget);

private:
    QVBoxLayout* m_pContentLayout = nullptr;
};
