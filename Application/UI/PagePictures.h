#pragma once
// Pictures of the run for people who review it: when the environment
// variable BRELT_PAGE_PICTURES names a folder, the main window is saved
// as a PNG each time the wizard shows a page, and each modal box as it
// opens, named "<NN>-<object name or class>.png" counting from 01. A
// picture that cannot be written is a warning on Qt's output; the run goes
// on. Without the variable nothing is made.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class CInstallerWizard;
class QWidget;

class CPagePictures : public QObject
{
    Q_OBJECT

public:
    static const char* const kEnvironmentVariable;

    // A child of the window that watches the wizard, when the environment
    // asks for pictures; null otherwise.
    static CPagePictures* installFromEnvironment(QWidget* window, CInstallerWizard* wizard);

    CPagePictures(QWidget* window, CInstallerWizard* wizard, const QString& folder);
    ~CPagePictures() override;

    QString folder() const { return m_folder; }
    // Pictures written so far.
    int savedCount() const { return m_nSaved; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pageChanged();
    void takePagePicture();
    // Saves the widget's picture under the next number and the name of
    // `named`; false (with a warning) when the file could not be written.
    bool save(QWidget* widget, const QObject* named);

    QPointer<QWidget> m_pWindow;
    QPointer<CInstallerWizard> m_pWizard;
    QString m_folder;
    QTimer m_pageTimer;
    int m_nNumber = 0;
    int m_nSaved = 0;
    bool m_bFolderReady = false;
};
