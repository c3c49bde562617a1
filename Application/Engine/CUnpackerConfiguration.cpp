#include "Application/Engine/CUnpacker.h"

int CUnpacker::UnpackConfigurationFile(QString, QString, CUtf16LineBuffer*, QString, bool)
{
    return ResultOk;
}
