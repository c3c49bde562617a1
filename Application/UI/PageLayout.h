#pragma once
// Pages lay themselves out again for each state: their layouts are emptied
// and filled anew while the widgets stay children of the page.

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

// Installs the layout on the widget unless it is already its layout.
void install(QWidget* widget, QLayout* layout);

// A vertical box without margins and spacing.
QVBoxLayout* column();

// The row of a result page: the icon over the title, centred on the left,
// the splitter, and the page's own column on the right.
void fillResultRow(QHBoxLayout* row, QLabel* icon, QLabel* title, QLabel* splitter, QBoxLayout* right);

} // namespace PageLayout
