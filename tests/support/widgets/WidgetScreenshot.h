#pragma once
// Pictures of the states widget tests check. When BRELT_SCREENSHOT_DIR names
// a folder, saveScreenshot() writes QWidget::grab() of the widget there as
// "<suite>.<test>-<state>.png"; without it nothing is written.

#include <QString>

class QWidget;

// The folder asked for, or empty.
QString screenshotFolder();

// True when the picture was written or none was asked for; false (with the
// reason added as a test failure) when it could not be written.
bool saveScreenshot(QWidget* widget, const QString& state);
