#pragma once
// Size and placement rules that both style layers apply, each with its own
// images and margins. Pure functions of their arguments.

#include <QMap>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStyle>

#include <cstddef>

struct CIxoStyleTables;

class CIxoStyleOptionArrowToolTip;
class QStyleHintReturn;
class QStyleOption;
class QStyleOptionProgressBar;

namespace StyleRules {

// The image of a tool-bar button in a state: 1 pressed, 2 mouse-over, else 0.
int toolBarStateIndex(QStyle::State state);

// How far an arrow tool tip shifts its balloon so that the arrow points at
// its anchor. arrowUpWidth and arrowLeftHeight are the arrow images' sizes,
// margins the arrowed frame's nine-slice borders.
int arrowToolTipOffset(const CIxoStyleOptionArrowToolTip& option, int arrowUpWidth, int arrowLeftHeight,
                       const QMargins& margins);

// The images the tool-tip metrics measure, from one layer.
struct ToolTipImages {
    QSize pointer, left, right; // action tool tip
    QSize arrowUp, arrowLeft;   // arrow tool tip
    QMargins arrowedMargins;    // nine-slice borders of the arrowed frame
};

// The library's tool-tip metrics (action tool tip height and width, arrow
// offset and depth) into *value; false for other metrics and for the arrow
// metrics without an arrow tool-tip option.
bool toolTipMetric(QStyle::PixelMetric metric, const QStyleOption* option, const ToolTipImages& images, int* value);

// One row of a layer's table of fixed metric answers.
struct FixedMetric {
    QStyle::PixelMetric metric;
    int value;
};

// The table's answer for the metric into *value; false when it has none.
template <std::size_t N>
bool fixedMetric(const FixedMetric (&table)[N], QStyle::PixelMetric metric, int* value)
{
    for (const FixedMetric& row : table) {
        if (row.metric == metric) {
            *value = row.value;
            return true;
        }
    }
    return false;
}

// The pixmap-size query (a CPixmapSizeHintReturn) answered from the icon rows
// of a table; false when the record is missing or the table has no icon for its id.
bool answerPixmapSize(const CIxoStyleTables& tables, QStyleHintReturn* returnData);

// A rectangle of the size centred on the area.
QRect centred(const QSize& size, const QRect& area);

// The height a progress bar needs: its image, the gap below and a visible text.
QSize progressBarSize(const QStyleOptionProgressBar& option, const QSize& contents, int imageHeight);

// Where a progress bar draws: a band of the image height across the middle
// ("progressbar"), an empty band at the origin ("progressbar.music.player"),
// nothing for other roles or without a progress-bar option.
QRect progressBarContents(const QString& role, const QStyleOption* option, int bandHeight, int musicHeight);

// A text button: the larger of the text box grown by the padding and the margins' extent.
QSize syncButtonSize(const QSize& textBox, const QSize& padding, const QMargins& margins);

// The row-badge rectangle of a list row, or null without the badge flag.
QRect rowBadgeRect(const QStyleOption* option, const QSize& badgeSize);

} // namespace StyleRules
