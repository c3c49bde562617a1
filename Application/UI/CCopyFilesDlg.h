#pragma once
// The frameless splash with a turning spinner that stands while the engine
// copies its files into the package cache. It shows neither text nor
// progress; the engine's end-of-copy signal hides it, which ends exec().

#include <QDialog>
#include <QPixmap>

class CInstallationController;
class CIxoSpinnerWidget;
class CWindowFadeEffect;

class CCopyFilesDlg : public QDialog
{
    Q_OBJECT

public:
    // The flag is kept for the caller's sake and not read.
    CCopyFilesDlg(bool payloadNotEmpty, QWidget* parent = nullptr);
    ~CCopyFilesDlg() override;

    const CIxoSpinnerWidget* spinner() const { return m_pSpinner; }

    // Listens, from the controller's start on, for the end of the copy, so
    // that an end reported before the splash opens is not lost. The watch
    // is a child of the owner.
    static void watchController(CInstallationController* controller, QObject* owner);
    // Shows the splash modally until the controller reports the end of the
    // copy (at once when it has already reported it); the controller's
    // signals reach it queued.
    static void runWhileCopying(CInstallationController* controller, QObject* owner);

public slots:
    void start(uint entries);
    void progress(uint entries);
    void filecopyDone(bool success);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CIxoSpinnerWidget* m_pSpinner;
    CWindowFadeEffect* m_pFadeEffect;
    QPixmap* m_pImg;
};
