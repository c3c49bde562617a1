/*
 * Assembles the privacy-details text as HTML from translated paragraphs under one translation
 * context, with a link to the policy address in the third paragraph. Each paragraph's English text
 * is its lookup key in the translation files, so changing a word here loses its translation until
 * those files are updated.
 */
#include "Application/UI/PrivacyDetailsText.h"

#include "Application/UI/WebAddresses.h"

#include <QCoreApplication>

namespace PrivacyDetailsText {

namespace {
const char* const kContext = "Label text";
} // namespace

// The link target comes from WebAddresses; html takes the address as a parameter, so a caller may
// pass a different one.
QString policyAddress()
{
    return WebAddresses::privacyPolicy();
}

QString html(const QString& address)
{
    const QString title = QCoreApplication::translate(kContext, "Improvement initiative",
                                                      "Title of the CDC Details dialog.");
    const QString first = QCoreApplication::translate(
        kContext,
        "By taking part in Brelt's improvement initiative you're helping us to make our products and services "
        "better for everyone. With your agreement Brelt Dorod will automatically collect diagnostic information "
        "about your computer and connected Brelt devices.",
        "First paragraph in the details dialog");
    const QString second = QCoreApplication::translate(
        kContext,
        "This information is for statistical purposes and does not contain your contact details. It includes, for "
        "example, details about your operating system, Brelt device models and serial numbers, hardware and "
        "software versions, error statistics and connection types. We may also collect information about your "
        "use of certain Brelt Dorod features.",
        "Second paragraph in the details dialog.");
    // The comment names the address, as the translation files know it.
    const QByteArray thirdComment =
        QByteArray("Third paragraph in the details dialog. %1 is replaced by a hyperlink (")
        + policyAddress().toUtf8() + QByteArray(").");
    const QString third = QCoreApplication::translate(
        kContext,
        "The data will be transferred to Brelt in an encrypted format and used to improve Brelt products and "
        "services in accordance with the %1",
        thirdComment.constData());
    const QString fourth = QCoreApplication::translate(
        kContext,
        "If at any time you change your mind about participating you can opt out via the Tools menu. From there, "
        "go to Options > General > Privacy.",
        "Fourth paragraph in the details dialog.");
    const QString linkText = QCoreApplication::translate(
        kContext, "Brelt Privacy Policy",
        "Privacy policy link in the details dialog. Will be surrounded by HTML tags and embedded to the third "
        "paragraph.");

    // Only the address is HTML-escaped, since it goes inside the href attribute; the anchor built
    // here then replaces %1 in the third paragraph.
    const QString anchor = QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), linkText);
    // The result is one string: an h3 title followed by four paragraphs, each started by its own
    // <p> tag.
    return QStringLiteral("<h3>") + title + QStringLiteral("</h3>") + QStringLiteral("<p>") + first
           + QStringLiteral("<p>") + second + QStringLiteral("<p>") + third.arg(anchor) + QStringLiteral("<p>")
           + fourth;
}

} // namespace PrivacyDetailsText
