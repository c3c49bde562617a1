#pragma once
// Pictures of the states widget tests check. When BRELT_SCREENSHOT_DIR names
// a folder, saveScreenshot() writes QWidget::grab() of the widget there as
// "<suite>.<test>-<state>.png"; without it nothing is written.

#include <QList>
#include <QRect>
#include <QString>

class QImage;
class QWidget;

// The folder asked for, or empty.
QString screenshotFolder();

// True when the picture was written or none was asked for; false (with the
// reason added as a test failure) when it could not be written.
bool saveScreenshot(QWidget* widget, const QString& state);

// A picture the test composed itself (a widget with marks drawn over it),
// named and answered as saveScreenshot.
bool savePicture(const QImage& picture, const QString& state);

// Where windows stand, for tests of moving and resizing: the primary screen
// as a plain plane with every visible top-level widget drawn at its place
// (pop-ups over windows) and each earlier rectangle as a dashed outline, so
// that a move or a resize shows in one picture. Named and answered as
// saveScreenshot.
bool saveScreenScene(const QString& state, const QList<QRect>& earlier = {});
