#pragma once
// Pages lay themselves out again for each state: their layouts are emptied
// and filled anew while the widgets stay children of the page.

class QLayout;
class QWidget;

namespace PageLayout {

// Takes every item out of the layout; inner layouts are deleted, widgets
// are kept.
void takeAll(QLayout* layout);

// Installs the layout on the widget unless it is already its layout.
void install(QWidget* widget, QLayout* layout);

} // namespace PageLayout
