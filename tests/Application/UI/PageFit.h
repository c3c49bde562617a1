#pragma once
// The check that a page shown in the real window fits: every shown widget
// lies inside the page, and no wrapped text is cut off at its width.

class QWidget;

void expectPageFits(QWidget* page);
