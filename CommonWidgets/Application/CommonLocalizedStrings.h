#pragma once
// The translatable texts that the maker's applications share. The rows live
// in CommonLocalizedStrings.tsv; the build turns them into a table.

#include "CommonWidgets/Application/CommonWidgetsGlobal.h"

#include <QString>
#include <QStringList>

namespace CommonStrings {

// Ids 0 to 599; only the rows this program uses carry names, the others are
// addressed by number (static_cast<ECommonLocalizedString>(n)).
enum ECommonLocalizedString {
    EmptyString = 0,
    NeedMoreHelpLink = 27,
    OkButton = 35,
    CancelButton = 36,
    YesButton = 38,
    YesToAllButton = 39,
    NoButton = 40,
    NoToAllButton = 41,
    OpenButton = 42,
    SaveButton = 43,
    SaveAllButton = 44,
    CloseButton = 45,
    DiscardButton = 46,
    ApplyButton = 47,
    ResetButton = 48,
    RestoreDefaultsButton = 49,
    HelpButton = 50,
    AbortButton = 51,
    RetryButton = 52,
    IgnoreButton = 53,
    RestartButton = 54,
    LaterButton = 55,
    ListSeparator = 83,
    ListLastItemPattern = 84,
    OperatorBuildTitlePostfix = 453,
    LastCommonString = 599,
};

// The text of the id in the current language, looked up anew on every call.
// Ids 178-187 are names of other vendors' programs and are never translated.
COMMONWIDGETS_EXPORT QString getString(ECommonLocalizedString id);

// "a, b and c" from the list a, b, c; the separator and the pattern are
// looked up once, on the first call that needs them. An empty list gives an
// empty text.
COMMONWIDGETS_EXPORT QString getListString(const QStringList& items);

} // namespace CommonStrings
