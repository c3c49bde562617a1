// Every text the installer shows has a finished translation in each of the
// sample's translation files, with its placeholders and markup kept.
//
// The texts come from two places: lupdate's harvest of the installer's own
// sources (made by the build) and the lookups the shared widgets really make
// (message box, wizard buttons, window caption, privacy details), caught by a
// translator that only records.

#include "Application/UI/PrivacyDetailsText.h"
#include "CommonWidgets/Application/CommonLocalizedStrings.h"
#include "CommonWidgets/Application/IxoMessageBox.h"
#include "CommonWidgets/Application/IxoWizardButtons.h"
#include "UI-WidgetLibrary/Application/IxoCaptionCommands.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// Identifies one translatable text the way Qt does: the same source in another context, or with
// another disambiguation comment, is a different text.
struct textKey_t {
    QString context;
    QString source;
    QString comment;
    bool operator==(const textKey_t& other) const
    {
        return context == other.context && source == other.source && comment == other.comment;
    }
};

// Hash for QSet and QHash lookups. Each field gets its own seed, so equal strings in two fields do
// not cancel each other out in the XOR.
uint qHash(const textKey_t& key, uint seed = 0)
{
    return ::qHash(key.context, seed) ^ ::qHash(key.source, seed + 1) ^ ::qHash(key.comment, seed + 2);
}

// Holds one translation element as read from a .ts file.
struct translation_t {
    QString text;
    QStringList forms;  // a text with a count: one text per plural form
    // True only when the translation has no type attribute (such as unfinished or obsolete) and
    // its text is non-empty. For a plural text, there must be at least one form and no empty form.
    bool finished = false;
};

QString describe(const textKey_t& key)
{
    return key.context + QStringLiteral(" / \"") + key.source + QStringLiteral("\" / ") + key.comment;
}

// The messages of a .ts file by key; false when the file cannot be read.
bool readTs(const QString& path, QHash<textKey_t, translation_t>* messages)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString context;
    textKey_t key;
    translation_t translation;
    bool numerus = false;
    // Walks over start elements only. The latest name element is the context of each following
    // message. Each message resets the key and the translation before its source, comment and
    // translation elements fill them in.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            key = textKey_t{context, QString(), QString()};
            translation = translation_t();
            // Plural texts carry numerus="yes" and keep their forms in numerusform children
            // instead of direct text.
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            key.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            key.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            if (numerus) {
                // readNextStartElement stops at the end of this translation element, so the loop
                // reads only its children. Unknown children are skipped so their text is not taken
                // for a form.
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform"))
                        translation.forms.append(xml.readElementText());
                    else
                        xml.skipCurrentElement();
                }
                // For example, the forms "1 Datei" and "" give an unfinished translation because
                // one form is empty.
                translation.finished = type.isEmpty() && !translation.forms.isEmpty() &&
                                       !translation.forms.contains(QString());
            } else {
                translation.text = xml.readElementText();
                translation.finished = type.isEmpty() && !translation.text.isEmpty();
            }
            // The entry is stored when its translation is read, so source and comment must come
            // before it inside the message. A later message with the same key replaces an earlier
            // one.
            messages->insert(key, translation);
        }
    }
    // Also returns false for malformed XML. Any messages read before the error stay in the hash.
    return !xml.hasError();
}

// Records which texts are looked up. It stores every request and returns an empty string, so the
// callers get no translation and use their source texts.
class CRecordingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* comment, int) const override
    {
        // Qt asks for its own layout direction; the installer sets it itself.
        if (qstrcmp(context, "QGuiApplication") == 0)
            return QString();
        m_lookups.insert(textKey_t{QString::fromUtf8(context), QString::fromUtf8(source),
                                   comment ? QString::fromUtf8(comment) : QString()});
        return QString();
    }
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const. A set, so a text looked up many times is counted once.
    mutable QSet<textKey_t> m_lookups;
};

// What the shared widgets look up when the installer shows them.
QSet<textKey_t> sharedLookups()
{
    // The recorder lives on the stack and is removed before the function returns, so no later
    // lookup reaches a destroyed object.
    CRecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    {
        CIxoMessageBox box(CIxoMessageBox::Information, QStringLiteral("header"), QStringLiteral("text"),
                           CIxoMessageBox::Ok | CIxoMessageBox::Cancel);
        CIxoWizardButtons buttons;
        // Walks every button id from Cancel to Help, counting on the enum values being
        // consecutive. Asking for each button makes its text get looked up.
        for (int which = CIxoWizardButtons::Cancel; which <= CIxoWizardButtons::Help; ++which)
            buttons.button(static_cast<CIxoWizardButtons::WizardButton>(which));
        PrivacyDetailsText::html(PrivacyDetailsText::policyAddress());
        // The window's caption buttons and system menu.
        for (int command = 1; command <= 6; ++command)
            ixoCaptionCommandText(command);
        // The operator build's title.
        CommonStrings::getString(static_cast<CommonStrings::ECommonLocalizedString>(453));
    }
    // The widgets are built and destroyed in the block above while the recorder is still
    // installed, so lookups made in their constructors and destructors are caught too.
    QCoreApplication::removeTranslator(&recorder);
    return recorder.m_lookups;
}

// Combines the keys lupdate harvested from the installer sources with the shared widgets' lookups.
// Only the harvest file's keys are used, not its translations. If the harvest cannot be read, a
// failure is added and the shared lookups alone are returned.
QSet<textKey_t> installerTexts()
{
    QHash<textKey_t, translation_t> harvested;
    EXPECT_TRUE(readTs(QStringLiteral(BRELT_INSTALLER_TEXTS_TS), &harvested)) << BRELT_INSTALLER_TEXTS_TS;
    QSet<textKey_t> texts = sharedLookups();
    for (auto it = harvested.constBegin(); it != harvested.constEnd(); ++it)
        texts.insert(it.key());
    return texts;
}

// Placeholders (%1, [2]) and markup (<br>, <a href="%2">, </a>), sorted.
QStringList markersOf(const QString& text)
{
    // Matches %n placeholders, [n] placeholders and any tag with its attributes. Sorting lets a
    // translation reorder markers, as in "[3] wird von [2] benötigt", while a lost, added or
    // repeated marker still changes the list.
    static const QRegularExpression marker(QStringLiteral("%\\d+|\\[\\d+\\]|<[^>]*>"));
    QStringList markers;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        markers.append(it.next().captured(0));
    markers.sort();
    return markers;
}

} // namespace

TEST(InstallerTranslations, EveryTextHasAFinishedTranslationInEachLanguage)
{
    const QSet<textKey_t> texts = installerTexts();
    // Far more than the few texts of a broken harvest.
    ASSERT_GT(texts.size(), 200);
    EXPECT_TRUE(texts.contains(textKey_t{QStringLiteral("Button text"), QStringLiteral("Retry"),
                                         QStringLiteral("Text for a push button or tooltip.")}))
        << "the message box's buttons are among the texts";
    EXPECT_TRUE(texts.contains(textKey_t{QStringLiteral("CInstallerWizard"), QStringLiteral("I accept"), QString()}));
    EXPECT_TRUE(texts.contains(textKey_t{QStringLiteral("Dialog caption"), QStringLiteral("Minimise"),
                                         QStringLiteral("Tooltip/menu item for the minimize button in the caption")}));

    // Each code names one sample file: installer_2_5_<code>.ts in the sample translations
    // directory.
    const char* const codes[] = {"ger", "fre", "ita", "spa", "heb", "ara", "eng-us"};
    const QStringList names = {QStringLiteral("Brelt Dorod"), QStringLiteral("Brelt Installer")};
    for (const char* code : codes) {
        const QString path =
            QStringLiteral(BRELT_SAMPLE_TRANSLATIONS_DIR "installer_2_5_") + QLatin1String(code) + QStringLiteral(".ts");
        QHash<textKey_t, translation_t> messages;
        ASSERT_TRUE(readTs(path, &messages)) << path.toStdString();
        // Every key must be present with a finished translation. A missing key is reported and its
        // other checks are skipped.
        for (const textKey_t& key : texts) {
            const auto found = messages.constFind(key);
            if (found == messages.constEnd()) {
                ADD_FAILURE() << code << ": missing " << describe(key).toStdString();
                continue;
            }
            EXPECT_TRUE(found->finished) << code << ": unfinished " << describe(key).toStdString();
            // A plain text is checked as a one-element list, so single and plural texts share the
            // loop below. This inner list hides the outer set of keys only inside this block.
            const QStringList texts = found->forms.isEmpty() ? QStringList{found->text} : found->forms;
            for (const QString& text : texts) {
                // Every form must keep the source's markers exactly, repeats included.
                EXPECT_EQ(markersOf(text), markersOf(key.source))
                    << code << ": " << describe(key).toStdString() << " -> " << text.toStdString();
                // Each listed name must appear as many times as in the source, so it is neither
                // translated nor dropped.
                for (const QString& name : names) {
                    EXPECT_EQ(text.count(name), key.source.count(name))
                        << code << ": the name " << name.toStdString() << " in " << text.toStdString();
                }
            }
        }
    }
}

// Pins down markersOf itself. Reordering passes, while dropping a placeholder or a link, losing
// one of two br tags, or renumbering [3] to [4] is caught.
TEST(InstallerTranslations, TheMarkerCheckSeesWhatATranslatorCouldLose)
{
    struct Case {
        const char* source;
        const char* translation;
        bool same;
    };
    const Case cases[] = {
        {"Install %1", "%1 installieren", true},
        {"Install %1", "installieren", false},
        {"from <a href=\"%2\">%2</a>.", "von <a href=\"%2\">%2</a>.", true},
        {"from <a href=\"%2\">%2</a>.", "von %2.", false},
        {"now. <br><br>Connecting", "jetzt. <br>Verbinden", false},
        {"[2] requires [3]", "[3] wird von [2] benötigt", true},
        {"[2] requires [3]", "[2] benötigt [4]", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(markersOf(QString::fromUtf8(c.translation)) == markersOf(QString::fromUtf8(c.source)), c.same)
            << c.source << " -> " << c.translation;
    }
}
