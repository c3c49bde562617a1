/*
 * Each address is a fixed literal returned anew on every call, so changing one means editing it
 * here alone.
 */
#include "Application/UI/WebAddresses.h"

namespace WebAddresses {

QString downloadPage()
{
    return QStringLiteral("https://www.brelt.com/download");
}

QString certificateHelp()
{
    return QStringLiteral("https://www.brelt.com/support/certificates");
}

QString privacyPolicy()
{
    return QStringLiteral("https://www.brelt.com/privacy");
}

} // namespace WebAddresses
