/*
 * Tests CIxoWindowPrivate::winEvent against a faked window system. Each table row sets the OS
 * version, the window manager's presence, its composition answer and query result, the stored
 * composition flag and one native message. It then checks whether the message is reported handled,
 * the return value, the flag afterwards, whether the probe window is resized or loses its mask,
 * and whether the fake's journal records the frame extended over the whole client area.
 * CIxoDwmFunctions is one process-wide instance, so it is forgotten before and after each test and
 * resolved only after the fake is set up. A further test checks that its library is loaded once,
 * from the system folder.
 */
#include "UI-WidgetLibrary/Application/IxoDwmFunctions.h"
#include "UI-WidgetLibrary/Application/IxoNativeWindow.h"
#include "UI-WidgetLibrary/Application/IxoWindowPrivate.h"

#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace WinWindows;

namespace {

// One table row: the window system the fake reports, the stored flag and the message, then the
// expected outcomes.
struct Case {
    const char* name;
    int version;
    bool dwmPresent;
    bool compositionNow; // what the window manager answers
    HRESULT queryResult;
    bool flagBefore;
    UINT message;
    // Expected.
    bool handled;
    bool answer;
    bool flagAfter;
    bool sizeAdjusted;
    bool maskCleared;
    bool frameExtended;
    // Defaults to opaque; only the glass row sets it.
    bool translucent = false; // glass shows through the window
};

// A window whose preferred size differs from its size, with a mask.
class CProbeWindow : public QWidget {
public:
    // The fixed 120x40 label with zero margins makes the preferred size differ from 300x200, so
    // any resize to it shows as a size change. The 100x100 mask shows whether it was cleared.
    CProbeWindow()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(QStringLiteral("content"), this);
        label->setFixedSize(120, 40);
        layout->addWidget(label);
        resize(300, 200);
        setMask(QRegion(0, 0, 100, 100));
    }
};

class IxoWindowPrivateTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        // Forgets resolved functions and recorded library loads, so each row resolves against its
        // own fake.
        CIxoDwmFunctions::instance().forget();
        WindowSystemTestControl::clearLibraryLoads();
    }
    void TearDown() override { CIxoDwmFunctions::instance().forget(); }

    WindowSystemTestControl::ScopedFake m_system;
};

} // namespace

TEST_P(IxoWindowPrivateTest, AnswersNativeMessagesByVersionAndComposition)
{
    const Case& c = GetParam();
    CFakeWindowSystem& fake = m_system.fake;
    fake.version = c.version;
    fake.desktopWindowManager = c.dwmPresent;
    fake.composition = c.compositionNow;
    fake.compositionQueryResult = c.queryResult;
    // Resolved after the fake is set, so the row's window manager presence decides what is found.
    CIxoDwmFunctions::instance().resolve();

    CProbeWindow window;
    window.setAttribute(Qt::WA_TranslucentBackground, c.translucent);
    CIxoWindowPrivate d(&window);
    d.setCompositionEnabled(c.flagBefore);
    // Cleared after construction and setting the flag, so the journal holds only what winEvent
    // does.
    fake.journal.clear();

    MSG message{ixoNativeWindow(&window), c.message, 0, 0};
    long result = 0;
    bool handled = false;
    // Worked rows: WM_NCCALCSIZE is handled on every version, and its answer follows the stored
    // flag, not the window manager ("CalcSizeDialog" answers false with composition on).
    // Composition turning off clears the flag and resizes the window but keeps the mask. Turning
    // on sets the flag and extends the frame only for a translucent window. A failed query keeps
    // the flag true. On XP nothing changes.
    const bool answer = d.winEvent(&window, &message, &result, &handled);

    EXPECT_EQ(handled, c.handled);
    EXPECT_EQ(answer, c.answer);
    // The result stays 0 in every row.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(d.isCompositionEnabled(), c.flagAfter);
    EXPECT_EQ(window.size() != QSize(300, 200), c.sizeAdjusted) << window.width() << "x" << window.height();
    EXPECT_EQ(window.mask().isEmpty(), c.maskCleared);
    EXPECT_EQ(fake.journal.contains(QStringLiteral("DwmExtendFrameIntoClientArea -1 0 0 0")), c.frameExtended)
        << fake.journal.join(QLatin1Char('|')).toStdString();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Messages, IxoWindowPrivateTest, ::testing::Values(
    //     name                        version      dwm    now    query   before message                   handled answer after  adjust clear  extend
    Case{"CalcSizeComposition7",       WV_WINDOWS7, true,  true,  S_OK,   true,  WM_NCCALCSIZE,            true,  true,  true,  false, false, false},
    Case{"CalcSizeNoComposition7",     WV_WINDOWS7, true,  false, S_OK,   false, WM_NCCALCSIZE,            true,  false, false, false, false, false},
    Case{"CalcSizeCompositionVista",   WV_VISTA,    true,  true,  S_OK,   true,  WM_NCCALCSIZE,            true,  true,  true,  false, false, false},
    Case{"CalcSizeComposition8",       WV_WINDOWS8, true,  true,  S_OK,   true,  WM_NCCALCSIZE,            true,  true,  true,  false, false, false},
    Case{"CalcSizeXp",                 WV_XP,       false, false, S_OK,   false, WM_NCCALCSIZE,            true,  false, false, false, false, false},
    Case{"CalcSizeDialog",             WV_WINDOWS7, true,  true,  S_OK,   false, WM_NCCALCSIZE,            true,  false, false, false, false, false},
    Case{"CompositionTurnsOff7",       WV_WINDOWS7, true,  false, S_OK,   true,  WM_DWMCOMPOSITIONCHANGED, false, false, false, true,  false, false},
    // An opaque window shows no glass: it keeps its shape.
    Case{"CompositionTurnsOn7",        WV_WINDOWS7, true,  true,  S_OK,   false, WM_DWMCOMPOSITIONCHANGED, false, false, true,  false, false, true},
    Case{"CompositionTurnsOnVista",    WV_VISTA,    true,  true,  S_OK,   false, WM_DWMCOMPOSITIONCHANGED, false, false, true,  false, false, true},
    Case{"CompositionTurnsOnGlass7",   WV_WINDOWS7, true,  true,  S_OK,   false, WM_DWMCOMPOSITIONCHANGED, false, false, true,  false, true,  true,  true},
    Case{"CompositionTurnsOff8",       WV_WINDOWS8, true,  false, S_OK,   true,  WM_DWMCOMPOSITIONCHANGED, false, false, false, true,  false, false},
    Case{"CompositionQueryFails",      WV_WINDOWS7, true,  false, E_FAIL, true,  WM_DWMCOMPOSITIONCHANGED, false, false, true,  false, false, false},
    Case{"CompositionChangeOnXp",      WV_XP,       false, true,  S_OK,   false, WM_DWMCOMPOSITIONCHANGED, false, false, false, false, false, false},
    Case{"OtherMessage",               WV_WINDOWS7, true,  true,  S_OK,   true,  WM_MOVE,                  false, false, true,  false, false, false}
), [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
// clang-format on

TEST(IxoDwmFunctions, TheLibraryComesFromTheSystemFolderOnly)
{
    // A plain test, not the fixture, so it fakes the window system itself.
    WindowSystemTestControl::ScopedFake system;
    CIxoDwmFunctions::instance().forget();
    WindowSystemTestControl::clearLibraryLoads();

    CIxoDwmFunctions::instance().resolve();
    EXPECT_NE(CIxoDwmFunctions::instance().isCompositionEnabled, nullptr);
    EXPECT_NE(CIxoDwmFunctions::instance().extendFrameIntoClientArea, nullptr);
    // Exactly one load, marked as coming from the system folder.
    EXPECT_EQ(WindowSystemTestControl::libraryLoads(),
              QStringList({QStringLiteral("dwmapi.dll from the system folder")}));
    // Resolved once per process.
    CIxoDwmFunctions::instance().resolve();
    EXPECT_EQ(WindowSystemTestControl::libraryLoads().size(), 1);

    // A bare name without the system-folder flag is refused.
    EXPECT_EQ(LoadLibraryEx(QStringLiteral("dwmapi"), nullptr, 0), nullptr);
    // Forgets the resolved functions so later tests start unresolved.
    CIxoDwmFunctions::instance().forget();
}
