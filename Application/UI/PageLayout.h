#pragma once
// Pages lay themselves out again for each state: their layouts are emptied
// and filled anew while the widgets stay children of the page.

#include <initializer_list>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QVBoxLayout;
class QWidget;

namespace PageLayout {

// Takes every item out of the layout; inner layouts are deleted, widgets
// are kept.
void takeAll(QLayout* layout);

// The start of laying a page out for a new state: the widgets hidden
// (each state shows its own again) and the layout emptied.
void startOver(QLayout* layout, std::initializer_list<QWidget*> widgets);

// Installs the layout on the widget unless it is already its layout.
void install(QWidget* widget, QLayout* layout);

// A vertical box without margins and spacing.
QVBoxLayout* column();

// A horizontal box with these margins and no spacing.
QHBoxLayout* row(int left = 0, int top = 0, int right = 0, int bottom = 0);

// A gap that gives way where the page is too short for what it holds.
void addYieldingSpacing(QBoxLayout* layout, int height);

// The row of a result page: the icon over the title, centred on the left,
// the splitter, and the page's own column on the right.
void fillResultRow(QHBoxLayout* row, QLabel* icon, QLabel* title, QLabel* splitter, QBoxLayout* right);

} // namespace PageLayout
