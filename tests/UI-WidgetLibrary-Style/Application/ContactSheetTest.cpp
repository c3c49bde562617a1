// One picture of every control the installer shows, in each of its states,
// drawn by the installer's style: the contact sheet of the controls.

#include "tests/UI-WidgetLibrary-Style/Application/StyleDrawingTest.h"

#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "UI-WidgetLibrary/Application/IxoComboBox.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoProgressBar.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoToolTipLabel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOption>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Enabled and nothing else: the base of every enabled state below. A disabled cell uses a state
// without this bit, such as QStyle::State_None.
const QStyle::State On = QStyle::State_Enabled;
// Default cell size. Each box is 12 narrower and 20 shorter than its cell, so a 64-high row gives
// a 168 x 44 box and leaves 14 pixels under it for the caption.
const QSize kCell(180, 64);
// Width of the left column that holds each row's title, ahead of the first cell.
const int kTitleWidth = 130;

// A point of a cell where the art shows a known colour: the flaw it guards
// against turns it into another one.
struct Probe {
    QPoint at; // inside the cell's box
    QColor colour;
    // Largest allowed difference in any one of red, green and blue; alpha is not compared.
    int tolerance;
};

// One picture on the sheet: its caption, the function that draws it and the probes checked against
// the result. The function gets a painter on a fresh transparent image and that image's rect, with
// its origin at (0, 0).
struct Cell {
    Cell(const QString& caption, std::function<void(QPainter*, const QRect&)> draw, const QList<Probe>& probes = {})
        : caption(caption), draw(std::move(draw)), probes(probes)
    {
    }
    QString caption;
    std::function<void(QPainter*, const QRect&)> draw;
    QList<Probe> probes;
};

// Colours the probes expect: white where the box's fill shows through or the art is white, and two
// colours that also appear in defaultColorTable, at indices 8 and 3.
const QColor kWhite(255, 255, 255);
const QColor kAccent(0, 153, 187);
const QColor kEdge(187, 188, 186);

// Collects rows of cells with addRow and paints them all at once in compose. The cells' drawing
// functions run only there, so every widget they capture must still be alive at that point.
class ContactSheetTest : public StyleDrawingTest
{
protected:
    // Rows appear in the order they are added. A row taller than the default, like the 130-pixel
    // one at the end, gives its cells taller boxes.
    void addRow(const QString& title, const QList<Cell>& cells, int height = kCell.height())
    {
        m_rows.append({title, cells, height});
    }

    // Each cell's drawing lands inside its own box; a cell that draws
    // nothing goes to blank, a probe that finds another colour to wrong.
    QImage compose(QStringList* blank, QStringList* wrong = nullptr) const
    {
        // The sheet is as wide as its widest row and as tall as all rows together. With eight
        // cells in the widest row it is 130 + 8 × 180 = 1570 wide.
        int columns = 0;
        int height = 0;
        for (const auto& row : m_rows) {
            columns = qMax(columns, row.cells.size());
            height += row.height;
        }
        QImage sheet(QSize(kTitleWidth + columns * kCell.width(), height), QImage::Format_ARGB32_Premultiplied);
        sheet.fill(QColor(244, 244, 244));
        QPainter painter(&sheet);
        QFont captionFont(QStringLiteral("DejaVu Sans"));
        captionFont.setPixelSize(10);
        int top = 0;
        for (const Row& row : m_rows) {
            painter.setPen(QColor(60, 60, 60));
            QFont titleFont = captionFont;
            titleFont.setBold(true);
            titleFont.setPixelSize(11);
            painter.setFont(titleFont);
            painter.drawText(QRect(6, top, kTitleWidth - 10, row.height), Qt::AlignVCenter | Qt::TextWordWrap, row.title);
            for (int c = 0; c < row.cells.size(); ++c) {
                const Cell& cell = row.cells[c];
                // Box of cell c. For the first cell of a 64-high row at top 0 it spans x 136 to
                // 303 and y 4 to 47, leaving y 48 to 61 for the caption.
                const QRect box(kTitleWidth + c * kCell.width() + 6, top + 4, kCell.width() - 12, row.height - 20);
                // White under each part, so whatever the art leaves transparent reads as white on
                // the sheet; the kWhite probes rely on this.
                painter.fillRect(box, Qt::white);
                // Each cell draws into its own transparent image with its own painter.
                // Translations, fonts and pens that a cell sets end with it, and the blank check
                // sees only that cell's pixels.
                QImage part(box.size(), QImage::Format_ARGB32_Premultiplied);
                part.fill(Qt::transparent);
                {
                    QPainter p(&part);
                    cell.draw(&p, QRect(QPoint(0, 0), box.size()));
                }
                // isBlank is judged on the part alone, before the part is merged onto the white
                // box.
                if (isBlank(part))
                    blank->append(row.title + QLatin1Char('/') + cell.caption);
                painter.drawImage(box.topLeft(), part);
                // Probes are checked only when a list for them is given. They read the sheet after
                // the part is drawn on it, at the box's top-left corner plus each probe's offset.
                if (wrong)
                    checkProbes(sheet, box, row.title + QLatin1Char('/') + cell.caption, cell.probes, wrong);
                painter.setFont(captionFont);
                painter.setPen(QColor(90, 90, 90));
                painter.drawText(QRect(box.left(), box.bottom() + 1, box.width(), 14), Qt::AlignCenter, cell.caption);
            }
            top += row.height;
        }
        return sheet;
    }

private:
    struct Row {
        QString title;
        QList<Cell> cells;
        int height;
    };

    // Distance is the largest of the three channel differences. Found (10, 150, 190) against
    // kAccent (0, 153, 187) gives 10, within a tolerance of 20 but not of 2.
    static void checkProbes(const QImage& sheet, const QRect& box, const QString& name, const QList<Probe>& probes,
                            QStringList* wrong)
    {
        for (const Probe& probe : probes) {
            const QColor found = QColor::fromRgb(sheet.pixel(box.topLeft() + probe.at));
            const int distance = qMax(qMax(qAbs(found.red() - probe.colour.red()), qAbs(found.green() - probe.colour.green())),
                                      qAbs(found.blue() - probe.colour.blue()));
            // Each failing probe adds one line with the cell name, the offset and both colours as
            // #rrggbb names; passing probes add nothing.
            if (distance > probe.tolerance)
                wrong->append(QStringLiteral("%1 at (%2, %3): %4, not %5")
                                  .arg(name)
                                  .arg(probe.at.x())
                                  .arg(probe.at.y())
                                  .arg(found.name(), probe.colour.name()));
        }
    }

    // Rows in the order addRow received them; compose stacks them top to bottom in this order.
    QList<Row> m_rows;
};

// Fills the sheet row by row, then composes it once. The test fails on any blank cell or failed
// probe, and saves the picture either way.
TEST_F(ContactSheetTest, EveryControlInEveryState)
{
    QFont font(QStringLiteral("Open Sans"));
    font.setPixelSize(12);

    // Gradient buttons.
    for (auto type : {CIxoGradientButton::Positive, CIxoGradientButton::Negative}) {
        // One button per type serves all five state cells of its row. The lambdas read its text,
        // but the state is set on the option, not on the widget.
        auto* button = make<CIxoGradientButton>(nullptr, type);
        button->setFont(font);
        button->setText(type == CIxoGradientButton::Positive ? QStringLiteral("Install") : QStringLiteral("Cancel"));
        QList<Cell> cells;
        // Disabled has no State_Enabled at all; hover, pressed and focus each add one flag to the
        // enabled base.
        const QPair<const char*, QStyle::State> states[] = {
            {"normal", On}, {"hover", On | QStyle::State_MouseOver}, {"pressed", On | QStyle::State_Sunken},
            {"focus", On | QStyle::State_HasFocus}, {"disabled", QStyle::State_None}};
        for (const auto& state : states) {
            // The lambda captures by value, so the button pointer, font and state pair are copied
            // into it and used only when compose calls it.
            cells.append({QLatin1String(state.first), [=](QPainter* p, const QRect& box) {
                              QStyleOptionButton option;
                              // initFrom takes palette, rect and state from the widget. State and
                              // rect are then replaced to pick the cell's state and to place a 100
                              // x 25 button 30 pixels in from the left.
                              option.initFrom(button);
                              option.state = state.second;
                              // As Qt hands a disabled widget's palette.
                              if (!(option.state & QStyle::State_Enabled))
                                  option.palette.setCurrentColorGroup(QPalette::Disabled);
                              option.text = button->text();
                              option.rect = QRect(box.left() + 30, box.top() + 8, 100, 25);
                              p->setFont(font);
                              style()->drawControl(QStyle::CE_PushButton, &option, p, button);
                          }});
        }
        addRow(type == CIxoGradientButton::Positive ? QStringLiteral("Gradient button, default")
                                                    : QStringLiteral("Gradient button"),
               cells);
    }

    // Secondary buttons.
    {
        QList<Cell> cells;
        const struct {
            const char* caption;
            CIxoSecondaryButton::iconType type;
            QStyle::State state;
        } links[] = {
            {"text link", CIxoSecondaryButton::TextLink, On},
            {"text link, hover", CIxoSecondaryButton::TextLink, On | QStyle::State_MouseOver},
            {"underlined link", CIxoSecondaryButton::PlainLinkUnderlined, On},
            {"underlined, hover", CIxoSecondaryButton::PlainLinkUnderlined, On | QStyle::State_MouseOver},
            {"plain, focus", CIxoSecondaryButton::UserDefined, On | QStyle::State_HasFocus},
            {"plain, disabled", CIxoSecondaryButton::UserDefined, QStyle::State_None},
        };
        for (const auto& link : links) {
            // A separate button per cell, because the button type is set on the widget itself.
            auto* button = make<CIxoSecondaryButton>();
            button->setButtonType(link.type);
            button->setFont(font);
            button->setText(QStringLiteral("Privacy details"));
            cells.append({QLatin1String(link.caption), [=](QPainter* p, const QRect& box) {
                              CSecondaryButtonStyleOption option;
                              option.initFrom(button);
                              option.state = link.state;
                              if (!(option.state & QStyle::State_Enabled))
                                  option.palette.setCurrentColorGroup(QPalette::Disabled);
                              option.text = button->text();
                              // Only the text-link kind gets a hover background and link kind 1;
                              // underlined and plain links get 0.
                              option.hoverBackground = link.type == CIxoSecondaryButton::TextLink;
                              option.linkKind = option.hoverBackground ? 1 : 0;
                              option.rect = QRect(box.left() + 10, box.top() + 10, box.width() - 20, 26);
                              p->setFont(font);
                              style()->drawControl(IxoStyle::CE_SecondaryButton, &option, p, button);
                          }});
        }
        addRow(QStringLiteral("Secondary button"), cells);
    }

    // Check boxes and radio buttons.
    const QPair<const char*, QStyle::State> indicatorStates[] = {
        {"off", On}, {"off, hover", On | QStyle::State_MouseOver}, {"on", On | QStyle::State_On},
        {"on, hover", On | QStyle::State_On | QStyle::State_MouseOver}, {"off, disabled", QStyle::State_None},
        {"on, disabled", QStyle::State_On}};
    for (bool radio : {false, true}) {
        // One widget serves all six cells of its row, so a radio button's checked state is set to
        // match each cell just before it is drawn.
        QWidget* widget = radio ? static_cast<QWidget*>(make<CIxoRadioButton>()) : static_cast<QWidget*>(make<CIxoCheckBox>());
        QList<Cell> cells;
        for (const auto& state : indicatorStates) {
            cells.append({QLatin1String(state.first), [=](QPainter* p, const QRect& box) {
                              if (radio)
                                  static_cast<CIxoRadioButton*>(widget)->setChecked(state.second & QStyle::State_On);
                              QStyleOptionButton option;
                              option.initFrom(widget);
                              option.state = state.second;
                              // A 16 x 16 indicator. The label beside it is drawn by hand, not by
                              // the style, in dark grey when enabled and light grey when not.
                              option.rect = QRect(box.left() + 12, box.top() + 14, 16, 16);
                              style()->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox,
                                                     &option, p, widget);
                              p->setFont(font);
                              p->setPen((state.second & QStyle::State_Enabled) ? QColor(40, 40, 40) : QColor(150, 150, 150));
                              p->drawText(QRect(box.left() + 36, box.top() + 10, 120, 24), Qt::AlignVCenter,
                                          radio ? QStringLiteral("Repair") : QStringLiteral("Start the program"));
                          }});
        }
        addRow(radio ? QStringLiteral("Radio button") : QStringLiteral("Check box"), cells);
    }

    // Combo box.
    {
        auto* combo = make<CIxoComboBox>();
        combo->setFont(font);
        combo->addItem(QStringLiteral("English (United Kingdom)"));
        QList<Cell> cells;
        const QPair<const char*, QStyle::State> states[] = {{"normal", On},
                                                            {"hover", On | QStyle::State_MouseOver},
                                                            {"open", On | QStyle::State_Selected},
                                                            {"disabled", QStyle::State_None}};
        for (const auto& state : states) {
            cells.append({QLatin1String(state.first), [=](QPainter* p, const QRect& box) {
                              // Resizing before initFrom makes the option's rect 150 x 24 at (0,
                              // 0); the translate below then moves the drawing to (6, 10) in the
                              // box.
                              combo->resize(150, 24);
                              QStyleOptionComboBox option;
                              option.initFrom(combo);
                              option.state = state.second;
                              option.currentText = combo->currentText();
                              p->translate(box.left() + 6, box.top() + 10);
                              p->setFont(font);
                              // The complex control is drawn first and the label with the current
                              // text over it, both from the same option.
                              style()->drawComplexControl(QStyle::CC_ComboBox, &option, p, combo);
                              style()->drawControl(QStyle::CE_ComboBoxLabel, &option, p, combo);
                          }});
        }
        addRow(QStringLiteral("Combo box"), cells);
    }

    // Progress bar.
    {
        auto* bar = make<CIxoProgressBar>();
        QList<Cell> cells;
        // The bar lies at (6, 14) in its box, 156 x 16; its groove, 15 high,
        // from row 15 to 29. Its rounded corners stay clear whatever the fill.
        const QColor groove(236, 236, 236);
        // Four points at the groove's rounded corners, plus two just inside them with a looser
        // tolerance of 40, must stay near white for every bar that has them.
        const QList<Probe> corners = {{{6, 15}, kWhite, 12}, {{161, 15}, kWhite, 12}, {{6, 29}, kWhite, 12},
                                      {{161, 29}, kWhite, 12}, {{6, 17}, kWhite, 40}, {{161, 27}, kWhite, 40}};
        // Probe x values are offsets in the box, and the bar spans x 6 to 161. The 50 % bar's
        // accent probe at 40 lies in the filled left part and its groove probe at 130 in the empty
        // part. The right-to-left bar's fill is checked at 150, near the right end. The glow cell
        // checks only corners, and the disabled cell checks nothing.
        const struct {
            const char* caption;
            int value;
            bool glow;
            QStyle::State state;
            Qt::LayoutDirection direction;
            QList<Probe> probes;
        } bars[] = {
            {"0 %", 0, false, On, Qt::LeftToRight, corners + QList<Probe>{{{84, 22}, groove, 14}}},
            {"50 %", 50, false, On, Qt::LeftToRight,
             corners + QList<Probe>{{{40, 25}, kAccent, 50}, {{130, 22}, groove, 14}}},
            {"50 %, glow", 50, true, On, Qt::LeftToRight, corners},
            {"100 %", 100, false, On, Qt::LeftToRight, corners + QList<Probe>{{{10, 25}, kAccent, 50}, {{157, 25}, kAccent, 50}}},
            {"30 %, right to left", 30, false, On, Qt::RightToLeft,
             corners + QList<Probe>{{{150, 25}, kAccent, 50}, {{20, 22}, groove, 14}}},
            {"disabled", 50, false, QStyle::State_None, Qt::LeftToRight, {}},
        };
        for (const auto& b : bars) {
            cells.append({QLatin1String(b.caption), [=](QPainter* p, const QRect& box) {
                              // Width 156 is the box width minus 12, matching the 156 x 16 bar
                              // placed at (6, 14).
                              bar->resize(box.width() - 12, 16);
                              CProgressBarStyleOption option;
                              option.initFrom(bar);
                              option.state = b.state;
                              // direction is set after initFrom, which would otherwise copy the
                              // widget's own direction.
                              option.direction = b.direction;
                              option.minimum = 0;
                              option.maximum = 100;
                              option.progress = b.value;
                              option.busy = b.glow;
                              // A fixed busyPosition keeps the glow at the same place on every
                              // run.
                              option.busyPosition = 0.35f;
                              p->translate(box.left() + 6, box.top() + 14);
                              // A right-to-left bar lives in a right-to-left application.
                              const Qt::LayoutDirection before = QApplication::layoutDirection();
                              QApplication::setLayoutDirection(b.direction);
                              style()->drawControl(QStyle::CE_ProgressBar, &option, p, bar);
                              QApplication::setLayoutDirection(before);
                          },
                          b.probes});
        }
        addRow(QStringLiteral("Progress bar"), cells);
    }

    // Menus.
    {
        auto* menu = make<QMenu>();
        menu->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.menu.combobox"));
        menu->setFont(font);
        QList<Cell> cells;
        // Probes at (150, 22) sit near the right end and at the vertical middle of the 24-high
        // item rect that starts at (6, 10).
        const struct {
            const char* caption;
            const char* text;
            QStyle::State state;
            QStyleOptionMenuItem::MenuItemType type;

            QList<Probe> probes;
        } items[] = {
            {"item", "Deutsch", On, QStyleOptionMenuItem::Normal, {{{150, 22}, QColor(238, 238, 238), 2}}},
            {"selected", "English", On | QStyle::State_Selected, QStyleOptionMenuItem::Normal, {{{150, 22}, kAccent, 2}}},
            {"disabled", "Suomi", QStyle::State_None, QStyleOptionMenuItem::Normal, {}},
            // Reached by the keyboard: a light mark that keeps the grey text readable.
            {"disabled, keyboard", "Suomi", QStyle::State_Selected, QStyleOptionMenuItem::Normal,
             {{{150, 22}, QColor(219, 241, 246), 10}, {{6, 22}, kAccent, 10}}},
            {"sub-menu, long text", "A language name longer than the menu", On, QStyleOptionMenuItem::SubMenu, {}},
            {"separator", "", On, QStyleOptionMenuItem::Separator, {}},
        };
        for (const auto& it : items) {
            cells.append({QLatin1String(it.caption), [=](QPainter* p, const QRect& box) {
                              QStyleOptionMenuItem option;
                              option.initFrom(menu);
                              option.state = it.state;
                              option.text = QLatin1String(it.text);
                              option.menuItemType = it.type;
                              option.font = font;
                              option.rect = QRect(box.left() + 6, box.top() + 10, box.width() - 12, 24);
                              // The palette is set by hand after initFrom, so window, highlight
                              // and text colours come from these lines. The highlight comes from
                              // the style's own table through tableColor.
                              option.palette.setColor(QPalette::Window, QColor(238, 238, 238));
                              option.palette.setColor(QPalette::Highlight, style()->tableColor(StyleColor::Accent));
                              option.palette.setColor(QPalette::HighlightedText, Qt::white);
                              option.palette.setColor(QPalette::WindowText, QColor(40, 40, 40));
                              p->setPen(QColor(40, 40, 40));
                              style()->drawControl(QStyle::CE_MenuItem, &option, p, menu);
                          },
                          it.probes});
        }
        auto* menuBar = make<QMenuBar>();
        menuBar->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.menubar"));
        // Two cells from one menu bar: one plain and one with State_Sunken.
        for (bool pressed : {false, true}) {
            cells.append({pressed ? QStringLiteral("menu bar, pressed") : QStringLiteral("menu bar"),
                          [=](QPainter* p, const QRect& box) {
                              // The empty strip is drawn first, 30 high from (6, 6). The Help item
                              // goes over its left part at x 20 to 79, so the probes at x 100 and
                              // 155 see only the strip.
                              QStyleOption empty;
                              empty.initFrom(menuBar);
                              empty.rect = QRect(box.left() + 6, box.top() + 6, box.width() - 12, 30);
                              style()->drawControl(QStyle::CE_MenuBarEmptyArea, &empty, p, menuBar);
                              QStyleOptionMenuItem option;
                              option.initFrom(menuBar);
                              option.state = On | (pressed ? QStyle::State_Sunken : QStyle::State_None);
                              option.text = QStringLiteral("&Help");
                              option.rect = QRect(box.left() + 20, box.top() + 6, 60, 26);
                              p->setFont(font);
                              style()->drawControl(QStyle::CE_MenuBarItem, &option, p, menuBar);
                          },
                          // The strip's right end is filled like its middle.
                          {{{155, 33}, QColor(248, 248, 248), 3}, {{100, 33}, QColor(248, 248, 248), 3}}});
        }
        addRow(QStringLiteral("Menu and menu bar"), cells);
    }

    // Tool tips, frames and scroll bars.
    {
        auto* tip = make<CIxoToolTipLabel>(QStringLiteral("Tip"), nullptr);
        // Plain widgets that carry only a role property; each is passed to the style with the
        // primitive or control drawn for it below.
        auto* arrowed = make<QWidget>();
        arrowed->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.tooltip.textfield"));
        auto* dialogTitle = make<QWidget>();
        dialogTitle->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.window.dialog.titleBar.grey"));
        auto* dialogContent = make<QWidget>();
        dialogContent->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.window.dialog.contentFrame"));
        auto* dialogBottom = make<QWidget>();
        dialogBottom->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.window.dialog.bottomFrame"));
        QList<Cell> cells;
        cells.append({QStringLiteral("tool tip"), [=](QPainter* p, const QRect& box) {
                          QStyleOption option;
                          option.initFrom(tip);
                          option.rect = QRect(box.left() + 10, box.top() + 4, box.width() - 20, 36);
                          style()->drawPrimitive(QStyle::PE_PanelTipLabel, &option, p, tip);
                          p->setFont(font);
                          p->setPen(QColor(40, 40, 40));
                          // The tip's text is drawn by hand, centred in the panel's rect with 6
                          // pixels taken off the bottom.
                          p->drawText(option.rect.adjusted(0, 0, 0, -6), Qt::AlignCenter, QStringLiteral("Needs 120 MB"));
                      }});
        cells.append({QStringLiteral("arrowed tool tip"), [=](QPainter* p, const QRect& box) {
                          // This option gets no initFrom, so only rect, orientation and alignment
                          // are filled in.
                          CIxoStyleOptionArrowToolTip option;
                          option.rect = QRect(box.left() + 10, box.top() + 2, box.width() - 20, 40);
                          option.orientation = Qt::Vertical;
                          option.alignment = Qt::AlignTop | Qt::AlignLeft;
                          style()->drawPrimitive(IxoStyle::PE_ToolTipBackground, &option, p, arrowed);
                      }});
        // Three stacked parts: a title bar from y 0 to 15, the content frame from 16 to 27 and the
        // bottom frame from 28 to 43. x 10 and 157 are the left and right columns of both frames,
        // so the probes at y 36 test the bottom frame's edges and those at y 22 the content frame.
        cells.append({QStringLiteral("dialog frame"), [=](QPainter* p, const QRect& box) {
                          QStyleOptionTitleBar title;
                          title.initFrom(dialogTitle);
                          title.rect = QRect(box.left() + 11, box.top(), box.width() - 22, 16);
                          style()->drawComplexControl(QStyle::CC_TitleBar, &title, p, dialogTitle);
                          QStyleOption frame;
                          frame.initFrom(dialogContent);
                          frame.rect = QRect(box.left() + 10, box.top() + 16, box.width() - 20, 12);
                          style()->drawPrimitive(QStyle::PE_Frame, &frame, p, dialogContent);
                          // The same option is reused: initFrom resets it from the bottom widget
                          // before the new rect is set.
                          frame.initFrom(dialogBottom);
                          frame.rect = QRect(box.left() + 10, box.top() + 28, box.width() - 20, 16);
                          style()->drawPrimitive(QStyle::PE_Frame, &frame, p, dialogBottom);
                      },
                      // The button row carries the frame's edge; the body, whose
                      // frame stands inside the dialog, stays white.
                      {{{10, 36}, kEdge, 30}, {{157, 36}, kEdge, 30}, {{10, 22}, kWhite, 2}, {{84, 22}, kWhite, 2}}});
        for (bool enabled : {true, false}) {
            // A fresh scroll bar per cell; resize then initFrom gives the option a 156 x 15 rect
            // at (0, 0).
            auto* bar = make<QScrollBar>(Qt::Horizontal);
            cells.append({enabled ? QStringLiteral("scroll bar") : QStringLiteral("scroll bar, disabled"),
                          [=](QPainter* p, const QRect& box) {
                              bar->resize(box.width() - 12, 15);
                              QStyleOptionSlider option;
                              option.initFrom(bar);
                              // The disabled cell keeps only State_Horizontal, without
                              // State_Enabled.
                              option.state = enabled ? On | QStyle::State_Horizontal : QStyle::State_Horizontal;
                              option.orientation = Qt::Horizontal;
                              option.maximum = 100;
                              option.pageStep = 40;
                              option.sliderPosition = option.sliderValue = 30;
                              // SC_All asks the style for every sub-control, with the handle at 30
                              // of a 0 to 100 range.
                              option.subControls = QStyle::SC_All;
                              p->translate(box.left() + 6, box.top() + 14);
                              style()->drawComplexControl(QStyle::CC_ScrollBar, &option, p, bar);
                          }});
        }
        auto* slider = make<QSlider>(Qt::Horizontal);
        cells.append({QStringLiteral("slider"), [=](QPainter* p, const QRect& box) {
                          slider->resize(box.width() - 12, 24);
                          QStyleOptionSlider option;
                          option.initFrom(slider);
                          option.state = On | QStyle::State_Horizontal;
                          option.orientation = Qt::Horizontal;
                          option.maximum = 100;
                          option.sliderPosition = option.sliderValue = 60;
                          option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
                          p->translate(box.left() + 6, box.top() + 10);
                          style()->drawComplexControl(QStyle::CC_Slider, &option, p, slider);
                      }});
        addRow(QStringLiteral("Tool tips, frames, scroll bar, slider"), cells);
    }

    // Pop-ups, the filter field and the main window's tool bar: the
    // library's own panels, white with the frame's edge.
    {
        auto* toast = make<QWidget>();
        toast->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.popup.toast"));
        auto* popup = make<QWidget>();
        popup->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.popup"));
        auto* action = make<QWidget>();
        action->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.tooltip.action"));
        auto* restore = make<QWidget>();
        restore->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.tooltip.restore"));
        auto* filter = make<QLineEdit>();
        // The filter field is marked by a plain dynamic property, not by the role property the
        // other widgets use.
        filter->setProperty("filterLook", true);
        auto* toolBar = make<QWidget>();
        toolBar->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.window.main.toolBar"));
        // Colour that the action tool tip's probes expect.
        const QColor dark(60, 60, 60);
        QList<Cell> cells;
        cells.append({QStringLiteral("toast"),
                      [=](QPainter* p, const QRect& box) {
                          QStyleOption option;
                          option.initFrom(toast);
                          // Inset by 4 in a 168 x 110 box, the toast spans x 4 to 163 and y 4 to
                          // 105. So (5, 50) is one pixel inside its left edge and (84, 50) its
                          // middle.
                          option.rect = box.adjusted(4, 4, -4, -4);
                          style()->drawPrimitive(IxoStyle::PE_Toast, &option, p, toast);
                      },
                      {{{84, 50}, kWhite, 4}, {{5, 50}, kEdge, 30}, {{84, 7}, kAccent, 20}}});
        cells.append({QStringLiteral("pop-up"),
                      [=](QPainter* p, const QRect& box) {
                          CIxoStyleOptionPopup option;
                          option.initFrom(popup);
                          option.rect = box.adjusted(4, 4, -4, -4);
                          style()->drawPrimitive(IxoStyle::PE_PopupWidget, &option, p, popup);
                      },
                      {{{84, 50}, kWhite, 4}, {{12, 50}, kEdge, 30}}});
        cells.append({QStringLiteral("action tool tip"),
                      [=](QPainter* p, const QRect& box) {
                          QStyleOption option;
                          option.initFrom(action);
                          // The height comes from the style's own metric. The rect starts at (0,
                          // 0), and the translate places it at (9, 30) in the box.
                          option.rect = QRect(0, 0, 150, style()->pixelMetric(IxoStyle::PM_ActionToolTipHeight, nullptr, action));
                          p->translate(box.left() + 9, box.top() + 30);
                          style()->drawPrimitive(QStyle::PE_Widget, &option, p, action);
                      },
                      {{{30, 44}, dark, 24}, {{140, 44}, dark, 24}, {{84, 62}, dark, 24}}});
        cells.append({QStringLiteral("restore tool tip"),
                      [=](QPainter* p, const QRect& box) {
                          QStyleOption option;
                          option.initFrom(restore);
                          // The panel is as tall as the restore-arrow image the style returns.
                          option.rect = QRect(box.left() + 4, box.top() + 26,
                                              box.width() - 8, style()->windowsImage(WindowsImage::RestoreArrow).height());
                          style()->drawPrimitive(IxoStyle::PE_ToolTipBackground, &option, p, restore);
                      },
                      {{{100, 45}, kWhite, 4}, {{100, 29}, kEdge, 30}}});
        for (bool focus : {false, true}) {
            cells.append({focus ? QStringLiteral("filter field, focus") : QStringLiteral("filter field"),
                          [=](QPainter* p, const QRect& box) {
                              // Resize then initFrom gives a 156 x 24 rect; translated to (6, 40)
                              // it covers y 40 to 63. The edge probe looks at the top row, or one
                              // row lower with focus, and (84, 52) at the middle.
                              filter->resize(box.width() - 12, 24);
                              QStyleOptionFrame option;
                              option.initFrom(filter);
                              option.lineWidth = 1;
                              option.state = On | (focus ? QStyle::State_HasFocus : QStyle::State_None);
                              p->translate(box.left() + 6, box.top() + 40);
                              style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, p, filter);
                          },
                          {{{84, 52}, kWhite, 4}, {{84, focus ? 41 : 40}, focus ? kAccent : kEdge, 30}}});
        }
        cells.append({QStringLiteral("main tool bar"),
                      [=](QPainter* p, const QRect& box) {
                          QStyleOption option;
                          option.initFrom(toolBar);
                          // A 160 x 40 rect from y 30 ends at row 69, where the edge probe looks;
                          // (84, 34) is just inside the top.
                          option.rect = QRect(box.left() + 4, box.top() + 30, box.width() - 8, 40);
                          style()->drawPrimitive(QStyle::PE_Frame, &option, p, toolBar);
                      },
                      {{{84, 34}, kWhite, 6}, {{84, 69}, kEdge, 30}}});
        // The row is 130 high because these probes reach y 69, past the 44 rows of a default box.
        addRow(QStringLiteral("Pop-ups, filter field, tool bar"), cells, 130);
    }

    // compose runs every cell's drawing function now. Both lists start empty and gain entries only
    // on failure.
    QStringList blank;
    QStringList wrong;
    const QImage sheet = compose(&blank, &wrong);
    EXPECT_TRUE(blank.isEmpty()) << blank.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral("\n")).toStdString();
    // Saved even when the checks above fail, since EXPECT does not stop the test.
    savePicture(sheet, QStringLiteral("sheet"));
}

// The library's widgets laid out as a wizard page and painted by themselves.
TEST_F(ContactSheetTest, APageOfWidgetsPaintsThroughTheStyle)
{
    QWidget* page = make<QWidget>();
    // The page keeps a white window colour and fills its own background, so unpainted areas of the
    // grab are white.
    page->resize(553, 382);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);
    page->setAutoFillBackground(true);
    // Each library widget has the test's style set on it directly before it goes into the layout.
    const auto styled = [&](QWidget* widget) {
        widget->setStyle(style());
        return widget;
    };
    // The layout takes the page as parent, and widgets added to it, or to its nested layouts,
    // become children of the page.
    auto* layout = new QVBoxLayout(page);
    auto* browser = new QTextBrowser;
    browser->setHtml(QStringLiteral("<p>Please read the following terms before installing the product.</p>").repeated(6));
    layout->addWidget(styled(browser));
    auto* combo = new CIxoComboBox;
    combo->addItem(QStringLiteral("English (United Kingdom)"));
    layout->addWidget(styled(combo));
    auto* checks = new QHBoxLayout;
    auto* start = new CIxoCheckBox;
    start->setText(QStringLiteral("Start the program"));
    start->setCheckState(Qt::Checked);
    auto* repair = new CIxoRadioButton;
    repair->setText(QStringLiteral("Repair"));
    repair->setChecked(true);
    checks->addWidget(styled(start));
    checks->addWidget(styled(repair));
    layout->addLayout(checks);
    auto* progress = new CIxoProgressBar;
    progress->setRange(0, 100);
    progress->setValue(40);
    layout->addWidget(styled(progress));
    auto* buttons = new QHBoxLayout;
    auto* details = new CIxoSecondaryButton;
    details->setButtonType(CIxoSecondaryButton::TextLink);
    details->setText(QStringLiteral("Privacy details"));
    buttons->addWidget(styled(details));
    buttons->addStretch();
    auto* cancel = new CIxoGradientButton(nullptr, CIxoGradientButton::Negative);
    cancel->setText(QStringLiteral("Cancel"));
    auto* next = new CIxoGradientButton(nullptr, CIxoGradientButton::Positive);
    next->setText(QStringLiteral("Next"));
    buttons->addWidget(styled(cancel));
    buttons->addWidget(styled(next));
    layout->addLayout(buttons);
    // Polishing and activating the layout give every widget its geometry before the grab, so
    // next->geometry() is the laid-out rect.
    page->ensurePolished();
    layout->activate();
    const QImage picture = page->grab().toImage();
    // The default button's gradient shows where the button lies.
    const QRect nextRect = next->geometry();
    // next's geometry is relative to the page, which is also the grabbed image's frame. Its centre
    // pixel must therefore differ from the white background.
    EXPECT_NE(QColor(picture.pixel(nextRect.center())), QColor(Qt::white));
    savePicture(picture, QStringLiteral("page"));
}

} // namespace
