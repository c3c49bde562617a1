#pragma once
// The application-wide tool-tip filter: installed on the application, it
// shows every widget's tool tip in the library's own label instead of the
// toolkit's. Widgets also call showText and hideText directly for tips of
// their own.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

class CIxoToolTip : public QObject {
    Q_OBJECT
public:
    // Installs itself as event filter on the parent (the application).
    explicit CIxoToolTip(QObject* parent);
    ~CIxoToolTip() override;

    // Shows, moves, reuses or (with an empty text) hides the shared label.
    static void showText(const QPoint& globalPos, const QString& text, QWidget* widget, const QRect& rect);
    static void showText(const QPoint& globalPos, const QString& text, QWidget* widget = nullptr);
    static void hideText();
    static void showTimedTip(const QString& text, const QPoint& centre, int msecs, bool fade, bool deleteOnHide);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
