/*
 * Builds the update-file answers that a hostile server sends, each paired with the trace text
 * expected for it. The first two cannot be parsed at all. The third parses but names a file with
 * parent-folder parts, which must be refused.
 */
#include "tests/support/HostileUpdateAnswers.h"

#include <QRandomGenerator>

namespace HostileUpdateAnswers {

namespace {

// The same bytes every run.
QByteArray randomBytes(int count)
{
    QRandomGenerator generator(61);
    QByteArray bytes(count, '\0');
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// Each entity ten of the one before: a billion "lol" if expanded.
QByteArray entityExpansion()
{
    // The Name element uses &lol9;, the top of the chain, so a parser that expands entities fully
    // has to build all of it.
    QByteArray text("<?xml version=\"1.0\"?>\n<!DOCTYPE TRUXWebUpdate [\n<!ENTITY lol0 \"lol\">\n");
    for (int i = 1; i < 10; ++i) {
        QByteArray line = "<!ENTITY lol" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j)
            line += "&lol" + QByteArray::number(i - 1) + ";";
        text += line + "\">\n";
    }
    return text + "]>\n<TRUXWebUpdate><Release><Version>99.0</Version><Name>&lol9;</Name><CustomData>"
                  "ixo_vezur_update</CustomData><Languages><Default><FileName>Setup.exe</FileName></Default>"
                  "</Languages></Release></TRUXWebUpdate>\n";
}

} // namespace

QList<answer_t> answers()
{
    // The third answer's file name climbs two folders up, and its expected trace quotes that name
    // exactly.
    return {
        {"random-bytes", randomBytes(20000), "Failed to parse file "},
        {"entity-expansion", entityExpansion(), "Failed to parse file "},
        {"release-file-name-refused",
         "<TRUXWebUpdate><Release><Version>99.0</Version><Size>2048</Size><CustomData>ixo_vezur_update</CustomData>"
         "<Languages><Default><FileName>../../x/evil.exe</FileName></Default></Languages></Release>"
         "</TRUXWebUpdate>",
         "refusing the release's file name: \"../../x/evil.exe\""},
    };
}

} // namespace HostileUpdateAnswers
