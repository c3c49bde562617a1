// payload_unpack_all <program with payload> <target folder>
// Extracts every payload entry through the unpacker, the way the forced
// unpack does; the exit code is the unpacker's result (100: bad arguments).

#include "Application/Engine/CUnpacker.h"
#include "Platform/testing/ProcessTestControl.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: payload_unpack_all <program> <target folder>\n");
        return 100;
    }
    CUnpacker unpacker;
    ProcessTestControl::setModuleFileName(arguments.at(1));
    const int init = unpacker.Init(nullptr);
    if (init != CUnpacker::ResultOk)
        return init;
    unpacker.SetTargetRoot(arguments.at(2), QString(), QString());
    return unpacker.UnpackAll();
}
